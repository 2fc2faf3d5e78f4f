// cellgrid_header.cpp — the caption bar and the column headers: layout of
// LeftPx, the face of each look, sort triangles and headings.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "platform/canvas.h"
#include "platform/units.h"

#include <QFontMetrics>

namespace vantrel::controls::grid {

using platform::Canvas;
using platform::fromLTRB;
namespace dt = platform::dt;

void CellGridPrivate::drawCaption(Canvas& canvas)
{
    if (caption.isEmpty())
        return;
    canvas.setFont(fontHeader);
    canvas.setTextColor(ole(foreColorHdr));
    // Twips are turned into pixels here. The bar runs over the row number gutter as well as the
    // visible columns.
    const int right = platform::roundPx(visibleWidthTwips() / double(platform::TwipsPerPixel))
                      + 1 + rowNumberWidth;
    QRect c = fromLTRB(-1, 0, right, captionHeight);
    drawFace(canvas, FaceKind::Caption, themeStyle, c, 1, gradient(), q);
    QRect text = fromLTRB(c.left() + 15, captionHeight / 8, c.left() + c.width() - 15, captionHeight);
    paintText(canvas, caption, text, unsigned(captionAlignment));
    canvas.setFont(font);
}

// Layout and painting share one pass: LeftPx of a drawn column is the sum of the drawn widths
// before it, without the row number gutter. With a gutter of 30 and widths of 100 and 50, the
// columns get 0 and 100 and the result is 180. Columns that columnDrawn refuses keep their old
// LeftPx.
int CellGridPrivate::drawHeaders(Canvas& canvas, bool singleLine)
{
    if (cols() == 0)
        return 0;
    // The headers are about to be painted in state 1, so none is hot any more.
    hotCol = -1;
    if (showRowNumbers)
        drawHeader(canvas, -1, 1, false, true);
    int x = 0;
    for (int j = 0; j < cols(); ++j) {
        if (!columnDrawn(j))
            continue;
        const int c = model.ColOrder(j);
        // Must come before drawHeader, which takes its place from LeftPx.
        model.setColLeftPx(c, x);
        drawHeader(canvas, j, 1, singleLine, false);
        x += model.column(c).WidthPx;
    }
    return rowNumberWidth + x;
}

// col is a display position, and -1 is accepted only for the corner. State 2 lifts the heading by
// one pixel and state 3 lowers it by one.
void CellGridPrivate::drawHeader(Canvas& canvas, int col, int state, bool singleLine, bool corner)
{
    if (!columnHeaders || (col < 0 && !corner))
        return;
    canvas.setFont(fontHeader);
    if (col >= 0 && (col == swapCol || col == dragCol))
        state = 3;
    // Comes after the drag test, so a header that offers no sort, swap or drag stays in state 1.
    if (!allowColumnSort && !allowColumnSwap && !allowColumnDrag)
        state = 1;
    canvas.setTextColor(ole(foreColorHdr));
    if (corner) {
        QRect h = fromLTRB(-1, captionHeight, rowNumberWidth, headerBottom);
        drawFace(canvas, FaceKind::Header, themeStyle, h, 1, gradient(), q);
        return;
    }
    const int index = model.ColOrder(col);
    const ColumnRecord& c = model.column(index);
    const int x0 = c.LeftPx, w = c.WidthPx;
    // Starts one pixel early to overlap the border of its neighbour: LeftPx 100, width 50 and a
    // gutter of 30 give 129 to 180.
    QRect h = fromLTRB(x0 + rowNumberWidth - 1, captionHeight, x0 + w + rowNumberWidth, headerBottom);
    canvas.setClipRect(fromLTRB(h.left(), h.top(), h.left() + h.width(), h.top() + h.height()));
    drawFace(canvas, FaceKind::Header, themeStyle, h, state, gradient(), q);
    QRect qr;
    // The first sort column gets the larger arrow. Either arrow costs the heading 13 pixels on the
    // right instead of 6.
    if (w > 8 && index == model.SortCol1()) {
        drawSortArrow(canvas, x0 + w + rowNumberWidth - 12, captionHeight + 6, 9, 5, c.SortType);
        qr = fromLTRB(x0 + 3, captionHeight, x0 + w - 13, headerBottom);
    } else if (w > 8 && index == model.SortCol2()) {
        drawSortArrow(canvas, x0 + w + rowNumberWidth - 12, captionHeight + 6, 6, 3, c.SortType);
        qr = fromLTRB(x0 + 3, captionHeight, x0 + w - 13, headerBottom);
    } else {
        qr = fromLTRB(x0 + 3, captionHeight, x0 + w - 6, headerBottom);
    }
    // Only here is the gutter added to the text box: with the numbers above and no arrow, 103 to
    // 144 becomes 135 to 174.
    qr = fromLTRB(qr.left() + 2 + rowNumberWidth, qr.top(), qr.left() + qr.width() + rowNumberWidth, qr.top() + qr.height());
    if (state == 2)
        qr.setTop(qr.top() - 1);
    else if (state == 3)
        qr.setTop(qr.top() + 1);
    QString text;
    unsigned flags;
    if (columnHeaderLines > 1 && !singleLine) {
        const QFontMetrics fm(fontHeader);
        text = textWrap(c.Heading, qr.width(), columnHeaderLines, fm);
        const int lines = int(text.count(QLatin1String("\r\n"))) + 1;
        const int th = fm.height() * lines;
        // Centres the wrapped block: a bar 40 high with two lines of 15 moves the top down by 5.
        qr.setTop(qr.top() + platform::roundPx(((headerBottom - captionHeight) - th) / 2.0));
        flags = unsigned(c.Alignment) | dt::WordBreak | dt::WordEllipsis;
    } else {
        text = c.Heading;
        flags = unsigned(c.Alignment) | dt::SingleLine;
    }
    paintText(canvas, text, qr, flags);
    canvas.clearClip();
    canvas.setFont(font);
}

// Paints into the back buffer alone and then asks for an update. drawHeaders resets hotCol, so a
// caller that tracks the hot header must set it after this call.
void CellGridPrivate::redrawHeaders(int hot, int hotState)
{
    if (buffer.isNull() || inPaint)
        return;
    Canvas canvas(&buffer);
    canvas.setFont(font);
    const int dragged = swapCol >= 0 ? swapCol : dragCol;
    drawHeaders(canvas, dragged >= 0);
    // Has to follow drawHeaders, which would paint this header over in state 1.
    if (hot >= 0 && hot < cols())
        drawHeader(canvas, hot, hotState, false, false);
    if (dragged >= 0 && dragged < cols()) {
        // The dragged header follows the pointer, drawn pressed over the others.
        const int index = model.ColOrder(dragged);
        const int left = model.ColLeftPx(index);
        // LeftPx carries the drag offset for this one drawing and is then put back, so the layout
        // stays as drawHeaders made it.
        model.setColLeftPx(index, left + dragOffset);
        drawHeader(canvas, dragged, 3, true, false);
        model.setColLeftPx(index, left);
    }
    q->update();
}

} // namespace vantrel::controls::grid
