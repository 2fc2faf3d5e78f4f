#include "dialogs/clientstate.h"

#include "dialogs/knownfolders.h"
#include "platform/settingsarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vantrel::dialogs {

namespace {

const QString StateKey = QStringLiteral("State");
const QString FolderKey = QStringLiteral("Folder");
const QString NoClient = QStringLiteral("FileDialog/Default");

QString sectionOf(const QString& clientGuid)
{
    if (clientGuid.isEmpty())
        return NoClient;
    return isBracedGuid(clientGuid) ? QStringLiteral("FileDialog/") + clientGuid.toUpper() : QString();
}

QString kept(const QString& section, const QString& key)
{
    const QString app = QCoreApplication::applicationName();
    const QString own = platform::GetSetting(app, section, key);
    return own.isEmpty() && section != NoClient ? platform::GetSetting(app, NoClient, key) : own;
}

} // namespace

// Qt's dialog starts on the folder and layout that it keeps for every Qt
// program of the user; whatever this program keeps replaces them.
void restoreClientState(QFileDialog& dialog, const QString& clientGuid)
{
    const QString section = sectionOf(clientGuid);
    if (section.isEmpty())
        return;
    dialog.restoreState(QByteArray::fromBase64(kept(section, StateKey).toLatin1()));
    const QString folder = kept(section, FolderKey);
    dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::currentPath());
}

void keepClientState(const QFileDialog& dialog, const QString& folder, const QString& clientGuid)
{
    const QString section = sectionOf(clientGuid);
    if (section.isEmpty())
        return;
    const QString app = QCoreApplication::applicationName();
    platform::SaveSetting(app, section, StateKey, QString::fromLatin1(dialog.saveState().toBase64()));
    if (!folder.isEmpty())
        platform::SaveSetting(app, section, FolderKey, folder);
}

void forgetClientState(const QString& clientGuid)
{
    if (const QString section = sectionOf(clientGuid); !section.isEmpty())
        platform::DeleteSetting(QCoreApplication::applicationName(), section);
}

} // namespace vantrel::dialogs
