// ShellDialog's open and save dialogs: the newer form (Version 6 and later)
// with its events, and the classic form with its hook events.
#include "dialogs/shelldialog.h"

#include "dialogs/clientstate.h"
#include "dialogs/dialogoptions.h"
#include "dialogs/folderbounds.h"
#include "dialogs/shellfiledialog.h"
#include "dialogs/shellitems.h"
#include "platform/writeaccess.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace vantrel::dialogs {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ShellDialog", text);
}

// The client identifier as the dialog keeps it: 36 characters get braces, 38
// braced ones stay, any other text names no client.
QString clientGuidOf(const QString& text)
{
    if (text.size() == 36)
        return u'{' + text + u'}';
    if (text.size() == 38 && text.startsWith(u'{') && text.endsWith(u'}'))
        return text;
    return {};
}

// Tells the user why the dialog cannot take a name; the dialog stays open.
bool refuse(ShellFileDialog& dialog, const QString& text)
{
    QMessageBox::warning(&dialog, dialog.windowTitle(), text);
    return false;
}

} // namespace

bool ShellDialog::ShowOpen(QWidget* owner, int wantEvents, QStringList* rtnItems, const QString& clientDataGuid)
{
    return showFileDialog(owner, true, wantEvents, rtnItems, clientDataGuid);
}

bool ShellDialog::ShowSave(QWidget* owner, int wantEvents, QStringList* rtnItems, const QString& clientDataGuid)
{
    return showFileDialog(owner, false, wantEvents, rtnItems, clientDataGuid);
}

bool ShellDialog::showFileDialog(QWidget* owner, bool open, int wantEvents, QStringList* rtnItems,
                                 const QString& clientGuid)
{
    const DialogKind kind = open ? DialogKind::Open : DialogKind::Save;
    if (Version() == 0)
        throw dialogErrorFor(dlgerr::CannotCreate, kind);
    m_state = (m_state & ~(WantDialogEvents | WantControlEvents)) | (quint32(wantEvents & 3) << 16);
    m_clientDataGuid.clear();
    m_closeCode = dlgerr::Cancelled;
    m_liveRoot.clear();

    if (!open) {
        m_state &= ~CustomModeMask;
        m_basket.clear();
    }
    m_picked.clear();
    ShellFileDialog dialog(owner);
    m_dialog = &dialog;
    if (Version() >= 6)
        prepareModern(dialog, open, clientGuid);
    else
        prepareClassic(dialog, open, wantEvents);
    dialog.okDecider = [this, &dialog, open](QStringList& names) { return fileOk(dialog, names, open); };
    bool accepted = dialog.exec() == QDialog::Accepted && !m_pending;
    QStringList names = dialog.acceptedNames();
    if (open && basketMode()) {
        names = mergeItems(m_basket);
        m_basket.clear();
        if (ControlRecord* label = m_controls.countLabel())
            label->basketCount = 0;
    } else if (open && customMode() >= 0x8000) {
        names = m_picked;
    }
    // Closing with nothing chosen (an empty basket, CloseDialog with an empty
    // name) is a cancel.
    accepted = accepted && !names.isEmpty();
    if (accepted)
        readControlsBack();
    const int chosenType = dialog.typeIndex();
    if (Version() >= 6)
        keepClientState(dialog, dialog.lastFolder(), m_clientDataGuid);
    m_dialog = nullptr;
    m_state &= ~FileDialogLive;
    m_liveRoot.clear();

    qint32 code = 0;
    if (!accepted) {
        code = m_closeCode == 0 ? dlgerr::Cancelled : m_closeCode;
        if (Version() >= 6) {
            m_fileName.clear();
            m_fileChosen = false;
        }
    } else {
        if (chosenType >= 0)
            m_filterIndex = chosenType + 1;
        setResult(names);
        if (rtnItems)
            *rtnItems = names;
    }
    return finish(code == 0, code, kind);
}

void ShellDialog::setResult(const QStringList& names)
{
    m_fileName = names.join(QChar(0));
    m_fileChosen = true;
}

void ShellDialog::prepareModern(ShellFileDialog& dialog, bool open, const QString& clientGuid)
{
    qint32 flags = m_flagsDialog;
    if (flags != 0) {
        flags &= open ? ~fos::OverwritePrompt : ~(fos::PickFolders | fos::AllowMultiSelect);
        if (flags & fos::AllNonStorageItems)
            flags &= ~fos::ForceFileSystem;
        flags &= ~(fos::ClassicExplorer | fos::ClassicEnableSizing);
    } else {
        flags = open ? fos::OpenDefaults : fos::SaveDefaults;
    }
    m_liveFlags = customModeFlags(flags | m_flagsDialogEx);
    applyOptions(dialog, m_liveFlags, open);

    m_clientDataGuid = clientGuidOf(clientGuid);
    restoreClientState(dialog, m_clientDataGuid);

    // A Filter of one NUL gives the open dialog no file types at all.
    QStringList types;
    if (!(open && m_filter == QString(QChar(0)))) {
        types = m_filter.isEmpty() || m_filter == QString(QChar(0))
            ? QStringList{tr("All Files (*.*)"), QStringLiteral("*.*")}
            : filterStrings(m_filter);
    }
    applySettings(dialog, types);

    // The navigation root: from Version 7 on the dialog stays within it.
    QString root = rootFolderPath();
    if (Version() > 6 && !root.isEmpty()) {
        dialog.setDirectory(startWithin(dialog, root, dialog.directory().absolutePath()));
        m_liveRoot = root;
    } else {
        root.clear();
        m_rootFolder.clear();
    }

    applyPlaces(dialog);
    if (open)
        addCustomControls(dialog);

    dialog.eventHook = [this, &dialog](QObject* target, QEvent* event) { return fileEvent(dialog, target, event); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [this] {
        if (eventsWanted())
            fire(m_events.DialogOnFileTypeChange);
    });
    QObject::connect(&dialog, &ShellFileDialog::selectionChanged, &dialog, [this] {
        if (eventsWanted())
            fire(m_events.DialogOnSelectionChanged);
    });
    // Every change of folder stays within the root; DialogOnFolderChanging
    // may refuse it, its handler still seeing the folder it comes from as the
    // current one, before DialogOnFolderChanged tells of it.
    dialog.guardFolders([this, root](const QString& folder) {
        if (!root.isEmpty() && !isInside(folder, root))
            return false;
        if (!eventsWanted())
            return true;
        bool cancel = false;
        fire(m_events.DialogOnFolderChanging, folder, cancel);
        return !cancel && !m_pending;
    });
    QObject::connect(&dialog, &ShellFileDialog::folderChanged, &dialog, [this] {
        if (eventsWanted())
            fire(m_events.DialogOnFolderChanged);
    });
}

void ShellDialog::applySettings(ShellFileDialog& dialog, const QStringList& typeStrings)
{
    if (!typeStrings.isEmpty()) {
        const QStringList filters = nameFilters(typeStrings);
        dialog.setNameFilters(filters);
        dialog.selectType(qBound(1, m_filterIndex, int(filters.size())) - 1);
    }
    applyFileName(dialog);
    if (!m_dialogTitle.isEmpty())
        dialog.setWindowTitle(m_dialogTitle);
    if (!m_defaultExt.isEmpty())
        dialog.setDefaultSuffix(m_defaultExt);
}

// A FileName with a folder opens that folder with the name in the name
// field; otherwise the whole text goes into the field and InitDir decides.
void ShellDialog::applyFileName(ShellFileDialog& dialog)
{
    bool folderSet = false;
    if (!m_fileName.isEmpty()) {
        const qsizetype slash = m_fileName.lastIndexOf(u'/');
        const QString folder = slash >= 0 ? m_fileName.left(slash + 1) : QString();
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            dialog.setDirectory(folder);
            dialog.selectFile(m_fileName.mid(slash + 1));
            folderSet = true;
        } else {
            dialog.selectFile(m_fileName);
        }
    }
    if (!folderSet && !m_initDir.isEmpty() && QFileInfo(m_initDir).isDir())
        dialog.setDirectory(m_initDir);
}

QStringList ShellDialog::namesTaken(const QStringList& names) const
{
    return (m_liveFlags & fos::AllowMultiSelect) ? names : names.mid(0, 1);
}

// The one judge of OK in the open and save dialogs. Every name taken lies
// within the root and meets the flags, then the custom mode or DialogOnFileOk
// has the last word. The custom modes from &H3000 on judge OK themselves,
// without the dialog's checks of the flags.
bool ShellDialog::fileOk(ShellFileDialog& dialog, QStringList& names, bool open)
{
    names = namesTaken(names);
    if (names.isEmpty())
        return refuse(dialog,
                      tr("%1\nPath does not exist.\nCheck the path and try again.").arg(dialog.nameEdit()->text()));
    for (const QString& name : std::as_const(names)) {
        if (!m_liveRoot.isEmpty() && !isInside(name, m_liveRoot))
            return refuse(dialog, tr("%1\nThis dialog is kept within %2.\nChoose a name inside that folder.")
                              .arg(name, m_liveRoot));
    }
    if (!open || customMode() < 0x3000) {
        for (const QString& name : std::as_const(names)) {
            if (!nameOk(dialog, QFileInfo(name), open))
                return false;
        }
    }
    if (open && customMode() != 0)
        return customOk(dialog, names);
    return Version() < 6 || fileOkEventAllows();
}

// One name against the flags: its folder must exist (also where the file
// must); a missing file is created only when the user agrees, and refused
// where it must exist; the folder picker takes folders only; the save dialog
// refuses, with no read-only returns, a name that this user may not write or
// whose folder this user may not write into, and asks before an existing file
// is replaced.
bool ShellDialog::nameOk(ShellFileDialog& dialog, const QFileInfo& name, bool open)
{
    if (!open && (m_liveFlags & fos::NoReadOnlyReturn)) {
        if (name.exists() && !platform::mayWrite(name.filePath()))
            return refuse(dialog, tr("%1\nThis file is set to read-only.\nTry again with a different file name.")
                              .arg(name.filePath()));
        if (name.dir().exists() && !platform::mayWrite(name.path()))
            return refuse(dialog, tr("%1\nYou don't have permission to save in this location.\n"
                             "Contact the administrator to obtain permission.")
                              .arg(name.filePath()));
    }
    if (!name.exists()) {
        if ((m_liveFlags & (fos::PathMustExist | fos::FileMustExist)) && !name.dir().exists())
            return refuse(dialog, tr("%1\nPath does not exist.\nCheck the path and try again.").arg(name.filePath()));
        if (m_liveFlags & fos::CreatePrompt)
            return QMessageBox::question(&dialog, dialog.windowTitle(),
                                         tr("%1\nThis file does not exist.\nDo you want to create it?")
                                             .arg(name.filePath()))
                == QMessageBox::Yes;
        if (m_liveFlags & fos::FileMustExist)
            return refuse(dialog, tr("%1\nFile not found.\nCheck the file name and try again.").arg(name.filePath()));
        return true;
    }
    // The classic dialog has no folder picker: &H20 is its hook's flag there.
    if (open && Version() >= 6 && (m_liveFlags & fos::PickFolders))
        return name.isDir();
    if (!open && (m_liveFlags & fos::OverwritePrompt))
        return overwriteOk(dialog, name.filePath());
    return true;
}

bool ShellDialog::fileOkEventAllows()
{
    if (!eventsWanted())
        return true;
    bool cancel = false;
    fire(m_events.DialogOnFileOk, cancel);
    return !cancel && !m_pending;
}

// The newer dialog asks DialogOnOverwrite first: its handler may accept the
// file without a question or refuse it; by default the user is asked.
bool ShellDialog::overwriteOk(ShellFileDialog& dialog, const QString& path)
{
    int response = overwrite::Default;
    if (Version() >= 6 && eventsWanted())
        fire(m_events.DialogOnOverwrite, path, response);
    if (m_pending || response == overwrite::Refuse)
        return false;
    if (response == overwrite::Accept)
        return true;
    return QMessageBox::question(&dialog, dialog.windowTitle(),
                                 tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()))
        == QMessageBox::Yes;
}

bool ShellDialog::fileEvent(ShellFileDialog& dialog, QObject*, QEvent* event)
{
    if (event->type() != QEvent::Show || fileDialogLive() || m_pending)
        return false;
    m_state |= FileDialogLive;
    if (eventsWanted())
        fire(m_events.DialogOnInit, static_cast<QWidget*>(&dialog));
    return false;
}

// The classic dialogs: the flags' classic meaning, no custom controls, places
// or client state; with multiple selection or events a hook raises the
// classic events from the dialog window's own events.
void ShellDialog::prepareClassic(ShellFileDialog& dialog, bool open, int wantEvents)
{
    qint32 flags = m_flagsDialog;
    if (flags == 0)
        flags = open ? fos::OpenDefaults : fos::SaveDefaults;
    else
        flags &= open ? ~fos::OverwritePrompt : ~fos::AllowMultiSelect;
    m_classicHook = (flags & fos::AllowMultiSelect) || wantEvents != 0;
    m_liveFlags = flags | fos::ClassicExplorer | fos::ClassicEnableSizing
        | (m_classicHook ? fos::ClassicEnableHook : 0);
    // The classic dialog's name buffer holds at least FileName.
    m_maxFileSize = qMax(MaxFileSize(), qint32(m_fileName.size()));
    if (m_filter.isEmpty())
        m_filter = tr("All Files") + QChar(0) + QStringLiteral("*.*") + QChar(0);
    applyOptions(dialog, flags, open);
    applySettings(dialog, filterStrings(m_filter));
    if (!m_classicHook)
        m_state |= ClassicUp;
    dialog.eventHook = [this, &dialog](QObject* target, QEvent* event) {
        return classicEvent(dialog, target, event);
    };
}

bool ShellDialog::classicEvent(ShellFileDialog& dialog, QObject* target, QEvent* event)
{
    if (!m_classicHook || (m_state & ClassicClosing) || m_pending)
        return false;
    if (event->type() == QEvent::Show && !(m_state & ClassicUp)) {
        m_state |= ClassicUp;
        if (eventsWanted())
            fire(m_events.DialogXPInit, static_cast<QWidget*>(&dialog));
        return false;
    }
    if (!eventsWanted())
        return false;
    bool eat = false;
    fire(m_state & ClassicUp ? m_events.DialogXPEvent : m_events.PreInitMessage, target, event, eat);
    return eat;
}

QFileDialog* ShellDialog::IFileDialog() const
{
    return (Version() >= 6 && !(m_state & BrowserShown)) ? m_dialog.data() : nullptr;
}

QAbstractItemView* ShellDialog::IFileDialog_IFolderView2() const
{
    if (!fileDialogLive() || !m_dialog)
        return nullptr;
    const QString name = m_dialog->viewMode() == QFileDialog::Detail ? QStringLiteral("treeView")
                                                                     : QStringLiteral("listView");
    return m_dialog->findChild<QAbstractItemView*>(name);
}

int ShellDialog::IFileDialog_GetViewMode(int* iconSizePixels) const
{
    QAbstractItemView* view = IFileDialog_IFolderView2();
    if (!view)
        return 0;
    if (iconSizePixels)
        *iconSizePixels = view->iconSize().width();
    return m_dialog->viewMode() == QFileDialog::Detail ? 4 : 3;
}

bool ShellDialog::IFileDialog_SetViewMode(int mode, int iconSizePixels)
{
    if (!fileDialogLive() || !m_dialog || iconSizePixels < -1 || mode < -1 || mode == 0)
        return false;
    if (Version() < 7 && mode == 8)
        mode = 4;
    if (mode != 3 && mode != 4)
        return false;
    m_dialog->setViewMode(mode == 4 ? QFileDialog::Detail : QFileDialog::List);
    if (iconSizePixels > 0) {
        if (QAbstractItemView* view = IFileDialog_IFolderView2())
            view->setIconSize(QSize(iconSizePixels, iconSizePixels));
    }
    return true;
}

QWidget* ShellDialog::IFileDialog_GetHwnd() const
{
    return IFileDialog();
}

QString ShellDialog::IFileDialog_GetCurrentFolder() const
{
    return IFileDialog() ? m_dialog->currentFolder() : QString();
}

QStringList ShellDialog::IFileDialog_GetCurrentSelection(bool wantArrayOfItems, int* count) const
{
    if (!fileDialogLive() || !m_dialog)
        return {};
    // What OK would take; the folder shown, which stands for nothing chosen
    // where folders are choices, is no selection.
    QStringList selection = m_dialog->chosenNames();
    selection.removeAll(m_dialog->shownFolder());
    if (!wantArrayOfItems && !selection.isEmpty())
        selection = selection.mid(0, 1);
    if (count)
        *count = int(selection.size());
    return selection;
}

} // namespace vantrel::dialogs
