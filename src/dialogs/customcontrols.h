#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace vantrel::dialogs {

// The kinds of custom control the open dialog can hold.
enum ControlType {
    ctlVisualGroup = 0,
    ctlOpenDropDown = 1,
    ctlComboBox = 2,
    ctlRadioButtonList = 3,
    ctlCheckButton = 4,
    ctlText = 5,
    ctlSeparator = 6,
    ctlEditBox = 7,
    ctlMenu = 8,
    ctlPushButton = 9,
    ctlCancelLabel = 10,
    ctlFileNameLabel = 11,
};

// The property codes of Controls_PropertySet and Controls_PropertyGet.
namespace ctlprop {
inline constexpr int Prominent = 0;
inline constexpr int Enabled = 1;
inline constexpr int Visible = 2;
inline constexpr int Text = 3;
inline constexpr int Value = 4;
inline constexpr int Tag = 5;
inline constexpr int GroupMember = 6;
} // namespace ctlprop

// One custom control as the caller described it. The value (selected item,
// check state, member count) and the basket count of the selection-count
// label are fields of their own, so neither can spill into the other.
struct ControlRecord {
    qint32 id = 0;                 // the negated ControlID, or a fixed identifier
    int type = -1;                 // -1: the reserved record 0 before a custom mode
    QString caption;
    QStringList items;             // a group's items are its members' ControlIDs
    QList<quint8> itemStates;      // bit 0 enabled, bit 1 visible; empty until a per-item change
    bool enabled = true;
    bool visible = true;
    bool prominent = false;
    int value = 0;
    bool noSelection = false;
    bool inGroup = false;
    bool hasItems = false;         // an open drop-down with items
    bool readOnlyDropDown = false;
    bool readOnlyDefault = false;
    int basketCount = 0;
    QVariant tag;

    // The caller's ControlID; the fixed identifiers negate to themselves or their neighbours.
    int controlId() const { return qint32(0u - quint32(id)); }
    bool itemEnabled(int index) const { return itemStates.isEmpty() || (itemStates.value(index) & 1); }
    bool itemVisible(int index) const { return itemStates.isEmpty() || (itemStates.value(index) & 2); }
};

// A caption of nothing but white space counts as none.
inline bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The records of the custom controls and the keys that find them: the
// decimal ControlID of every control, "def" for the open drop-down, "cnx" for
// the cancel label. Record 0 is reserved for the custom modes' OK button.
class CustomControls {
public:
    static constexpr qint32 CustomOkId = qint32(0x80000000u);
    static constexpr qint32 CountLabelId = qint32(0x80000001u);
    static constexpr qint32 OkLabelId = qint32(0x80000002u);
    static constexpr qint32 FileNameLabelId = qint32(0x80000003u);
    static constexpr int MaxControlId = 0xFFFFFFF;
    static constexpr int MaxItems = 32767;

    bool add(int containerId, int controlId, int type, const QString& caption, const QStringList& items,
             int version);
    bool addReadOnlyOption(int controlId, bool asCheckBox, bool isChecked, const QString& caption1,
                           const QString& caption2);
    // The control's type and number of members or items; -1 when there is no such control.
    int typeOf(int controlId, int* subItemCount) const;

    // Record changes of Controls_PropertySet; false when nothing changed.
    // `live`: the dialog is showing, which freezes prominence and no-selection.
    bool setProperty(ControlRecord& record, int propType, const QVariant& value, int subItem, bool live);
    QVariant property(const ControlRecord& record, int propType, int subItem) const;

    ControlRecord* find(int controlId);
    ControlRecord* findKey(const QString& key);
    // The custom modes' selection-count label; null without one.
    ControlRecord* countLabel() { return findKey(QString::number(CountLabelId)); }
    // The index of `key`, adding a record for it when asked; -1 when missing.
    int indexFromKey(const QString& key, bool addIfMissing);
    bool hasKey(const QString& key) const { return m_keys.contains(key); }
    std::vector<ControlRecord>& records() { return m_records; }
    const std::vector<ControlRecord>& records() const { return m_records; }
    bool empty() const { return m_records.empty(); }
    int readOnlyControlId() const { return m_readOnlyId; }
    void clear();

private:
    std::vector<ControlRecord> m_records;
    QHash<QString, int> m_keys;
    int m_readOnlyId = 0;
};

} // namespace vantrel::dialogs
