#include "controls/grid/cellgridtooltip.h"

#include "controls/grid/gridpaint.h"
#include "platform/canvas.h"
#include "platform/olecolor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vantrel::controls::grid {

CellGridToolTip::CellGridToolTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CellGridToolTip::showText(const QString& text, const QRect& globalRect, unsigned flags, const QFont& font)
{
    m_text = text;
    m_flags = flags;
    setFont(font);
    setGeometry(globalRect);
    show();
    raise();
    update();
}

bool CellGridToolTip::event(QEvent* event)
{
    QWidget* grid = parentWidget();
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent handed(mouse->type(), grid->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                           mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(grid, &handed);
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent handed(grid->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted());
        QCoreApplication::sendEvent(grid, &handed);
        return true;
    }
    case QEvent::Leave:
        // Off the tooltip and off the grid too: the pointer has left the grid.
        if (!grid->rect().contains(grid->mapFromGlobal(QCursor::pos()))) {
            QEvent left(QEvent::Leave);
            QCoreApplication::sendEvent(grid, &left);
        }
        return true;
    default:
        return QWidget::event(event);
    }
}

void CellGridToolTip::paintEvent(QPaintEvent*)
{
    platform::Canvas canvas(this);
    const QRect all = rect();
    canvas.fillRect(all, platform::toQColor(platform::classicColor(platform::vbInfoBackground)));
    canvas.frameRect(all, QColor(0, 0, 0));
    canvas.setFont(font());
    canvas.setTextColor(QColor(0, 0, 0));
    QRect textRect = platform::fromLTRB(3, 0, all.width() - 6, all.height());
    paintText(canvas, m_text, textRect, m_flags, 0);
}

} // namespace vantrel::controls::grid
