/*
 * Resolves special-folder numbers to paths, from QStandardPaths and, on Windows, from environment
 * variables for two of them. Every path goes through one trimming helper, and a number with no
 * case gives an empty string.
 */
#include "platform/specialfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {
QString withoutFinalSeparator(QString path)
{
    // The size test keeps a lone "/" whole, since the root without its slash would be empty;
    // "/home/u//" loses both slashes.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

QString homeFolder()
{
    return withoutFinalSeparator(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

QString desktopFolder()
{
    return withoutFinalSeparator(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString applicationDataFolder()
{
#ifdef Q_OS_WIN
    // An unset variable reads as an empty string, which the trimming passes through unchanged.
    return withoutFinalSeparator(qEnvironmentVariable("APPDATA"));
#else
    // Firefox on Linux keeps ~/.mozilla beside the other dot folders of home.
    return homeFolder();
#endif
}

QString specialFolderPath(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return desktopFolder();
    case CSIDL_PERSONAL:
        return withoutFinalSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case CSIDL_APPDATA: return applicationDataFolder();
    case CSIDL_LOCAL_APPDATA:
        // The generic location is the one shared by applications, with no organisation or program
        // name appended to it.
        return withoutFinalSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case CSIDL_PROFILE: return homeFolder();
    case CSIDL_PROGRAM_FILES:
#ifdef Q_OS_WIN
        return withoutFinalSeparator(qEnvironmentVariable("ProgramFiles"));
#else
        return {};
#endif
    default: return {};
    }
}

} // namespace vantrel::platform
