#include "app/main/firefoxfolder.h"

#include "platform/files.h"

namespace vantrel::app {

namespace {

// Nothing below a folder text that names no folder from the root: an empty or
// relative text would find the working folder's Firefox.
QString below(const QString& folder, const QString& relative)
{
    return platform::isAbsolutePath(folder) ? platform::resolvePath(folder, relative) : QString();
}

} // namespace

QString standardFirefoxExe(const QString& folderText)
{
    return below(folderText, QStringLiteral("firefox.exe"));
}

QString portableFirefoxExe(const QString& folderText)
{
    return below(folderText, QStringLiteral("App\\firefox\\firefox.exe"));
}

QString portableFirefox64Exe(const QString& folderText)
{
    return below(folderText, QStringLiteral("App\\firefox64\\firefox.exe"));
}

QStringList programFileNames(const QString& exeName)
{
    QStringList names{exeName};
    if (exeName.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
        const QString bare = exeName.left(exeName.size() - 4);
        names.append(bare);
        if (bare.compare(QStringLiteral("firefox"), Qt::CaseInsensitive) == 0)
            names.append(bare + QStringLiteral("-bin"));
    }
    return names;
}

bool programFileExists(const QString& exePath)
{
    if (!platform::isAbsolutePath(exePath))
        return false;
    const qsizetype slash = exePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = exePath.left(slash + 1);
    const QString name = exePath.mid(slash + 1);
    for (const QString& candidate : programFileNames(name))
        if (platform::FileExists(platform::resolvePath(folder, candidate)))
            return true;
    return false;
}

QStringList folderCheckErrorLines(const QString& editionName, const QString& folderText)
{
    return {
        QStringLiteral("ERRORE: controllare la versione di Firefox selezionata (Standard o Portable)"),
        QStringLiteral("Selezione attuale:  \u2022  ") + editionName,
        QStringLiteral("ERRORE: controllare la validit\u00E0 del percorso della cartella di Firefox"),
        QStringLiteral("Selezione attuale:  \u2022  ") + folderText,
    };
}

} // namespace vantrel::app
