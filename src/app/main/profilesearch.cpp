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

    void folder(const QString& path)
    {
        const QString folderPath = withSeparator(path);
        if (!QFileInfo(folderPath).isDir())
            return;
        filesIn(folderPath);
        const QStringList subfolders = QDir(folderPath).entryList(
            QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
            QDir::Name | QDir::IgnoreCase);
        for (const QString& name : subfolders)
            if (!name.startsWith(QLatin1Char('.')))
                folder(folderPath + name);
    }
};

} // namespace

QString profilesRoot()
{
#ifdef Q_OS_WIN
    const QString base = platform::toNativePath(qEnvironmentVariable("APPDATA"));
    const QString below = QStringLiteral("/Mozilla/Firefox/Profiles");
#else
    const QString base = qEnvironmentVariable("HOME");
    const QString below = QStringLiteral("/.mozilla/firefox");
#endif
    return platform::isAbsolutePath(base) ? withSeparator(base + below) : QString();
}

void findProfileFiles(const QString& root, ProfileSearch& search, EventLog& log,
                      const QString& textBeforeNumber, const QString& textAfterNumber)
{
    if (platform::isAbsolutePath(root))
        Search{search, log, textBeforeNumber, textAfterNumber}.folder(root);
}

QString Trova_Directory(const QString& fullPath)
{
    return GetFolderPart(fullPath);
}

} // namespace vantrel::app
