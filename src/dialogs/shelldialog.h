#pragma once

#include "dialogs/customcontrols.h"
#include "dialogs/dialogerror.h"
#include "dialogs/shelldialogevents.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <exception>

class QAbstractItemView;
class QFileDialog;
class QFileInfo;
class QWidget;

namespace vantrel::dialogs {

class CustomControlsPanel;
class ShellFileDialog;

// One file or folder dialog's settings: shows the folder browser, the open
// and the save dialog and reports what the user chose. Every dialog is Qt's
// widget-based file dialog; handlers of events() see and steer it while it
// shows. Settings stay for the next dialog until Clear.
//
// Failures follow one rule: with CancelError on, the showing member throws a
// DialogError (source "Common Dialog " and the dialog's kind); with it off, the
// member returns false and LastError() holds the code. The user's cancel is
// dlgerr::Cancelled. A Version of 0 always throws dlgerr::CannotCreate.
class ShellDialog {
public:
    // `version` is the system's dialog generation: 10 by default; below 6 the
    // open and save dialogs take their classic form; 0 refuses every dialog.
    explicit ShellDialog(int version = 10);
    ShellDialog(const ShellDialog&) = delete;
    ShellDialog& operator=(const ShellDialog&) = delete;

    ShellDialogEvents& events() { return m_events; }

    // The folder browser, owned by `parent`, with `hint` above the folder list
    // and InitDir as the start folder. True when a folder was chosen: FileName
    // then holds its path. `rtnFolderIconIndex` receives 0 (Linux has no system
    // image list) and `rtnItem` the chosen folder. `returnFriendlyPath` gives the
    // same path: a Linux folder has one name only.
    bool ShowBrowseForFolder(QWidget* parent, const QString& hint = {}, bool returnFriendlyPath = false,
                             int wantEvents = 0, int* rtnFolderIconIndex = nullptr, QString* rtnItem = nullptr);

    // The open and save dialogs. True when the user chose: FileName then holds
    // the path, or the paths joined by NUL characters, and FilterIndex the
    // chosen file type; `rtnItems` receives the chosen paths. With a Version
    // below 6 they take the classic form (no custom controls, places or client
    // state; the classic events). `clientDataGuid` (36 characters bare or 38
    // braced) keeps the dialog's last folder and layout apart for that client.
    bool ShowOpen(QWidget* owner, int wantEvents = 0, QStringList* rtnItems = nullptr,
                  const QString& clientDataGuid = {});
    bool ShowSave(QWidget* owner, int wantEvents = 0, QStringList* rtnItems = nullptr,
                  const QString& clientDataGuid = {});

    // Reaching into the showing open or save dialog, for event handlers.
    QFileDialog* IFileDialog() const;
    QAbstractItemView* IFileDialog_IFolderView2() const;
    // The view as a folder-view mode: 3 list, 4 details.
    int IFileDialog_GetViewMode(int* iconSizePixels = nullptr) const;
    // True only when the mode was applied: 3 (list) or 4 (details); 8 (content)
    // becomes details below Version 7. Linux's dialog has no icon or tile views.
    bool IFileDialog_SetViewMode(int mode, int iconSizePixels = -1);
    QWidget* IFileDialog_GetHwnd() const;
    QString IFileDialog_GetCurrentFolder() const;
    QStringList IFileDialog_GetCurrentSelection(bool wantArrayOfItems = false, int* count = nullptr) const;

    // Custom controls of the open dialog (Version 6 and later), described
    // before the dialog shows and read back after it. ControlIDs run from 1 to
    // &HFFFFFFF; a visual group is added with ControlID 0 and its own
    // identifier as `containerId`. Below Version 6 every member refuses.
    bool Controls_Add(int containerId, int controlId, int controlType, const QString& captionText = {},
                      const QStringList& subItemCaptions = {});
    bool Controls_AddReadOnlyOption(int controlId, bool asCheckBox = true, bool isChecked = false,
                                    const QString& caption1 = {}, const QString& caption2 = {});
    // The control's type and its members or items; ControlID 0 asks for the
    // pick basket (5 and the count of picked items). -1 when there is none.
    int Controls_TypeOf(int controlId, int* subItemCount = nullptr);
    void Controls_PropertySet(int controlId, int propType, const QVariant& value, int subItemIndex = -1);
    QVariant Controls_PropertyGet(int controlId, int propType, int subItemIndex = -1);

    // Custom modes of the open dialog: &H1000 files basket, &H2000 folders
    // basket, &H3000 folders basket in the file view, &H4000 any-item basket,
    // &H8000 select folder, &H9000 own OK caption, &HA000 select any item.
    // In the basket modes OK adds the selection to the basket and the own OK
    // button ends the dialog with the basket's items, each once.
    bool Controls_SetCustomMode(int mode, const QString& buttonCaption = {}, const QString& okCaption = {},
                                bool includeSelCount = true, const QString& selCountCaptionFormat = {});

    // Places for the next open or save dialog's side bar (Version 6 and
    // later): folder paths, special-folder numbers 0 to 255 or braced
    // known-folder identifiers; what is no folder is dropped. True when a
    // places list exists afterwards. SetNavFoldersEx takes each folder with
    // the alias that the side bar shows it under.
    bool SetNavFolders(bool atPanelTop, const QVariantList& folders);
    bool SetNavFoldersEx(bool atPanelTop, const QVariantList& foldersAndAliases);

    // Helpers for the items the dialogs hand out (paths).
    qint32 IShellItem_Action(const QString& item, int action, QString* result = nullptr) const;
    QString IShellItem_GetDisplayName(const QString& item, qint32 displayFormat, bool fallBackToAbsoluteParsing = false,
                                      bool preferSysPathOverAbsolute = false) const;
    qint32 IShellItemArray_Action(const QStringList& items, int action, int arrayIndex = 0,
                                  QString* result = nullptr) const;

    // From an event handler: closes a showing file or classic dialog with
    // `exitCode` (true when done); with 0 the file dialog returns what it shows
    // as chosen, and nothing chosen is a cancel. During a folder browser,
    // disables its OK button and returns false.
    bool CloseDialog(QWidget* xpDialog = nullptr, qint32 exitCode = dlgerr::Cancelled);

    // Forgets the state kept for dialogs of this client identifier (for an
    // empty one, the state of dialogs shown without one).
    void ResetClientData(const QString& clientDataGuid);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    int Version() const { return int(m_state & VersionMask); }
    // Resets every setting but Version; does nothing while a dialog is up.
    void Clear();
    bool CancelError() const { return m_state & CancelErrorBit; }
    void setCancelError(bool on);
    QString ClientDataGUID() const { return m_clientDataGuid; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& name);
    QString FileTitle() const;
    QString InitDir() const { return m_initDir; }
    void setInitDir(const QString& folder);
    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString& title);
    QString Filter() const;
    void setFilter(const QString& filter);
    qint32 FlagsFolderBrowsing() const { return m_flagsFolderBrowsing; }
    void setFlagsFolderBrowsing(qint32 flags) { m_flagsFolderBrowsing = flags; }
    qint32 FlagsDialog() const;
    void setFlagsDialog(qint32 flags);
    qint32 FlagsDialogEx() const { return m_flagsDialogEx; }
    void setFlagsDialogEx(qint32 flags);
    qint32 CustomData() const { return m_customData; }
    void setCustomData(qint32 value) { m_customData = value; }
    qint32 MaxFileSize() const { return m_maxFileSize == 0 ? 520 : m_maxFileSize; }
    void setMaxFileSize(qint32 size);
    qint32 FilterIndex() const;
    void setFilterIndex(qint32 index);
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& ext);
    // Qt's dialog hands its names back whole: no buffer is ever too small.
    qint32 MinimumBufferSizeRequired() const { return 0; }

    // The code that the last failing member left when CancelError was off.
    qint32 LastError() const { return m_lastError; }

    // A GUID naming a dialog's kept state per application and client; an
    // empty `dialogId` gives an empty text, an empty `appId` the application's name.
    QString CreateClientDataGUID(const QString& dialogId, const QString& appId = {},
                                 const QString& clientId = QStringLiteral("All Clients")) const;

    // The folder that the next folder browser (or file dialog) keeps the user
    // within: a path, a special-folder number 0 to 255, a braced known-folder
    // identifier, or a shell path "::{...}". True when a root was stored.
    bool SetRootFolder(const QVariant& rootFolder);
    // Row `folderId` (0 to 125) of the known-folder table; empty otherwise.
    QString GetKnownFolderGUID(int folderId) const;

private:
    // The state word: the version, the error mode and what a showing dialog has up.
    static constexpr quint32 VersionMask = 0x7F;
    static constexpr quint32 CancelErrorBit = 0x80;
    static constexpr quint32 PlacesAtTop = 0x100;
    static constexpr quint32 CustomModeMask = 0xF000;
    static constexpr quint32 WantDialogEvents = 0x10000;
    static constexpr quint32 WantControlEvents = 0x20000;
    static constexpr quint32 BrowserShown = 1u << 24;
    static constexpr quint32 BrowserReady = 1u << 25;
    static constexpr quint32 BrowserSelectPending = 1u << 26;
    static constexpr quint32 ClassicClosing = 1u << 29;
    static constexpr quint32 ClassicUp = 1u << 30;
    static constexpr quint32 FileDialogLive = 1u << 31;
    static constexpr quint32 BrowserBits = BrowserShown | BrowserReady | BrowserSelectPending;
    static constexpr quint32 ShowingBits =    // cleared when a member returns
        WantDialogEvents | WantControlEvents | BrowserBits | ClassicClosing | ClassicUp | FileDialogLive;
    static constexpr quint32 BusyBits = BrowserReady | ClassicClosing | ClassicUp | FileDialogLive;

    bool eventsWanted() const { return m_state & (WantDialogEvents | WantControlEvents); }
    bool browserReady() const { return m_state & BrowserReady; }

    // Runs an event handler; one that throws closes the dialog and its
    // exception waits for the showing member to rethrow it.
    template <class Handler, class... Args>
    void fire(const Handler& handler, Args&&... args);
    void closeForPendingError();
    void rethrowPending();
    // The end of every showing member: the error rule for `code` (0: none).
    bool finish(bool result, qint32 code, DialogKind kind);

    bool fileDialogLive() const { return m_state & FileDialogLive; }
    void applyLiveFlags();

    bool showFileDialog(QWidget* owner, bool open, int wantEvents, QStringList* rtnItems, const QString& clientGuid);
    void prepareModern(ShellFileDialog& dialog, bool open, const QString& clientGuid);
    void prepareClassic(ShellFileDialog& dialog, bool open, int wantEvents);
    // What both forms show alike: the file types of `typeStrings` (none when
    // it is empty), FileName and InitDir, the title and the default extension.
    void applySettings(ShellFileDialog& dialog, const QStringList& typeStrings);
    void applyFileName(ShellFileDialog& dialog);
    // Of the names chosen, those a dialog returns: all with multiple
    // selection, else the first.
    QStringList namesTaken(const QStringList& names) const;
    bool fileOk(ShellFileDialog& dialog, QStringList& names, bool open);
    bool nameOk(ShellFileDialog& dialog, const QFileInfo& name, bool open);
    // DialogOnFileOk, when events are wanted: false when its handler cancels or throws.
    bool fileOkEventAllows();
    bool overwriteOk(ShellFileDialog& dialog, const QString& path);
    bool fileEvent(ShellFileDialog& dialog, QObject* target, QEvent* event);
    bool classicEvent(ShellFileDialog& dialog, QObject* target, QEvent* event);
    void setResult(const QStringList& names);

    int customMode() const { return int(m_state & CustomModeMask); }
    bool basketMode() const { return customMode() >= 0x1000 && customMode() <= 0x4000; }
    qint32 customModeFlags(qint32 flags) const;
    void addCustomControls(ShellFileDialog& dialog);
    bool customOk(ShellFileDialog& dialog, const QStringList& names);
    void customOkButton(ShellFileDialog& dialog);
    void addToBasket(const QStringList& items);
    void readControlsBack();
    void takeReadOnlyChoice();
    void readEditBoxTexts();
    bool setPlaces(bool atPanelTop, const QVariantList& arguments, bool withAliases);
    void applyPlaces(ShellFileDialog& dialog) const;
    QString placeOf(const QVariant& folder) const;

    bool browserOk(ShellFileDialog& dialog, QStringList& names, const QString& root);
    bool browserEvent(ShellFileDialog& dialog, QObject* target, QEvent* event);
    QString rootFolderPath() const;

    ShellDialogEvents m_events;
    quint32 m_state = 0;
    QString m_tag;
    QString m_clientDataGuid;
    QString m_fileName;
    bool m_fileChosen = false;            // FileName is what a dialog chose (FileTitle names it)
    QString m_initDir;
    QString m_dialogTitle;
    QString m_filter;
    qint32 m_flagsFolderBrowsing = 0;
    qint32 m_flagsDialog = 0;
    qint32 m_flagsDialogEx = 0;
    qint32 m_customData = 0;
    qint32 m_maxFileSize = 0;
    qint32 m_filterIndex = 0;
    QString m_defaultExt;
    qint32 m_lastError = 0;
    qint32 m_closeCode = 0;               // the exit code CloseDialog closed with
    QString m_rootFolder;
    QString m_liveRoot;                   // the folder the showing open or save dialog keeps within

    qint32 m_liveFlags = 0;                   // the options the showing dialog runs with
    bool m_classicHook = false;               // the classic dialog raises its events

    CustomControls m_controls;
    QPointer<CustomControlsPanel> m_panel;    // the controls while an open dialog shows
    QList<QStringList> m_basket;
    QStringList m_picked;                     // what a custom mode's OK chose
    struct Place {
        QString folder;
        QString alias;                        // the side bar's name for it; empty: the folder's own
    };
    QList<Place> m_places;

    QPointer<ShellFileDialog> m_dialog;      // the dialog that is up, if any
    std::exception_ptr m_pending;
};

template <class Handler, class... Args>
void ShellDialog::fire(const Handler& handler, Args&&... args)
{
    if (!handler || m_pending)
        return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        m_pending = std::current_exception();
        closeForPendingError();
    }
}

} // namespace vantrel::dialogs
