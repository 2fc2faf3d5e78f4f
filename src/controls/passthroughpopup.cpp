/*
 * Hands the mouse and wheel input that reaches a box floating over its owner on to that owner, as
 * copies with positions in the owner's coordinates. event() then reports them as handled, so the
 * box acts on none of them; a leave is passed on just when the pointer is off the owner too.
 */
#include "controls/passthroughpopup.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vantrel::controls {

PassThroughPopup::PassThroughPopup(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

bool PassThroughPopup::holdsPointer() const
{
    return isVisible() && geometry().contains(QCursor::pos());
}

bool PassThroughPopup::event(QEvent* event)
{
    // The pointer cases below call on the owner, so the box must have one.
    QWidget* owner = parentWidget();
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the local position changes: on a box whose left edge is 20 pixels right of the
        // owner's, x 5 becomes 25.
        QMouseEvent handed(mouse->type(), owner->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                           mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(owner, &handed);
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent handed(owner->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted());
        QCoreApplication::sendEvent(owner, &handed);
        return true;
    }
    case QEvent::Leave:
        if (!owner->rect().contains(owner->mapFromGlobal(QCursor::pos()))) {
            QEvent left(QEvent::Leave);
            QCoreApplication::sendEvent(owner, &left);
        }
        return true;
    default:
        return QWidget::event(event);
    }
}

} // namespace vantrel::controls
