#include "dialogs/shelldialog.h"

#include "dialogs/clientdataguid.h"
#include "dialogs/clientstate.h"
#include "dialogs/dialogoptions.h"
#include "dialogs/folderbounds.h"
#include "dialogs/knownfolders.h"
#include "dialogs/shellfiledialog.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vantrel::dialogs {

namespace {

// A text that is a whole number from 0 to 255: a special-folder number.
bool specialFolderNumber(const QString& text, int& number)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return false;
    number = value;
    return true;
}

} // namespace

ShellDialog::ShellDialog(int version)
{
    if (version >= 5)
        m_state = quint32(qMin(version, int(VersionMask)));
}

// Queued: the handler may run while the dialog is still being shown, before
// its event loop could notice a direct close.
void ShellDialog::closeForPendingError()
{
    if (m_dialog)
        QMetaObject::invokeMethod(m_dialog.data(), &QDialog::reject, Qt::QueuedConnection);
}

void ShellDialog::rethrowPending()
{
    if (m_pending)
        std::rethrow_exception(std::exchange(m_pending, nullptr));
}

bool ShellDialog::finish(bool result, qint32 code, DialogKind kind)
{
    m_state &= ~ShowingBits;
    rethrowPending();
    if (code != 0) {
        if (CancelError())
            throw dialogErrorFor(code, kind);
        m_lastError = code;
    }
    return result;
}

void ShellDialog::Clear()
{
    if (m_state & BusyBits)
        return;
    m_state &= VersionMask;
    m_tag.clear();
    m_clientDataGuid.clear();
    m_rootFolder.clear();
    m_controls.clear();
    m_basket.clear();
    m_picked.clear();
    m_places.clear();
    m_flagsDialog = 0;
    m_flagsDialogEx = 0;
    m_defaultExt.clear();
    m_fileName.clear();
    m_filter.clear();
    m_initDir.clear();
    m_dialogTitle.clear();
    m_maxFileSize = 0;
    m_fileChosen = false;
    m_filterIndex = 0;
    m_customData = 0;
    m_flagsFolderBrowsing = 0;
}

void ShellDialog::setCancelError(bool on)
{
    if (on != CancelError())
        m_state ^= CancelErrorBit;
}

void ShellDialog::setFileName(const QString& name)
{
    m_fileName = name;
    m_fileChosen = false;
    if (QFileDialog* dialog = IFileDialog())
        dialog->selectFile(name);
}

QString ShellDialog::FileTitle() const
{
    if (!m_fileChosen || m_fileName.isEmpty())
        return {};
    return platform::toNativePath(m_fileName.section(QChar(0), 0, 0)).section(u'/', -1);
}

// An absolute Linux path is kept as it is; a text with ":" (a drive path, a
// shell path "::{...}") keeps the Windows rule of backslashes; a number 0 to
// 255 is a special folder; a braced identifier a known folder. Any other text,
// a relative path among them, leaves the start folder empty. A number is never
// taken for a memory address.
void ShellDialog::setInitDir(const QString& folder)
{
    if (folder.isEmpty() || (m_state & BusyBits))
        return;
    m_initDir.clear();
    int csidl = 0;
    if (folder.startsWith(u'/'))
        m_initDir = folder;
    else if (folder.contains(u':'))
        m_initDir = QString(folder).replace(u'/', u'\\');
    else if (specialFolderNumber(folder, csidl))
        m_initDir = specialFolderPath(csidl);
    else if (Version() >= 6 && isBracedGuid(folder))
        m_initDir = knownFolderPath(folder);
}

void ShellDialog::setDialogTitle(const QString& title)
{
    m_dialogTitle = title;
    if (m_dialog && (m_state & (FileDialogLive | BrowserReady)))
        m_dialog->setWindowTitle(title);
}

// Stored as descriptions and patterns each ended by NUL; "|" separates them
// when set and read.
void ShellDialog::setFilter(const QString& filter)
{
    if (filter.trimmed().isEmpty())
        m_filter.clear();
    else if (filter == QString(QChar(0)))
        m_filter = filter;
    else
        m_filter = QString(filter).replace(u'|', QChar(0)) + QChar(0);
}

QString ShellDialog::Filter() const
{
    if (m_filter.isEmpty() || m_filter == QString(QChar(0)))
        return m_filter;
    const QString pair(2, QChar(0));
    const qsizetype end = m_filter.lastIndexOf(pair);
    QString list = end >= 0 ? m_filter.left(end) : m_filter.left(m_filter.size() - 1);
    return list.replace(QChar(0), u'|');
}

qint32 ShellDialog::FlagsDialog() const
{
    return fileDialogLive() ? m_liveFlags : m_flagsDialog;
}

void ShellDialog::setFlagsDialog(qint32 flags)
{
    m_flagsDialog = Version() > 5 ? qint32(quint32(flags) & 0xFF9FFBEFu) : qint32(quint32(flags) & 0xFFDBFF0Fu);
    applyLiveFlags();
}

void ShellDialog::setFlagsDialogEx(qint32 flags)
{
    m_flagsDialogEx = Version() >= 6 ? (flags & ~1) : flags;
    applyLiveFlags();
}

void ShellDialog::applyLiveFlags()
{
    if (!fileDialogLive() || !m_dialog)
        return;
    m_liveFlags = m_flagsDialog | m_flagsDialogEx;
    applyOptions(*m_dialog, m_liveFlags, m_dialog->acceptMode() == QFileDialog::AcceptOpen);
    if (m_dialog->foldersAreChoices)
        m_dialog->setFileMode(QFileDialog::AnyFile);
}

void ShellDialog::setMaxFileSize(qint32 size)
{
    if (m_state & (BrowserReady | BrowserSelectPending))
        return;
    m_maxFileSize = size > 0 ? size : 0;
}

qint32 ShellDialog::FilterIndex() const
{
    if (fileDialogLive() && m_dialog)
        return m_dialog->typeIndex() + 1;
    return m_filterIndex;
}

void ShellDialog::setFilterIndex(qint32 index)
{
    index = index <= 0 ? 1 : index;
    if (fileDialogLive() && m_dialog)
        m_dialog->selectType(index - 1);
    else
        m_filterIndex = index;
}

void ShellDialog::setDefaultExt(const QString& ext)
{
    m_defaultExt = ext;
    if (m_dialog && (m_state & FileDialogLive))
        m_dialog->setDefaultSuffix(ext);
}

QString ShellDialog::CreateClientDataGUID(const QString& dialogId, const QString& appId,
                                          const QString& clientId) const
{
    const QString app = appId.isEmpty() ? QCoreApplication::applicationName() : appId;
    return clientDataGuid(dialogId, app, clientId);
}

void ShellDialog::ResetClientData(const QString& clientDataGuid)
{
    if (Version() >= 6)
        forgetClientState(clientDataGuid);
}

bool ShellDialog::CloseDialog(QWidget* xpDialog, qint32 exitCode)
{
    if (!m_dialog)
        return false;
    // Closing is queued: a handler may run while the dialog is still being
    // shown, before its event loop could notice a direct close.
    ShellFileDialog* dialog = m_dialog.data();
    if (m_state & FileDialogLive) {
        readEditBoxTexts();
        m_closeCode = exitCode;
        // Exit code 0 closes with what the dialog shows as chosen, unchecked
        // but for the root, which no name returned passes.
        QMetaObject::invokeMethod(dialog, [this, dialog, exitCode] {
            if (exitCode != 0) {
                dialog->reject();
                return;
            }
            QStringList names = namesTaken(dialog->chosenNames());
            if (!m_liveRoot.isEmpty())
                names.removeIf([this](const QString& name) { return !isInside(name, m_liveRoot); });
            dialog->acceptWith(names);
        }, Qt::QueuedConnection);
        return true;
    }
    if (browserReady()) {
        m_dialog->lockOk();
        return false;
    }
    if ((m_state & ClassicUp) && !(m_state & ClassicClosing) && xpDialog) {
        m_closeCode = exitCode;
        m_state |= ClassicClosing;
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return true;
    }
    return false;
}

bool ShellDialog::SetRootFolder(const QVariant& rootFolder)
{
    if (m_state & (BrowserBits | FileDialogLive))
        return false;
    m_rootFolder.clear();
    if (numberedSpecialFolder(rootFolder, m_rootFolder))
        return !m_rootFolder.isEmpty();
    const QString text = rootFolder.toString();
    int csidl = 0;
    if (specialFolderNumber(text, csidl)) {
        m_rootFolder = specialFolderPath(csidl);
    } else if (text.contains(u'/') || text.contains(u'\\')) {
        m_rootFolder = text;
    } else if (text.contains(u'{') && text.endsWith(u'}')) {
        if (text.startsWith(QLatin1String("::{"))) {
            if (text.size() == 40)
                m_rootFolder = text;
        } else if (Version() >= 6 && isBracedGuid(text)) {
            const QString path = knownFolderPath(text);
            m_rootFolder = path.isEmpty() ? QStringLiteral("::") + text : path;
        }
    }
    return !m_rootFolder.isEmpty();
}

QString ShellDialog::GetKnownFolderGUID(int folderId) const
{
    return knownFolderGuid(folderId);
}

// The stored root as a Linux folder; a shell path or a missing folder has no
// meaning here and leaves the dialog unbounded.
QString ShellDialog::rootFolderPath() const
{
    const QFileInfo info(m_rootFolder);
    return m_rootFolder.startsWith(u'/') && info.isDir() ? info.absoluteFilePath() : QString();
}

} // namespace vantrel::dialogs
