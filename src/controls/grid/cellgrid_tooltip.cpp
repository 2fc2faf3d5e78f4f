// cellgrid_tooltip.cpp — the cell tooltip: a 1500 ms wait when the pointer
// enters a cell, then the whole text over the cell when it does not fit.
// The wait belongs to the first cell: moving on does not restart it, and the
// tooltip shows for the cell under the pointer when it ends.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "controls/grid/cellgridtooltip.h"
#include "platform/canvas.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScreen>

#include <cmath>

namespace vantrel::controls::grid {

using platform::fromLTRB;
namespace dt = platform::dt;

void CellGridPrivate::hideToolTip()
{
    toolTip->hide();
}

void CellGridPrivate::toolTipWait(int row, int col)
{
    if (!autoToolTips || toolTipWaiting || row < 0 || col < 0 || col >= cols() || row > model.LastRow()
        || editPending)
        return;
    const int index = model.ColOrder(col);
    if (model.ColType(index) == ColTypeBoolean || model.cellTextView(row, index).isEmpty())
        return;
    toolTipWaiting = true;
    toolTipAbort = false;
    toolTipTimer.start();
}

void CellGridPrivate::toolTipShow(int row, int col)
{
    if (row == -1)
        return;
    hideToolTip();
    if (editPending || row < 0 || col < 0 || col >= cols() || row > model.LastRow())
        return;
    const int index = model.ColOrder(col);
    const ColumnRecord& column = model.column(index);
    if (column.ColType == ColTypeBoolean || model.cellTextView(row, index).isEmpty())
        return;
    QFont f = cellFont(row, index, false);
    f.setUnderline(false);
    const QFontMetrics fm(f);
    const QString text = column.Format.isEmpty() ? model.cellTextView(row, index).toString()
                                                 : formatted(model.cellTextView(row, index).toString(), column.Format);
    const QString shown = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    int pad = platform::roundPx(fm.horizontalAdvance(QStringLiteral("ABCDWXYZ")) / 14.0);
    const int vpad = 2 * minVerticalOffset + 2;
    const int h = model.rowHeightPx(row);
    // The width in whole pixels, rounded up: measured with word breaks in a box
    // narrower than the text's exact width, the last word would go to a line
    // of its own, which a one-line tooltip never shows.
    int w = int(std::ceil(QFontMetricsF(f).horizontalAdvance(shown)));
    int room = column.WidthPx - (col == 0 && rowAreaWidth > 3 ? rowAreaWidth : 0);
    w = std::max(w, room);
    room -= pad;
    if (model.cellFormat(row, index).ImageIndex != 0)
        room -= imageWidth;
    const std::uint16_t flags = model.cellFlags(row, index);
    bool fits;
    if ((flags & CellFlagWordWrap) && allowWordWrap) {
        room -= 2;
        const QRect m = fm.boundingRect(QRect(0, 0, column.WidthPx, 0), Qt::TextWordWrap, shown);
        fits = !(h < m.height() + vpad || room < m.width() + pad);
    } else {
        fits = room >= fm.horizontalAdvance(shown) + pad;
    }
    if (fits)
        return;
    pad *= 2;
    QRect measured = fm.boundingRect(QRect(0, 0, w, 0), Qt::TextWordWrap, shown);
    const QRect extent = colExtent(col);
    const int top = rowTop(row, -1);
    const QPoint origin = q->mapToGlobal(q->surfaceOrigin());
    const QScreen* screen = q->screen();
    const int screenRight = screen ? screen->geometry().right() + 1 : origin.x() + extent.left() + w + pad;
    bool cut = false;
    if (screenRight - (origin.x() + extent.left()) < w) {
        w = screenRight - (origin.x() + extent.left()) - pad;
        measured = fm.boundingRect(QRect(0, 0, std::max(1, w), 0), Qt::TextWordWrap, shown);
        cut = true;
    }
    const int right = measured.width() + pad + 3;
    const int bottom = measured.height() < h ? h : measured.height() + vpad;
    const QRect global(origin.x() + extent.left() + (col == 0 ? 2 : -1), origin.y() + top - 1, right + 1, bottom + 1);
    const unsigned drawFlags = (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || cut)
                                   ? dt::WordBreak
                                   : unsigned(model.cellAlignment(row, index)) | dt::WordBreak | dt::SingleLine;
    toolTip->showText(text, global, drawFlags, f);
}

} // namespace vantrel::controls::grid
