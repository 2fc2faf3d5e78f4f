/*
 * Shows a short text in a popup laid over a given screen rectangle. showText stores the text,
 * flags and font before it shows the window, and paintEvent draws from that stored state alone.
 */
#include "controls/grid/cellgridtooltip.h"

#include "controls/grid/gridpaint.h"
#include "platform/canvas.h"
#include "platform/olecolor.h"

#include <QPainter>

namespace vantrel::controls::grid {

CellGridToolTip::CellGridToolTip(QWidget* owner)
    : PassThroughPopup(owner)
{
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

void CellGridToolTip::paintEvent(QPaintEvent*)
{
    platform::Canvas canvas(this);
    const QRect all = rect();
    canvas.fillRect(all, platform::toQColor(platform::classicColor(platform::vbInfoBackground)));
    // The frame must follow the fill, which covers the whole rectangle and would paint over it.
    canvas.frameRect(all, QColor(0, 0, 0));
    canvas.setFont(font());
    canvas.setTextColor(QColor(0, 0, 0));
    QRect textRect = platform::fromLTRB(3, 0, all.width() - 6, all.height());
    paintText(canvas, m_text, textRect, m_flags, 0);
}

} // namespace vantrel::controls::grid
