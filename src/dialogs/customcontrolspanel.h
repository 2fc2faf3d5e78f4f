#pragma once

#include "dialogs/customcontrols.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace vantrel::dialogs {

class ShellFileDialog;

// The custom controls as widgets in a row below the open dialog's own
// controls; labels of the dialog's own buttons and fields change in place,
// and an open drop-down becomes a menu on the OK button. Events carry the
// caller's ControlID.
class CustomControlsPanel : public QWidget {
    Q_OBJECT
public:
    struct Events {
        std::function<void(int controlId, int subItem)> subItemClicked;
        std::function<void(int controlId)> buttonClicked;
        std::function<void(int controlId, int value)> checkChanged;
        std::function<void(int controlId)> menuShown;
        std::function<void()> customOk;            // the custom modes' own OK button
        std::function<void(int item)> dropDownChosen;
    };

    // Adds the records to `dialog`; `customMode` also shows the fixed records
    // of the custom modes.
    CustomControlsPanel(ShellFileDialog& dialog, CustomControls& controls, bool customMode, Events events);

    // Shows a record's state in its widget, or reads the widget's state back.
    void sync(const ControlRecord& record);
    void readBack(ControlRecord& record) const;

private:
    QWidget* build(ControlRecord& record);
    ShellFileDialog& m_dialog;
    Events m_events;
    QHash<qint32, QWidget*> m_widgets;
};

} // namespace vantrel::dialogs
