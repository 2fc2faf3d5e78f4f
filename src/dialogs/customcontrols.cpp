#include "dialogs/customcontrols.h"

namespace vantrel::dialogs {

namespace {

bool hasItemList(const ControlRecord& record)
{
    return record.hasItems || record.type == ctlComboBox || record.type == ctlRadioButtonList
        || record.type == ctlMenu;
}

} // namespace

int CustomControls::indexFromKey(const QString& key, bool addIfMissing)
{
    if (const auto found = m_keys.constFind(key); found != m_keys.constEnd())
        return *found;
    if (key == QString::number(CustomOkId)) {
        if (m_records.empty() && addIfMissing)
            m_records.resize(1);
        return m_records.empty() ? -1 : 0;
    }
    if (!addIfMissing)
        return -1;
    if (m_records.empty())
        m_records.resize(1);
    m_records.emplace_back();
    const int index = int(m_records.size() - 1);
    m_keys.insert(key, index);
    return index;
}

ControlRecord* CustomControls::findKey(const QString& key)
{
    const int index = indexFromKey(key, false);
    return index >= 0 ? &m_records[size_t(index)] : nullptr;
}

ControlRecord* CustomControls::find(int controlId)
{
    const int index = controlId > 0 ? indexFromKey(QString::number(controlId), false) : -1;
    return index >= 1 ? &m_records[size_t(index)] : nullptr;
}

bool CustomControls::add(int containerId, int controlId, int type, const QString& caption,
                         const QStringList& items, int version)
{
    if ((controlId < 1 && containerId < 1) || controlId > MaxControlId || containerId > MaxControlId)
        return false;
    if (controlId < 1) {
        if (type != ctlVisualGroup || hasKey(QString::number(containerId)))
            return false;
        ControlRecord& group = m_records[size_t(indexFromKey(QString::number(containerId), true))];
        group.id = -containerId;
        group.type = ctlVisualGroup;
        group.caption = caption;
        return true;
    }
    if (type < ctlOpenDropDown || type > ctlFileNameLabel || hasKey(QString::number(controlId)))
        return false;
    const bool ignoresContainer = type == ctlOpenDropDown || type == ctlCancelLabel || type == ctlFileNameLabel;
    ControlRecord* group = nullptr;
    if (containerId > 0 && !ignoresContainer) {
        group = find(containerId);
        if (!group || group->type != ctlVisualGroup)
            return false;
    }
    bool needsMet = true;
    switch (type) {
    case ctlOpenDropDown: needsMet = (!items.isEmpty() || !isBlank(caption)) && !hasKey(QStringLiteral("def")); break;
    case ctlComboBox:
    case ctlRadioButtonList: needsMet = !items.isEmpty(); break;
    case ctlCheckButton:
    case ctlText:
    case ctlPushButton:
    case ctlFileNameLabel: needsMet = !isBlank(caption); break;
    case ctlMenu: needsMet = !items.isEmpty() && !isBlank(caption); break;
    case ctlCancelLabel: needsMet = version >= 7 && !isBlank(caption) && !hasKey(QStringLiteral("cnx")); break;
    default: break;
    }
    if (!needsMet)
        return false;
    const int groupIndex = group ? indexFromKey(QString::number(containerId), false) : -1;
    const int index = indexFromKey(QString::number(controlId), true);
    ControlRecord& record = m_records[size_t(index)];
    record.id = -controlId;
    record.type = type;
    record.caption = caption;
    if (type == ctlOpenDropDown || type == ctlComboBox || type == ctlRadioButtonList || type == ctlMenu)
        record.items = items.mid(0, MaxItems);
    record.hasItems = type == ctlOpenDropDown && !record.items.isEmpty();
    if (groupIndex >= 1) {
        ControlRecord& owner = m_records[size_t(groupIndex)];
        record.inGroup = true;
        if (owner.value < MaxItems) {
            owner.items << QString::number(controlId);
            ++owner.value;
        }
    }
    if (type == ctlOpenDropDown)
        m_keys.insert(QStringLiteral("def"), index);
    if (type == ctlCancelLabel)
        m_keys.insert(QStringLiteral("cnx"), index);
    return true;
}

bool CustomControls::addReadOnlyOption(int controlId, bool asCheckBox, bool isChecked, const QString& caption1,
                                       const QString& caption2)
{
    if (controlId < 1 || controlId > MaxControlId || m_readOnlyId != 0 || hasKey(QString::number(controlId))
        || (!asCheckBox && hasKey(QStringLiteral("def"))))
        return false;
    const int index = indexFromKey(QString::number(controlId), true);
    ControlRecord& record = m_records[size_t(index)];
    record.id = -controlId;
    m_readOnlyId = controlId;
    if (asCheckBox) {
        record.type = ctlCheckButton;
        record.prominent = true;
        record.value = isChecked ? 1 : 0;
        record.caption = isBlank(caption1) ? QStringLiteral("Open as &read-only") : caption1;
        return true;
    }
    record.type = ctlOpenDropDown;
    record.hasItems = true;
    record.readOnlyDropDown = true;
    record.readOnlyDefault = isChecked;
    record.value = isChecked ? -1 : 0;
    record.items << (isBlank(caption1) ? QStringLiteral("Open") : caption1)
                 << (!isBlank(caption2) ? caption2
                         : isChecked  ? QStringLiteral("Open for &write")
                                      : QStringLiteral("Open as &read-only"));
    m_keys.insert(QStringLiteral("def"), index);
    return true;
}

int CustomControls::typeOf(int controlId, int* subItemCount) const
{
    const auto found = controlId > 0 ? m_keys.constFind(QString::number(controlId)) : m_keys.constEnd();
    if (found == m_keys.constEnd() || *found < 1)
        return -1;
    const ControlRecord& record = m_records[size_t(*found)];
    if (subItemCount)
        *subItemCount = record.type == ctlVisualGroup ? record.value : hasItemList(record) ? int(record.items.size()) : 0;
    return record.type;
}

bool CustomControls::setProperty(ControlRecord& record, int propType, const QVariant& value, int subItem, bool live)
{
    const int type = record.type;
    switch (propType) {
    case ctlprop::Prominent:
        if (live || !(type == ctlComboBox || type == ctlCheckButton || type == ctlMenu || type == ctlPushButton))
            return false;
        record.prominent = value.toInt() != 0;
        return true;
    case ctlprop::Enabled:
    case ctlprop::Visible: {
        const bool on = value.toBool();
        if (subItem < 0) {
            if (type == ctlOpenDropDown || type == ctlFileNameLabel)
                return false;
            (propType == ctlprop::Enabled ? record.enabled : record.visible) = on;
            return true;
        }
        if (!hasItemList(record) || subItem >= record.items.size())
            return false;
        if (record.itemStates.isEmpty())
            record.itemStates = QList<quint8>(record.items.size(), 3);
        const quint8 bit = propType == ctlprop::Enabled ? 1 : 2;
        quint8& state = record.itemStates[subItem];
        state = on ? (state | bit) : (state & ~bit);
        return true;
    }
    case ctlprop::Text: {
        const QString text = value.toString();
        switch (type) {
        case ctlVisualGroup: record.caption = text; return true;
        case ctlText:
        case ctlPushButton:
        case ctlCancelLabel:
        case ctlFileNameLabel:
            if (text.isEmpty())
                return false;
            record.caption = text;
            return true;
        case ctlOpenDropDown:
            if (record.hasItems || text.isEmpty())
                return false;
            record.caption = text;
            return true;
        case ctlEditBox: record.caption = text; return true;
        default: return false;
        }
    }
    case ctlprop::Value:
        if (type == ctlComboBox || type == ctlRadioButtonList) {
            const int index = value.toInt();
            if (index == -1 && !live) {
                record.noSelection = true;
                return true;
            }
            if (index < 0 || index >= record.items.size())
                return false;
            record.noSelection = false;
            record.value = index;
            return true;
        }
        if (type == ctlCheckButton) {
            record.value = value.toBool() ? 1 : 0;
            return true;
        }
        return false;
    case ctlprop::Tag:
        record.tag = value;
        return true;
    default:
        return false;
    }
}

QVariant CustomControls::property(const ControlRecord& record, int propType, int subItem) const
{
    const int type = record.type;
    switch (propType) {
    case ctlprop::Prominent: return record.prominent;
    case ctlprop::Enabled:
    case ctlprop::Visible:
        if (subItem >= 0)
            return propType == ctlprop::Enabled ? record.itemEnabled(subItem) : record.itemVisible(subItem);
        return propType == ctlprop::Enabled ? record.enabled : record.visible;
    case ctlprop::Text:
        if (subItem >= 0) {
            const bool listed = record.hasItems || type == ctlComboBox || type == ctlMenu;
            return listed ? record.items.value(subItem) : QString();
        }
        return record.hasItems ? record.items.value(0) : record.caption;
    case ctlprop::Value:
        if (record.hasItems || type == ctlCheckButton)
            return record.value;
        if (type == ctlComboBox || type == ctlRadioButtonList)
            return record.noSelection ? -1 : record.value;
        return 0;
    case ctlprop::Tag: return record.tag.isValid() ? record.tag : QVariant(0);
    default: return 0;
    }
}

void CustomControls::clear()
{
    m_records.clear();
    m_keys.clear();
    m_readOnlyId = 0;
}

} // namespace vantrel::dialogs
