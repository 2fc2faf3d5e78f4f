#include "dialogs/customcontrolspanel.h"

#include "dialogs/shellfiledialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace vantrel::dialogs {

namespace {

bool callersGroup(qint32 id)
{
    return id < 0 && id >= -CustomControls::MaxControlId;
}

bool fixedRecord(qint32 id)
{
    return id >= CustomControls::CustomOkId && id <= CustomControls::FileNameLabelId;
}

// The selection-count label shows "0000" until the first pick is counted.
QString groupCaption(const ControlRecord& record)
{
    if (record.id != CustomControls::CountLabelId)
        return record.caption;
    const QString count = record.basketCount == 0 ? QStringLiteral("0000") : QString::number(record.basketCount);
    return QString(record.caption).replace(QLatin1String("%s"), count);
}

} // namespace

CustomControlsPanel::CustomControlsPanel(ShellFileDialog& dialog, CustomControls& controls, bool customMode,
                                         Events events)
    : QWidget(&dialog), m_dialog(dialog), m_events(std::move(events))
{
    setObjectName(QStringLiteral("customControls"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto& records = controls.records();
    for (size_t i = 0; i < records.size(); ++i) {
        ControlRecord& record = records[i];
        if (record.type < 0 || (fixedRecord(record.id) && !customMode))
            continue;
        if (record.type == ctlVisualGroup) {
            if (record.items.isEmpty() || !(callersGroup(record.id) || customMode))
                continue;
            auto* group = new QGroupBox(groupCaption(record), this);
            auto* members = new QHBoxLayout(group);
            for (const QString& member : record.items) {
                const int index = member == QString::number(CustomControls::CustomOkId)
                    ? 0 : controls.indexFromKey(member, false);
                if (index >= 0)
                    if (QWidget* widget = build(records[size_t(index)]))
                        members->addWidget(widget);
            }
            m_widgets.insert(record.id, group);
            rows->addWidget(group);
            sync(record);
            continue;
        }
        if (record.inGroup)
            continue;
        if (QWidget* widget = build(record))
            rows->addWidget(widget);
    }
    dialog.addBottomRow(this);
}

QWidget* CustomControlsPanel::build(ControlRecord& record)
{
    const int id = record.controlId();
    QWidget* widget = nullptr;
    switch (record.type) {
    case ctlOpenDropDown:
        if (QPushButton* ok = m_dialog.okButton(); ok && record.hasItems) {
            auto* menu = new QMenu(ok);
            for (int i = 0; i < record.items.size(); ++i)
                connect(menu->addAction(record.items[i]), &QAction::triggered, this,
                        [this, i] { m_events.dropDownChosen(i); });
            ok->setMenu(menu);
        }
        break;
    case ctlComboBox: {
        auto* combo = new QComboBox(this);
        combo->addItems(record.items);
        connect(combo, &QComboBox::activated, this, [this, id](int index) { m_events.subItemClicked(id, index); });
        widget = combo;
        break;
    }
    case ctlRadioButtonList: {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        for (int i = 0; i < record.items.size(); ++i) {
            auto* radio = new QRadioButton(record.items[i], box);
            buttons->addButton(radio, i);
            column->addWidget(radio);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, id](int index) { m_events.subItemClicked(id, index); });
        widget = box;
        break;
    }
    case ctlCheckButton: {
        auto* check = new QCheckBox(record.caption, this);
        connect(check, &QCheckBox::toggled, this, [this, id](bool on) { m_events.checkChanged(id, on ? 1 : 0); });
        widget = check;
        break;
    }
    case ctlText: widget = new QLabel(record.caption, this); break;
    case ctlSeparator: {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        widget = line;
        break;
    }
    case ctlEditBox: widget = new QLineEdit(record.caption, this); break;
    case ctlMenu: {
        auto* button = new QPushButton(record.caption, this);
        auto* menu = new QMenu(button);
        for (int i = 0; i < record.items.size(); ++i)
            connect(menu->addAction(record.items[i]), &QAction::triggered, this,
                    [this, id, i] { m_events.subItemClicked(id, i); });
        connect(menu, &QMenu::aboutToShow, this, [this, id] { m_events.menuShown(id); });
        button->setMenu(menu);
        widget = button;
        break;
    }
    case ctlPushButton: {
        auto* button = new QPushButton(record.caption, this);
        button->setAutoDefault(false);
        if (record.id == CustomControls::CustomOkId)
            connect(button, &QPushButton::clicked, this, [this] { m_events.customOk(); });
        else
            connect(button, &QPushButton::clicked, this, [this, id] { m_events.buttonClicked(id); });
        widget = button;
        break;
    }
    default: break;
    }
    if (widget) {
        widget->setObjectName(QStringLiteral("control%1").arg(record.id == CustomControls::CustomOkId ? 0 : id));
        m_widgets.insert(record.id, widget);
    }
    sync(record);
    return widget;
}

void CustomControlsPanel::sync(const ControlRecord& record)
{
    QWidget* widget = m_widgets.value(record.id);
    switch (record.type) {
    case ctlOpenDropDown:
        // Without a caption of its own (the own-caption mode given none) OK keeps the dialog's.
        if (!record.hasItems && !isBlank(record.caption))
            m_dialog.setLabelText(QFileDialog::Accept, record.caption);
        return;
    case ctlCancelLabel: m_dialog.setLabelText(QFileDialog::Reject, record.caption); return;
    case ctlFileNameLabel: m_dialog.setLabelText(QFileDialog::FileName, record.caption); return;
    default: break;
    }
    if (!widget)
        return;
    widget->setEnabled(record.enabled);
    widget->setVisible(record.visible);
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(groupCaption(record));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(record.caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(record.caption);
    else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        const QSignalBlocker quiet(check);
        check->setChecked(record.value != 0);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(record.noSelection ? -1 : record.value);
        auto* model = qobject_cast<QStandardItemModel*>(combo->model());
        auto* list = qobject_cast<QListView*>(combo->view());
        for (int i = 0; model && i < record.items.size(); ++i) {
            model->item(i)->setEnabled(record.itemEnabled(i));
            if (list)
                list->setRowHidden(i, !record.itemVisible(i));
        }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(record.caption);
        if (QMenu* menu = button->menu()) {
            const QList<QAction*> actions = menu->actions();
            for (int i = 0; i < actions.size(); ++i) {
                actions[i]->setEnabled(record.itemEnabled(i));
                actions[i]->setVisible(record.itemVisible(i));
            }
        }
    } else if (record.type == ctlRadioButtonList) {
        const QList<QRadioButton*> radios = widget->findChildren<QRadioButton*>();
        for (int i = 0; i < radios.size(); ++i) {
            radios[i]->setEnabled(record.itemEnabled(i));
            radios[i]->setVisible(record.itemVisible(i));
            if (i == record.value && !record.noSelection)
                radios[i]->setChecked(true);
        }
    }
}

void CustomControlsPanel::readBack(ControlRecord& record) const
{
    QWidget* widget = m_widgets.value(record.id);
    if (!widget)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        record.caption = edit->text();
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        record.value = check->isChecked() ? 1 : 0;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        record.noSelection = combo->currentIndex() < 0;
        if (!record.noSelection)
            record.value = combo->currentIndex();
    } else if (record.type == ctlRadioButtonList) {
        const QList<QRadioButton*> radios = widget->findChildren<QRadioButton*>();
        for (int i = 0; i < radios.size(); ++i) {
            if (radios[i]->isChecked()) {
                record.value = i;
                record.noSelection = false;
            }
        }
    }
}

} // namespace vantrel::dialogs
