#include "dialogs/shelldialog.h"

#include "dialogs/clientdataguid.h"
#include "dialogs/knownfolders.h"
#include "dialogs/shellfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace vantrel::dialogs {

namespace {

// Folder-browser flags that change the Qt dialog; the rest are kept and read
// back but mean nothing on Linux (every folder there is a file-system folder,
// there are no network domains, computers, printers or URLs to browse).
constexpr qint32 BifValidate = 0x20;
constexpr qint32 BifNewDialogStyle = 0x40;
constexpr qint32 BifBrowseIncludeUrls = 0x80;
constexpr qint32 BifNoNewFolderButton = 0x200;
constexpr qint32 BifNoTranslateTargets = 0x400;
constexpr qint32 BifBrowseIncludeFiles = 0x4000;
constexpr qint32 BifUseNewUi = 0x50;
constexpr qint32 BifShareable = 0x8000;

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

bool isInside(const QString& path, const QString& root)
{
    const QString clean = QDir::cleanPath(path);
    const QString top = QDir::cleanPath(root);
    return clean == top || clean.startsWith(top.endsWith(u'/') ? top : top + u'/');
}

} // namespace

ShellDialog::ShellDialog(int version)
{
    if (version >= 5)
        m_state = quint32(qMin(version, int(VersionMask)));
}

ShellDialog::~ShellDialog()
{
    Clear();
}

template <class Handler, class... Args>
void ShellDialog::fire(const Handler& handler, Args&&... args)
{
    if (!handler || m_pending)
        return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        m_pending = std::current_exception();
        // Queued: the handler may run while the dialog is still being shown,
        // before its event loop could notice a direct close.
        if (m_dialog)
            QMetaObject::invokeMethod(m_dialog.data(), &QDialog::reject, Qt::QueuedConnection);
    }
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
    m_minimumBufferSize = 0;
    m_tag.clear();
    m_clientDataGuid.clear();
    m_rootFolder.clear();
    m_flagsDialog = 0;
    m_flagsDialogEx = 0;
    m_defaultExt.clear();
    m_fileName.clear();
    m_filter.clear();
    m_initDir.clear();
    m_dialogTitle.clear();
    m_maxFileSize = 0;
    m_fileOffset = 0;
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
    m_fileOffset = 0;
}

QString ShellDialog::FileTitle() const
{
    if (m_fileOffset == 0 || m_fileName.isEmpty())
        return {};
    const QString first = m_fileName.section(QChar(0), 0, 0);
    const qsizetype slash = qMax(first.lastIndexOf(u'/'), first.lastIndexOf(u'\\'));
    return first.mid(slash + 1);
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
    return m_flagsDialog;
}

void ShellDialog::setFlagsDialog(qint32 flags)
{
    m_flagsDialog = Version() > 5 ? qint32(quint32(flags) & 0xFF9FFBEFu) : qint32(quint32(flags) & 0xFFDBFF0Fu);
}

void ShellDialog::setFlagsDialogEx(qint32 flags)
{
    m_flagsDialogEx = Version() >= 6 ? (flags & ~1) : flags;
}

void ShellDialog::setMaxFileSize(qint32 size)
{
    if (m_state & (BrowserReady | BrowserSelectPending))
        return;
    m_maxFileSize = size > 0 ? size : 0;
}

qint32 ShellDialog::FilterIndex() const
{
    return m_filterIndex;
}

void ShellDialog::setFilterIndex(qint32 index)
{
    m_filterIndex = index <= 0 ? 1 : index;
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
    if (Version() < 6)
        return;
    if (clientDataGuid.isEmpty()) {
        QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
        qt.remove(QStringLiteral("FileDialog"));
        return;
    }
    if (!isBracedGuid(clientDataGuid))
        return;
    QSettings kept(QSettings::UserScope, QStringLiteral("Vantrel"), QStringLiteral("FileDialogs"));
    kept.remove(clientDataGuid.toUpper());
}

bool ShellDialog::CloseDialog(QWidget* xpDialog, qint32 exitCode)
{
    if (!m_dialog)
        return false;
    if (m_state & FileDialogLive) {
        m_closeCode = exitCode;
        static_cast<QDialog*>(m_dialog.data())->done(exitCode == 0 ? QDialog::Accepted : QDialog::Rejected);
        return true;
    }
    if (browserReady()) {
        m_dialog->lockOk();
        return false;
    }
    if ((m_state & 0xE0000000u) == ClassicUp && xpDialog) {
        m_closeCode = exitCode;
        m_state |= ClassicClosing;
        m_dialog->reject();
        return true;
    }
    return false;
}

bool ShellDialog::SetRootFolder(const QVariant& rootFolder)
{
    if (m_state & (0x0F000000u | FileDialogLive))
        return false;
    m_rootFolder.clear();
    const bool isNumber = rootFolder.typeId() != QMetaType::QString && rootFolder.canConvert<int>();
    const QString text = isNumber ? QString() : rootFolder.toString();
    int csidl = 0;
    if (isNumber) {
        bool ok = false;
        const int value = rootFolder.toInt(&ok);
        if (ok && value >= 0 && value <= 255)
            m_rootFolder = specialFolderPath(value);
    } else if (specialFolderNumber(text, csidl)) {
        m_rootFolder = specialFolderPath(csidl);
    } else if (text.contains(u'/') || text.contains(u'\\')) {
        m_rootFolder = text;
    } else if (text.contains(u'{') && text.endsWith(u'}')) {
        if (text.startsWith(QLatin1String("::{"))) {
            if (text.size() == 40)
                m_rootFolder = text;
        } else if (text.size() == 38 && Version() >= 6 && isBracedGuid(text)) {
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

bool ShellDialog::ShowBrowseForFolder(QWidget* parent, const QString& hint, bool returnFriendlyPath,
                                      int wantEvents, int* rtnFolderIconIndex, QString* rtnItem)
{
    Q_UNUSED(returnFriendlyPath);
    if (Version() == 0)
        throw dialogErrorFor(dlgerr::CannotCreate, DialogKind::BrowseForFolder);
    m_state |= BrowserShown;
    qint32 flags = m_flagsFolderBrowsing;
    if (flags == 0 || (flags & BifShareable))
        flags |= BifNewDialogStyle;
    if (flags & BifBrowseIncludeUrls)
        flags |= BifBrowseIncludeFiles | BifUseNewUi;
    m_flagsFolderBrowsing = flags;
    if (wantEvents != 0)
        m_state |= quint32(wantEvents & 3) << 16;
    if (!m_initDir.isEmpty())
        m_state |= BrowserSelectPending;
    const QString root = rootFolderPath();
    m_rootFolder.clear();

    ShellFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, !(flags & BifBrowseIncludeFiles));
    dialog.setOption(QFileDialog::ReadOnly, flags & BifNoNewFolderButton);
    dialog.setOption(QFileDialog::DontResolveSymlinks, flags & BifNoTranslateTargets);
    if (!hint.isEmpty()) {
        auto* label = new QLabel(hint, &dialog);
        label->setObjectName(QStringLiteral("browserHint"));
        label->setWordWrap(true);
        dialog.insertRowAboveList(label);
    }
    QString start = m_initDir.isEmpty() ? root : m_initDir;
    if (!root.isEmpty()) {
        if (!isInside(start, root))
            start = root;
        dialog.setSidebarUrls({QUrl::fromLocalFile(root)});
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, root](const QString& dir) {
            if (!isInside(dir, root))
                dialog.setDirectory(root);
        });
    }
    dialog.setDirectory(start.isEmpty() ? QDir::homePath() : start);
    QObject::connect(&dialog, &ShellFileDialog::selectionChanged, &dialog, [this, &dialog] {
        m_state &= ~BrowserSelectPending;
        if (eventsWanted() && browserReady())
            fire(m_events.DialogBrowseFoldersOnSelectionChanged, dialog.selectedFiles().value(0));
    });
    dialog.okDecider = [this, &dialog](const QStringList& names) { return browserOk(dialog, names); };
    dialog.eventHook = [this, &dialog](QObject* target, QEvent* event) {
        return browserEvent(dialog, target, event);
    };

    m_dialog = &dialog;
    const bool chosen = dialog.exec() == QDialog::Accepted && !m_pending;
    m_dialog = nullptr;

    qint32 code = 0;
    QString path;
    if (chosen) {
        path = QDir::cleanPath(dialog.acceptedNames().value(0));
        if (path.isEmpty() || path == QLatin1String("."))
            code = dlgerr::InvalidFileName;
    } else {
        code = dlgerr::Cancelled;
    }
    m_fileName = code == 0 ? path : QString();
    m_fileOffset = int(m_fileName.size());
    if (rtnFolderIconIndex)
        *rtnFolderIconIndex = 0;
    if (rtnItem)
        *rtnItem = m_fileName;
    return finish(code == 0, code, DialogKind::BrowseForFolder);
}

// A name that is no folder: the handler of DialogBrowseFoldersValidateFailed
// decides whether the browser closes (as a cancel) or stays open. Without
// events, a browser with BIF_VALIDATE closes; one without tells the user and
// stays open, as Qt's own dialog does.
bool ShellDialog::browserOk(ShellFileDialog& dialog, const QStringList& names)
{
    const QFileInfo chosen(names.first());
    if (chosen.isDir() || (chosen.isFile() && (m_flagsFolderBrowsing & BifBrowseIncludeFiles)))
        return true;
    const QString typed = dialog.nameEdit()->text();
    if (eventsWanted()) {
        bool closeDialog = false;
        fire(m_events.DialogBrowseFoldersValidateFailed, typed, closeDialog);
        if (closeDialog)
            dialog.reject();
    } else if (m_flagsFolderBrowsing & BifValidate) {
        dialog.reject();
    } else {
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QCoreApplication::translate("ShellDialog", "%1\nDirectory not found.\n"
                                                         "Please verify the correct directory name was given.")
                                 .arg(typed));
    }
    return false;
}

bool ShellDialog::browserEvent(ShellFileDialog& dialog, QObject* target, QEvent* event)
{
    if (m_pending)
        return false;
    if (event->type() == QEvent::Show && !browserReady()) {
        // Ready before the init event, so that its handler may already
        // retitle the browser or disable its OK button.
        m_state |= BrowserReady;
        if (!m_dialogTitle.isEmpty())
            dialog.setWindowTitle(m_dialogTitle);
        if (eventsWanted())
            fire(m_events.DialogBrowseFoldersInit, static_cast<QWidget*>(&dialog));
        return false;
    }
    if (!eventsWanted())
        return false;
    if (browserReady())
        fire(m_events.DialogBrowseFoldersEvent, target, event);
    else
        fire(m_events.DialogBrowseFoldersPreInitMessage, target, event);
    return false;
}

} // namespace vantrel::dialogs
