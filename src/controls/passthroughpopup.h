#pragma once

#include <QWidget>

namespace vantrel::controls {

// A frameless tool-tip window that a control shows over itself, where the
// pointer is (a cell's or a row's whole text), and that never takes the
// focus. Some window systems (X11) give such a window the pointer whatever it
// asks, so that the control is left the moment the box shows: what the
// pointer does on the box therefore goes on to the control, as if the box
// were not there, and leaving the box for a place off the control is leaving
// the control. The control asks holdsPointer() before it takes a leave as one.
class PassThroughPopup : public QWidget {
    Q_OBJECT
public:
    explicit PassThroughPopup(QWidget* owner);

    // True while the box shows and the pointer is on it: a leave that the
    // control is sent then only means that the pointer went onto the box.
    bool holdsPointer() const;

protected:
    bool event(QEvent* event) override;
};

} // namespace vantrel::controls
