#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vantrel::controls {

// Tells whether the pointer has left a control, for the controls that find
// it out by polling. Either sign counts: Qt has sent the control a leave
// event since the pointer was last over it (which also comes where the
// pointer position is not followed outside the program's windows, as on
// Wayland), or the widget under the pointer's position is another one (a
// window in front of the control, or a drag out of it with a mouse button
// held, when Qt sends no leave until the release).
class PointerWatch final : public QObject {
public:
    explicit PointerWatch(QWidget& control);

    bool hasLeft() const;

    // Whether the pointer's position is over the control; by default the
    // widget under the pointer is the control itself.
    void setPositionProbe(std::function<bool()> probe) { m_overAtPosition = std::move(probe); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_control;
    std::function<bool()> m_overAtPosition;
    bool m_leaveSeen = false;
};

} // namespace vantrel::controls
