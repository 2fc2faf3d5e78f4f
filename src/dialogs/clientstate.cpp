#include "dialogs/clientstate.h"

#include "dialogs/knownfolders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace vantrel::dialogs {

namespace {

QSettings clientStates()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Vantrel"), QStringLiteral("FileDialogs"));
}

} // namespace

void restoreClientState(QFileDialog& dialog, const QString& clientGuid)
{
    if (!isBracedGuid(clientGuid))
        return;
    QSettings kept = clientStates();
    kept.beginGroup(clientGuid.toUpper());
    dialog.restoreState(kept.value(QStringLiteral("state")).toByteArray());
    const QString folder = kept.value(QStringLiteral("folder")).toString();
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

void keepClientState(const QFileDialog& dialog, const QString& clientGuid)
{
    if (!isBracedGuid(clientGuid))
        return;
    QSettings kept = clientStates();
    kept.beginGroup(clientGuid.toUpper());
    kept.setValue(QStringLiteral("state"), dialog.saveState());
    kept.setValue(QStringLiteral("folder"), dialog.directory().absolutePath());
}

void forgetClientState(const QString& clientGuid)
{
    if (clientGuid.isEmpty())
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    else if (isBracedGuid(clientGuid))
        clientStates().remove(clientGuid.toUpper());
}

} // namespace vantrel::dialogs
