// ShellDialog's folder browser: Qt's file dialog in folder mode.
#include "dialogs/shelldialog.h"

#include "dialogs/folderbounds.h"
#include "dialogs/shellfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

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

} // namespace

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
    const QString start = root.isEmpty() ? m_initDir : startWithin(dialog, root, m_initDir);
    dialog.setDirectory(start.isEmpty() ? QDir::homePath() : start);
    if (!root.isEmpty())
        dialog.guardFolders([root](const QString& folder) { return isInside(folder, root); });
    QObject::connect(&dialog, &ShellFileDialog::selectionChanged, &dialog, [this, &dialog] {
        m_state &= ~BrowserSelectPending;
        if (eventsWanted() && browserReady())
            fire(m_events.DialogBrowseFoldersOnSelectionChanged, dialog.chosenNames().value(0));
    });
    dialog.okDecider = [this, &dialog, root](QStringList& names) { return browserOk(dialog, names, root); };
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
    m_fileChosen = code == 0;
    if (rtnFolderIconIndex)
        *rtnFolderIconIndex = 0;
    if (rtnItem)
        *rtnItem = m_fileName;
    return finish(code == 0, code, DialogKind::BrowseForFolder);
}

// A name that is no folder, or a folder outside the root, is one the browser
// cannot take: the handler of DialogBrowseFoldersValidateFailed decides whether
// the browser closes (as a cancel) or stays open. Without events, a browser
// with BIF_VALIDATE closes; one without tells the user and stays open, as Qt's
// own dialog does.
bool ShellDialog::browserOk(ShellFileDialog& dialog, QStringList& names, const QString& root)
{
    names = names.mid(0, 1);
    const QFileInfo chosen(names.value(0));
    const bool takeable = chosen.isDir() || (chosen.isFile() && (m_flagsFolderBrowsing & BifBrowseIncludeFiles));
    if (takeable && (root.isEmpty() || isInside(chosen.absoluteFilePath(), root)))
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
