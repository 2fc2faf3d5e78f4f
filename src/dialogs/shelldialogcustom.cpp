// ShellDialog's custom controls, custom modes, pick basket and places.
#include "dialogs/shelldialog.h"

#include "dialogs/customcontrolspanel.h"
#include "dialogs/dialogoptions.h"
#include "dialogs/folderbounds.h"
#include "dialogs/knownfolders.h"
#include "dialogs/shellfiledialog.h"
#include "dialogs/shellitems.h"

#include <QFileInfo>
#include <QUrl>

namespace vantrel::dialogs {

namespace {

// The value is 32767, the largest a signed 16-bit number holds.
constexpr int MaxBasketCount = 0x7FFF;

// True for a real directory only: the item must be a folder and in the file system, and must not
// also carry the stream bit. The custom modes and the places share this test, so a change here
// alters which items both accept.
bool plainFolder(const QString& item)
{
    const quint32 bits = itemAttributes(item);
    return (bits & sfgao::Folder) && (bits & sfgao::FileSystem) && !(bits & sfgao::Stream);
}

} // namespace

// Controls can only be added before a dialog is shown: m_dialog is set while one runs, the folder
// browser included, and the call then returns false without touching m_controls.
bool ShellDialog::Controls_Add(int containerId, int controlId, int controlType, const QString& captionText,
                               const QStringList& subItemCaptions)
{
    if (Version() < 6 || m_dialog)
        return false;
    return m_controls.add(containerId, controlId, controlType, captionText, subItemCaptions, Version());
}

bool ShellDialog::Controls_AddReadOnlyOption(int controlId, bool asCheckBox, bool isChecked,
                                             const QString& caption1, const QString& caption2)
{
    if (Version() < 6 || m_dialog)
        return false;
    return m_controls.addReadOnlyOption(controlId, asCheckBox, isChecked, caption1, caption2);
}

// Returns -1 where there is no such control. Id 0 is special: it stands for the selection count,
// taken from the count label's record if there is one, otherwise answered from the basket itself
// in basket mode.
int ShellDialog::Controls_TypeOf(int controlId, int* subItemCount)
{
    if (Version() < 6 || controlId < 0)
        return -1;
    if (controlId == 0) {
        if (ControlRecord* label = m_controls.countLabel()) {
            if (subItemCount)
                *subItemCount = label->basketCount;
            return ctlText;
        }
        if (!basketMode())
            return -1;
        // Without a count label the basket counts as a single sub-item however much it holds, so 5
        // picked files give 1 and an empty basket gives 0.
        if (subItemCount)
            *subItemCount = m_basket.isEmpty() ? 0 : 1;
        return ctlText;
    }
    return m_controls.typeOf(controlId, subItemCount);
}

// Unknown ids and a Version() below 6 are ignored silently. The record is changed first, and the
// panel is synced only if setProperty reports success and a panel exists.
void ShellDialog::Controls_PropertySet(int controlId, int propType, const QVariant& value, int subItemIndex)
{
    if (Version() < 6)
        return;
    ControlRecord* record = m_controls.find(controlId);
    if (!record)
        return;
    // A visual group keeps the ids of its members as strings in items, so a sub-item index
    // addresses a member. With items {"5", "7"}, index 1 sets the property on control 7. Passing
    // -1 onward makes the member itself the target, which also ends the recursion.
    if (record->type == ctlVisualGroup && subItemIndex >= 0) {
        if (propType != ctlprop::GroupMember && subItemIndex < record->items.size())
            Controls_PropertySet(record->items[subItemIndex].toInt(), propType, value, -1);
        return;
    }
    if (m_controls.setProperty(*record, propType, value, subItemIndex, fileDialogLive()) && m_panel)
        m_panel->sync(*record);
}

QVariant ShellDialog::Controls_PropertyGet(int controlId, int propType, int subItemIndex)
{
    if (Version() < 6)
        return {};
    ControlRecord* record = m_controls.find(controlId);
    if (!record)
        return {};
    // Reading mirrors the setter, except that GroupMember can be read here and yields the member's
    // id, and an index past the end gives 0 rather than an invalid QVariant.
    if (record->type == ctlVisualGroup && subItemIndex >= 0) {
        if (subItemIndex >= record->items.size())
            return 0;
        const int member = record->items[subItemIndex].toInt();
        return propType == ctlprop::GroupMember ? QVariant(member) : Controls_PropertyGet(member, propType, -1);
    }
    // While the file dialog is live the widget may hold newer input than the record, so the record
    // is refreshed before it is read.
    if (m_panel && fileDialogLive() && subItemIndex < 0)
        m_panel->readBack(*record);
    return m_controls.property(*record, propType, subItemIndex);
}

// Creates the records a custom mode needs, then stores the mode. It succeeds only before a dialog
// is shown, with no mode set yet, with no "def" record and with a mode from the table; otherwise
// nothing is changed.
bool ShellDialog::Controls_SetCustomMode(int mode, const QString& buttonCaption, const QString& okCaption,
                                         bool includeSelCount, const QString& selCountCaptionFormat)
{
    static constexpr int modes[] = {0x1000, 0x2000, 0x3000, 0x4000, 0x8000, 0x9000, 0xA000};
    if (m_dialog || customMode() != 0 || Version() < 6 || m_controls.hasKey(QStringLiteral("def"))
        || std::find(std::begin(modes), std::end(modes), mode) == std::end(modes))
        return false;
    // Finds or adds the record for a key and fills it in. Each returned reference is finished with
    // before the next addFixed call, so a record added later cannot disturb it.
    const auto addFixed = [this](qint32 id, int type, const QString& key, const QString& caption) -> ControlRecord& {
        ControlRecord& record = m_controls.records()[size_t(m_controls.indexFromKey(key, true))];
        record.id = id;
        record.type = type;
        record.caption = caption;
        return record;
    };
    // The modes up to 0x4000 collect picks in m_basket and get their own OK button; the higher
    // ones take a single choice and only recaption the dialog's button.
    const bool basket = mode <= 0x4000;
    if (basket) {
        const QString ok = isBlank(okCaption) ? QStringLiteral("OK") : okCaption;
        const QString add = isBlank(buttonCaption) ? QStringLiteral("&Add...") : buttonCaption;
        bool counted = false;
        if (includeSelCount) {
            // Both spellings of the placeholder are accepted: "%S files" becomes "%s files". A
            // format that is blank or has no placeholder, such as "files", could not show the
            // count and is replaced by the default.
            QString format = QString(selCountCaptionFormat).replace(QLatin1String("%S"), QLatin1String("%s"));
            if (isBlank(format) || !format.contains(QLatin1String("%s")))
                format = QStringLiteral("%s items selected");
            ControlRecord& label = addFixed(CustomControls::CountLabelId, ctlVisualGroup,
                                            QString::number(CustomControls::CountLabelId), format);
            // The label is a visual group whose one member is the custom OK button; inGroup on the
            // button's record below is the other half of that link, and the two must agree.
            label.items = {QString::number(CustomControls::CustomOkId)};
            label.value = 1;
            counted = true;
        }
        addFixed(CustomControls::OkLabelId, ctlOpenDropDown, QStringLiteral("def"), add);
        // The own OK button takes the reserved record 0.
        ControlRecord& own = addFixed(CustomControls::CustomOkId, ctlPushButton,
                                      QString::number(CustomControls::CustomOkId), ok);
        own.inGroup = counted;
        m_basket.clear();
    } else {
        // Mode 0x9000 has no default caption, so a blank one stays empty there.
        QString caption = buttonCaption.trimmed();
        if (mode == 0x8000 && caption.isEmpty())
            caption = QStringLiteral("Select Folder");
        if (mode == 0xA000 && caption.isEmpty())
            caption = QStringLiteral("Select");
        addFixed(CustomControls::OkLabelId, ctlOpenDropDown, QStringLiteral("def"), caption);
    }
    if (mode == 0x2000 || mode == 0x8000)
        addFixed(CustomControls::FileNameLabelId, ctlFileNameLabel, QString::number(CustomControls::FileNameLabelId),
                 QStringLiteral("Folder: "));
    // Stored last, once the records exist. From here on customMode() is non-zero, which makes a
    // second call fail.
    m_state = (m_state & ~CustomModeMask) | quint32(mode);
    return true;
}

// PickFolders is cleared for every custom mode and put back only for 0x2000, so that step has to
// come after the clearing. Without a custom mode the flags pass through unchanged.
qint32 ShellDialog::customModeFlags(qint32 flags) const
{
    const int mode = customMode();
    if (mode == 0)
        return flags;
    flags &= ~fos::PickFolders;
    if (mode == 0x9000)
        flags = (flags & ~fos::ForceFileSystem) | fos::AllNonStorageItems;
    if (mode == 0x2000)
        flags |= fos::PickFolders;
    return flags;
}

void ShellDialog::addCustomControls(ShellFileDialog& dialog)
{
    if (customMode() >= 0x3000) {
        // Folders are choices here, not places to go; "nothing chosen" means
        // the folder shown.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.foldersAreChoices = true;
    }
    if ((customMode() == 0x2000 || customMode() == 0x8000) && m_dialogTitle.isEmpty())
        dialog.setWindowTitle(QStringLiteral("Select Folder"));
    if (m_controls.empty())
        return;
    // The controls' events reach their handlers only with WantEvents bit 1.
    const auto controlEvent = [this](const auto& handler) {
        return [this, &handler](auto... args) {
            if (m_state & WantControlEvents)
                fire(handler, args...);
        };
    };
    CustomControlsPanel::Events events;
    events.subItemClicked = controlEvent(m_events.DialogSubItemClicked);
    events.buttonClicked = controlEvent(m_events.DialogButtonClicked);
    events.checkChanged = controlEvent(m_events.DialogCheckBoxChanged);
    events.menuShown = controlEvent(m_events.DialogMenuToBeDisplayed);
    events.customOk = [this, &dialog] { customOkButton(dialog); };
    events.dropDownChosen = [this, &dialog](int item) {
        if (ControlRecord* dropDown = m_controls.findKey(QStringLiteral("def"))) {
            // For a read-only drop-down the value becomes a yes/no: -1 when the read-only entry
            // was picked, else 0. That entry is item 0 if read-only is the default and item 1
            // otherwise. The value is stored before accept(), so code run by it already sees the
            // choice.
            dropDown->value = dropDown->readOnlyDropDown
                ? ((item == (dropDown->readOnlyDefault ? 0 : 1)) ? -1 : 0)
                : item;
        }
        dialog.accept();
    };
    m_panel = new CustomControlsPanel(dialog, m_controls, customMode() != 0, std::move(events));
    takeReadOnlyChoice();
}

// What OK does in the custom modes; without one, it lets the dialog close.
bool ShellDialog::customOk(ShellFileDialog& dialog, const QStringList& names)
{
    const int mode = customMode();
    QStringList items = names;
    const auto onlyPlainFolders = [&items] { items.removeIf([](const QString& item) { return !plainFolder(item); }); };
    bool accepted = false;
    switch (mode) {
    case 0x1000:
    case 0x2000:
    case 0x3000:
    case 0x4000: {
        if (mode == 0x3000)
            onlyPlainFolders();
        // With nothing left to add, no event is fired and the dialog stays open.
        if (items.isEmpty())
            return false;
        bool reject = false;
        fire(m_events.DialogAddBasketItem, items, reject);
        if (!reject && !m_pending)
            addToBasket(items);
        // Basket modes always refuse the close, even after a successful add, so that more can be
        // picked. The custom OK button ends the dialog instead.
        return false;
    }
    case 0x8000:
        onlyPlainFolders();
        // Runs after the filter, so selecting only files also falls back to the folder shown.
        if (items.isEmpty() && !dialog.shownFolder().isEmpty())
            items = {dialog.shownFolder()};
        accepted = !items.isEmpty();
        break;
    case 0x9000:
        // One plain folder among the names refuses them all. An empty list passes, unlike in mode
        // 0xA000.
        accepted = std::none_of(items.begin(), items.end(), plainFolder);
        break;
    case 0xA000:
        accepted = !items.isEmpty();
        break;
    default:
        return true;
    }
    // The file-OK event is asked only about a choice that has already passed the mode's own test,
    // and m_picked is written only if it agrees.
    if (!accepted || !fileOkEventAllows())
        return false;
    m_picked = items;
    return true;
}

// Hands over an empty list because the picks are already in m_basket.
void ShellDialog::customOkButton(ShellFileDialog& dialog)
{
    if (fileOkEventAllows())
        dialog.acceptWith({});
}

// The count of the selection-count label stops at its largest value rather
// than wrapping round to a small one.
void ShellDialog::addToBasket(const QStringList& items)
{
    m_basket.append(items);
    ControlRecord* label = m_controls.countLabel();
    if (!label)
        return;
    // The sum is formed as qsizetype before it is narrowed to int: 32765 plus 5 items gives 32770,
    // stored as 32767. Only the label's number is capped; m_basket keeps every item.
    label->basketCount = int(qMin<qsizetype>(label->basketCount + items.size(), MaxBasketCount));
    if (m_panel)
        m_panel->sync(*label);
}

void ShellDialog::readControlsBack()
{
    if (!m_panel)
        return;
    // The comparison depends on the numeric order of the control type constants: visual groups and
    // types below them are skipped.
    for (ControlRecord& record : m_controls.records()) {
        if (record.type > ctlVisualGroup)
            m_panel->readBack(record);
    }
    // Must follow the loop, so that it sees the value just read from the widget.
    takeReadOnlyChoice();
}

// The read-only option's choice is bit 0 of FlagsDialog.
void ShellDialog::takeReadOnlyChoice()
{
    // Any non-zero value counts as checked, including the drop-down's -1: flags 6 become 7 with
    // -1, and 7 become 6 with 0. Without a read-only control the flags stay as they are.
    if (ControlRecord* readOnly = m_controls.find(m_controls.readOnlyControlId()))
        m_flagsDialog = (m_flagsDialog & ~1) | (readOnly->value != 0 ? 1 : 0);
}

// The edit boxes' texts outlive a dialog that CloseDialog ends, whatever its exit code.
void ShellDialog::readEditBoxTexts()
{
    if (!m_panel)
        return;
    for (ControlRecord& record : m_controls.records()) {
        if (record.type == ctlEditBox)
            m_panel->readBack(record);
    }
}

// The folder of one place argument as an absolute path; empty for what is no folder.
QString ShellDialog::placeOf(const QVariant& folder) const
{
    QString path;
    // A numbered folder is tried first, then text: a leading brace means a known-folder id, a
    // leading slash an absolute path. Other text, relative paths included, leaves path empty and
    // is refused.
    if (!numberedSpecialFolder(folder, path)) {
        const QString text = folder.toString();
        if (text.startsWith(u'{'))
            path = knownFolderPath(text);
        else if (text.startsWith(u'/'))
            path = text;
    }
    return !path.isEmpty() && plainFolder(path) ? QFileInfo(path).absoluteFilePath() : QString();
}

bool ShellDialog::SetNavFolders(bool atPanelTop, const QVariantList& folders)
{
    return setPlaces(atPanelTop, folders, false);
}

bool ShellDialog::SetNavFoldersEx(bool atPanelTop, const QVariantList& foldersAndAliases)
{
    return setPlaces(atPanelTop, foldersAndAliases, true);
}

// With aliases the arguments come in pairs, folder then alias; a last folder
// may have none, and an empty alias keeps the folder's own name.
bool ShellDialog::setPlaces(bool atPanelTop, const QVariantList& arguments, bool withAliases)
{
    // A refused call leaves the stored places alone. A call that gets past both checks replaces
    // them, even with an empty list when no argument names a folder.
    if (fileDialogLive() || arguments.isEmpty())
        return false;
    if (Version() <= 5)
        return !m_places.isEmpty();
    QList<Place> places;
    // The fixed step keeps pairs aligned when a folder is skipped, as its alias goes with it. For
    // A, "Work", B the loop visits 0 and 2; value(3) lies past the end and yields an empty alias.
    for (qsizetype i = 0; i < arguments.size(); i += withAliases ? 2 : 1) {
        const QString folder = placeOf(arguments[i]);
        if (!folder.isEmpty())
            places.append({folder, withAliases ? arguments.value(i + 1).toString() : QString()});
    }
    m_places = places;
    if (!places.isEmpty()) {
        if (atPanelTop)
            m_state |= PlacesAtTop;
        else
            m_state &= ~PlacesAtTop;
    }
    return !m_places.isEmpty();
}

void ShellDialog::applyPlaces(ShellFileDialog& dialog) const
{
    if (m_places.isEmpty())
        return;
    QList<QUrl> urls;
    QHash<QString, QString> aliases;
    for (const Place& place : m_places) {
        urls << QUrl::fromLocalFile(place.folder);
        if (!place.alias.isEmpty())
            aliases.insert(place.folder, place.alias);
    }
    // setSidebarUrls replaces the whole list, so the dialog's own entries are read first and
    // joined to the places, before or after them.
    const QList<QUrl> own = dialog.sidebarUrls();
    restoreSidebarWhenDone(dialog);
    dialog.setSidebarUrls((m_state & PlacesAtTop) ? urls + own : own + urls);
    dialog.namePlaces(aliases);
}

// This and the two methods below use no member and no Version() check, so they work alike whether
// or not a dialog is open.
qint32 ShellDialog::IShellItem_Action(const QString& item, int action, QString* result) const
{
    return shellItemAction(item, action, result);
}

QString ShellDialog::IShellItem_GetDisplayName(const QString& item, qint32 displayFormat,
                                               bool fallBackToAbsoluteParsing, bool preferSysPathOverAbsolute) const
{
    return shellItemDisplayName(item, displayFormat, fallBackToAbsoluteParsing, preferSysPathOverAbsolute);
}

qint32 ShellDialog::IShellItemArray_Action(const QStringList& items, int action, int arrayIndex, QString* result) const
{
    return shellItemArrayAction(items, action, arrayIndex, result);
}

} // namespace vantrel::dialogs
