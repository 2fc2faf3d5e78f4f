/*
 * Watches a control's enter, leave and move events through an event filter and keeps the latest
 * sign in one flag, which hasLeft() joins with a probe of the pointer's position at the moment of
 * asking.
 */
#include "controls/pointerwatch.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vantrel::controls {

PointerWatch::PointerWatch(QWidget& control)
    : m_control(control),
      m_overAtPosition([&control] { return QApplication::widgetAt(QCursor::pos()) == &control; })
{
    control.installEventFilter(this);
}

bool PointerWatch::hasLeft() const
{
    return m_leaveSeen || !m_overAtPosition();
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_leaveSeen = false;
        break;
    case QEvent::Leave:
        m_leaveSeen = true;
        break;
    case QEvent::MouseMove:
        // A move inside shows the pointer back, whether or not an enter came first.
        if (m_control.rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            m_leaveSeen = false;
        break;
    default:
        break;
    }
    // The base filter returns false, so the control still gets the events watched here.
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel::controls
