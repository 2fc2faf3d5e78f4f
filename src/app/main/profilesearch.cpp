#include "app/main/profilesearch.h"

#include "app/main/eventlog.h"
#include "app/mymod.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel::app {

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

struct Search {
    ProfileSearch& result;
    EventLog& log;
    const QString& before;
    const QString& after;

    bool markEntered(const QString& realFolder)
    {
        if (realFolder.isEmpty() || result.entered.contains(realFolder))
            return false;
        result.entered.insert(realFolder);
        return true;
    }

    void filesIn(const QString& folder)
    {
        const QDir dir(folder);
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System,
                                                      QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            if (!file.fileName().endsWith(QStringLiteral(".js"), Qt::CaseInsensitive))
                continue;
            const QString path = folder + file.fileName();
            const QString found = Trova_Directory(path);
            const bool newFolder = result.dirs.empty() || found.trimmed() != result.dirs.back().trimmed();
            result.dirs.push_back(found);
            if (newFolder) {
                ++result.foldersLogged;
                log.event(before + QStringLiteral(" 0") + QString::number(result.foldersLogged)
                          + QLatin1Char(' ') + after);
                log.event(found);
                log.showLast();
            }
            result.lastFile = path;
        }
    }

    // depth: 0 for the profiles folder, 1 for a profile in it.
    void folder(const QString& path, int depth)
    {
        const QString folderPath = withSeparator(path);
        const QFileInfo info(folderPath);
        // A folder reached through a link is searched as the folder it points
        // to, unless that folder was searched already: a link to a parent
        // would otherwise search without end.
        if (!info.isDir() || !markEntered(info.canonicalFilePath()))
            return;
        filesIn(folderPath);
        // The profiles folder and each profile may be links, to wherever the
        // user keeps them. A link inside a profile is not followed: one that
        // leads out of it (an extension folder linked from the project it is
        // written in) would have SAVE replace a user.js there.
        QDir::Filters filters = QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        if (depth > 0)
            filters |= QDir::NoSymLinks;
        const QStringList subfolders = QDir(folderPath).entryList(filters, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : subfolders)
            if (!name.startsWith(QLatin1Char('.')))
                folder(folderPath + name, depth + 1);
    }
};

} // namespace

std::vector<QString> profilesRoots()
{
    std::vector<QString> roots;
    const auto add = [&roots](const QString& base, const QString& below) {
        if (platform::isAbsolutePath(base))
            roots.push_back(withSeparator(base + below));
    };
#ifdef Q_OS_WIN
    add(platform::toNativePath(qEnvironmentVariable("APPDATA")), QStringLiteral("/Mozilla/Firefox/Profiles"));
#else
    // Firefox keeps the profiles of an older installation in ~/.mozilla and
    // makes those of a new one in the user's configuration folder.
    const QString home = qEnvironmentVariable("HOME");
    add(home, QStringLiteral("/.mozilla/firefox"));
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (platform::isAbsolutePath(config))
        add(config, QStringLiteral("/mozilla/firefox"));
    else
        add(home, QStringLiteral("/.config/mozilla/firefox"));
#endif
    return roots;
}

void findProfileFiles(const QString& root, ProfileSearch& search, EventLog& log,
                      const QString& textBeforeNumber, const QString& textAfterNumber)
{
    if (platform::isAbsolutePath(root))
        Search{search, log, textBeforeNumber, textAfterNumber}.folder(root, 0);
}

QString Trova_Directory(const QString& fullPath)
{
#ifdef Q_OS_WIN
    return GetFolderPart(fullPath);
#else
    // The search joins its paths with "/"; a backslash or a colon in a
    // Linux file name is part of that name, not the end of a folder.
    return fullPath.left(fullPath.lastIndexOf(QLatin1Char('/')) + 1);
#endif
}

} // namespace vantrel::app
