// cellgrid_layout.cpp — [Metrics] CalcMetrics, HeaderHeight  [Geometry]
// RowsPerPage, RowTop, ColExtent, visible size  [Sizes] RowAutoHeight,
// AutoSizeColumn, ColForceFit  [Redraw] Redraw, RequestRedraw, Refresh.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "controls/grid/cellgridimagelist.h"
#include "platform/canvas.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace vantrel::controls::grid {

using platform::fromLTRB;
using platform::roundHalfEven;

namespace {
constexpr int TwipsPerPixel = platform::TwipsPerPixel;
} // namespace

// ---- Surface --------------------------------------------------------------------

static int borderWidth(const CellGridPrivate& d)
{
    // Only border style 1 draws an edge: two pixels when appearance is 1, one pixel otherwise.
    // surfaceOrigin, surface and layoutChildren share this width, so the inner area has the same
    // limits in all three.
    if (d.borderStyle != 1)
        return 0;
    return d.appearance == 1 ? 2 : 1;
}

QPoint CellGrid::surfaceOrigin() const
{
    const int b = borderWidth(*d);
    return {b, b};
}

QSize CellGridPrivate::surface() const
{
    // bars[1] is the vertical bar and takes width; bars[0] is the horizontal one and takes height.
    // A grid smaller than its border and bars gives 0 here, not a negative size.
    const int b = borderWidth(*this);
    const int extent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    const int w = q->width() - 2 * b - (bars[1].shown() ? extent : 0);
    const int h = q->height() - 2 * b - (bars[0].shown() ? extent : 0);
    return {std::max(0, w), std::max(0, h)};
}

QSize CellGrid::surfaceSize() const { return d->surface(); }

QSize CellGridPrivate::bufferSize() const
{
    // An empty surface still yields one pixel, because a QImage without pixels is null and
    // QPainter cannot paint on it.
    const QSize s = surface();
    return s.isEmpty() ? QSize(1, 1) : s;
}

void CellGridPrivate::layoutChildren()
{
    const int b = borderWidth(*this);
    const int extent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    const QSize s = surface();
    hBar->setGeometry(b, b + s.height(), s.width(), extent);
    vBar->setGeometry(b + s.width(), b, extent, s.height());
    // The buffer has as many pixels as the screen shows there, so that text
    // and lines stay sharp on a screen of more than one pixel per unit.
    const qreal ratio = q->devicePixelRatioF();
    const QSize pixels = bufferSize() * ratio;
    if (buffer.size() != pixels || buffer.devicePixelRatio() != ratio) {
        QImage resized(pixels, QImage::Format_RGB32);
        // The ratio must be set before the painter opens, since it makes the painter count in
        // widget units: at ratio 2 a surface of 300 by 200 is backed by 600 by 400 pixels. The old
        // picture is copied in, so the grid keeps its content until the next drawGrid.
        resized.setDevicePixelRatio(ratio);
        resized.fill(ole(backColorBkg));
        if (!buffer.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, buffer);
        }
        buffer = resized;
    }
}

int CellGridPrivate::measureTextWidth(const QString& text, const QFont& f) const
{
    return QFontMetrics(f).horizontalAdvance(text);
}

// ---- Metrics --------------------------------------------------------------------

int CellGridPrivate::headerHeight() const
{
    if (!columnHeaders)
        return captionHeight;
    // With a text height of 15 and one header line, the small form gives 15 / 3 + 15 = 20 pixels
    // and the normal form 15 + 15 = 30, each plus the caption.
    const int h = QFontMetrics(fontHeader).height();
    if (columnHeaderSmall)
        return platform::roundPx(h * columnHeaderLines / 3.0 + h) + captionHeight;
    return h + h * columnHeaderLines + captionHeight;
}

void CellGridPrivate::calcMetrics()
{
    headerTextHeight = QFontMetrics(fontHeader).height();
    // captionHeight has to be known before headerHeight runs, because both branches there add it.
    captionHeight = caption.isEmpty() ? 0 : platform::roundPx(headerTextHeight * 1.5);
    headerBottom = headerHeight();
    baseRowHeight = CellGridModel::ScaleToPixels(minRowHeight, model.ScaleUnits(), true);
    // A row is at least as high as the header text. With a text height of 15, a smaller minimum
    // and an offset of 1, the base becomes 15 + 2 + 2 = 19. The model receives the result so that
    // its row heights follow the same base.
    if (baseRowHeight < headerTextHeight)
        baseRowHeight = headerTextHeight;
    baseRowHeight += 2 * minVerticalOffset + 2;
    model.setBaseRowHeight(baseRowHeight);
    // NOTE: the check-box side follows the row height just computed, so it is
    // never the negative value a first computation from a zero height gave.
    checkBoxSize = baseRowHeight > 16 ? 16 : baseRowHeight - 4;
    rowAreaWidth = model.RowCheckBoxes() ? checkBoxSize + 2 : 3;
    // Row images begin where the check box area ends, so this position is stored before the area
    // is widened for them.
    rowImageX = rowAreaWidth;
    hasImageList = imageList != nullptr;
    if (hasImageList) {
        imageWidth = imageList->imageSize().width();
        imageHeight = imageList->imageSize().height();
        // One row with an image is enough to widen the area, and only once, so that the cell text
        // starts at the same x in all rows.
        for (int r = 0; r <= model.LastRow(); ++r) {
            if (model.rowImageIndex(r) != 0) {
                rowAreaWidth += imageWidth + 2;
                break;
            }
        }
    } else {
        imageWidth = imageHeight = 0;
    }
    ellipsisFlag = displayEllipsis ? platform::dt::WordEllipsis : 0;
}

int CellGrid::HeaderBottom() const { return d->headerBottom; }
int CellGrid::BaseRowHeight() const { return d->baseRowHeight; }
int CellGrid::CheckBoxSize() const { return d->checkBoxSize; }
int CellGrid::RowNumberWidth() const { return d->rowNumberWidth; }

// ---- Geometry -------------------------------------------------------------------

int CellGridPrivate::rowsPerPage() const
{
    // Until calcMetrics has run there may be no row height to divide by.
    if (baseRowHeight <= 0)
        return 0;
    const int h = surface().height() - headerBottom - (borderStyle == 1 ? 4 : 0);
    return platform::roundPx(static_cast<double>(h) / baseRowHeight);
}

int CellGridPrivate::rowTop(int row, int fromRow)
{
    // A start of -1 means the row at the top of the view, taken from the vertical bar. Rows above
    // the start give -1, hidden rows add no height, and a row past the last gives the bottom edge
    // of the last one.
    if (fromRow == -1)
        fromRow = sbValue(1);
    if (row < fromRow)
        return -1;
    int y = headerBottom;
    for (int r = fromRow; r < row && r <= model.LastRow(); ++r)
        if (model.RowVisible(r))
            y += model.rowHeightPx(r);
    return y;
}

int CellGrid::RowTop(int row, int fromRow) { return d->rowTop(row, fromRow); }

QRect CellGridPrivate::colExtent(int pos)
{
    // A column out of view gets an extent without width just left of the first column, so callers
    // must not read it as a real position.
    if (pos < 0 || pos >= cols() || !columnInView(pos))
        return fromLTRB(rowNumberWidth - 1, 0, rowNumberWidth - 1, 0);
    int x = rowNumberWidth;
    for (int j = 0; j < pos; ++j)
        if (columnDrawn(j))
            x += colAt(j).WidthPx;
    const int w = colAt(pos).WidthPx;
    // The first column shares its width with the check box and row image area. With row numbers of
    // 20, an area of 18 and a column of 100, the text runs from 38 to 120; the right edge stays
    // where it would be without the area.
    if (pos == 0 && rowAreaWidth > 3) {
        const int left = rowNumberWidth + rowAreaWidth;
        return fromLTRB(left, 0, left + w - rowAreaWidth, 0);
    }
    return fromLTRB(x, 0, x + w, 0);
}

QRect CellGrid::ColExtent(int pos) { return d->colExtent(pos); }

int CellGridPrivate::visibleHeightTwips()
{
    // While drawing is off the bars may not match the content yet, and whether they are shown
    // decides the size returned here.
    if (!drawEnabled)
        scrollBarsUpdate();
    const int border = borderStyle == 1 ? 4 * TwipsPerPixel : 0;
    const int extent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    return q->height() * TwipsPerPixel - border - (bars[0].shown() ? extent * TwipsPerPixel : 0);
}

int CellGridPrivate::visibleWidthTwips()
{
    if (!drawEnabled)
        scrollBarsUpdate();
    const int border = borderStyle == 1 ? 4 * TwipsPerPixel : 0;
    const int extent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    const int w = q->width() * TwipsPerPixel - border - (bars[1].shown() ? extent * TwipsPerPixel : 0);
    return w - TwipsPerPixel - rowNumberWidth * TwipsPerPixel;
}

int CellGrid::VisibleHeight() { return d->visibleHeightTwips(); }
int CellGrid::VisibleWidth() { return d->visibleWidthTwips(); }

// ---- Automatic sizes ------------------------------------------------------------

void CellGridPrivate::rowAutoHeight(int row)
{
    if (!allowWordWrap || row < 0 || row > model.LastRow())
        return;
    int m = 0;
    for (int c = 0; c < cols(); ++c) {
        const QString text = model.cellTextView(row, c).toString();
        const int w = model.column(c).WidthPx;
        const QFontMetrics fm(font);
        int bottom;
        if (model.cellFlags(row, c) & CellFlagWordWrap) {
            // Line ends are reduced to a single newline so that a carriage return is not measured
            // as part of the text. The width is kept at 1 or more for columns narrower than the
            // padding.
            const QString shown = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
            bottom = 2 + fm.boundingRect(QRect(0, 0, std::max(1, w - 5), 0), Qt::TextWordWrap, shown).height();
        } else {
            bottom = text.isEmpty() ? 0 : fm.height();
        }
        m = std::max(m, bottom);
    }
    // This undoes the padding of calcMetrics to get the height of one line. With 15 for a line and
    // a maxLineCount of 3, a measured 70 is cut to 45 and an empty row is raised to 15; a
    // maxLineCount of 0 sets no limit.
    const int b = baseRowHeight - 2 * minVerticalOffset - 2;
    if (m < b)
        m = b;
    else if (maxLineCount > 0 && m > maxLineCount * b)
        m = maxLineCount * b;
    model.setRowHeightPx(row, 2 * minVerticalOffset + m);
}

void CellGridPrivate::autoSizeColumn(int col)
{
    if (col < 0 || col >= cols())
        return;
    const int type = model.ColType(col);
    // Check boxes have a fixed size, so such a column gets a fixed width without a look at its
    // rows.
    if (type == ColTypeBoolean) {
        model.setColWidth(col, 480);
        return;
    }
    if (type == ColTypeProgress || type == ColTypeButton || !hasRows())
        return;
    int w = 0;
    if (model.TotalsLineShow() && type == ColTypeNumber)
        w = measureTextWidth(model.TotalsText(col), font);
    const QString format = model.ColFormat(col);
    // Cells that look alike share a format entry and flag bits: the metrics
    // are made again only when those change from one row to the next.
    int lastFormat = -2;
    // The index starts at -2 to differ from that of the first row, which then builds its metrics
    // from its own cell font.
    std::uint16_t lastStyle = 0;
    QFontMetrics fm(font);
    for (int r = 0; r <= model.LastRow(); ++r) {
        const int formatIndex = model.FormatIndex(r, col);
        const std::uint16_t style = model.cellFlags(r, col) & (CellFlagBold | CellFlagItalic | CellFlagUnderline);
        if (formatIndex != lastFormat || style != lastStyle) {
            lastFormat = formatIndex;
            lastStyle = style;
            fm = QFontMetrics(cellFont(r, col, false));
        }
        const QStringView text = model.cellTextView(r, col);
        // fromRawData wraps the model's characters without copying them, so the string must not
        // outlive this expression. A column with a format is measured by the formatted text, which
        // can be longer than the stored one.
        int width = format.isEmpty() ? fm.horizontalAdvance(QString::fromRawData(text.data(), text.size()))
                                     : fm.horizontalAdvance(formatted(text.toString(), format));
        // The first column shows the image of its row, the others the image of the cell, so each
        // needs its own test.
        if ((col == 0 && model.rowImageIndex(r) != 0) || (col != 0 && model.cellFormat(r, col).ImageIndex != 0))
            width += imageWidth;
        w = std::max(w, width);
    }
    model.setColWidthPx(col, w + TwipsPerPixel);
}

void CellGrid::ColWidthAutoSize(int vCol)
{
    if (vCol == -1) {
        for (int c = 0; c < d->cols(); ++c)
            d->autoSizeColumn(c);
    } else {
        d->autoSizeColumn(vCol);
    }
    d->scrollBarsUpdate();
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::ColForceFit()
{
    // Drawing is held off while the widths change, which also makes visibleWidthTwips bring the
    // scroll bars up to date first.
    d->redrawEnable(false);
    int total = 0;
    for (int c = 0; c < d->cols(); ++c)
        if (d->model.ColVisible(c))
            total = platform::roundPx(d->model.ColWidth(c) + total);
    // visibleWidthTwips subtracts the row number column, so it needs a width before the ratio is
    // taken; otherwise the columns would be stretched over the space for the numbers.
    if (d->showRowNumbers && d->rowNumberWidth == 0)
        d->rowNumberWidth = 19;
    if (total != 0) {
        // Visible columns of 2000 and 4000 twips in a view of 9000 give a ratio of 1.5 and become
        // 3000 and 6000. Hidden columns are scaled too, though they do not count in the total.
        const double ratio = static_cast<double>(d->visibleWidthTwips()) / total;
        for (int c = 0; c < d->cols(); ++c)
            d->model.setColWidth(c, static_cast<float>(d->model.ColWidth(c) * ratio));
    }
    // If Redraw is off no refresh follows here, and this flag makes setRedraw(true) catch up
    // later.
    d->layoutDirty = true;
    d->redrawEnable(true);
    if (d->redraw)
        d->refresh();
}

// ---- Redraw -----------------------------------------------------------------------

bool CellGrid::Redraw() const { return d->redraw; }

void CellGrid::setRedraw(bool value)
{
    d->drawEnabled = value;
    d->redraw = value;
    d->notice("Redraw");
    if (value) {
        if (d->scrollDirty)
            d->scrollBarsUpdate();
        if (d->layoutDirty) {
            d->calcMetrics();
            d->drawGrid(d->drawEnabled, false);
        }
    } else {
        // From here on the flags record only what is requested while drawing is off, and
        // setRedraw(true) does just that work.
        d->scrollDirty = false;
        d->layoutDirty = false;
    }
    // The horizontal bar must not stand on a frozen column: with freezeAtCol at 1 its value is
    // raised to at least 2.
    if (d->sbValue(0) < d->freezeAtCol + 1)
        d->sbSetValue(0, d->freezeAtCol + 1);
}

void CellGridPrivate::requestRedraw()
{
    if (drawEnabled) {
        refresh();
    } else {
        layoutDirty = true;
        scrollDirty = true;
    }
}

void CellGridPrivate::redrawEnable(bool flag)
{
    // Internal code uses this for a short pause. Switching back on returns to the Redraw setting,
    // so it cannot start drawing that the user of the grid has turned off.
    drawEnabled = flag ? redraw : false;
}

void CellGridPrivate::refresh()
{
    // The order matters: the scroll bars depend on the header and row heights from calcMetrics,
    // and the drawing depends on both.
    calcMetrics();
    scrollBarsUpdate();
    drawGrid(drawEnabled, false);
}

void CellGrid::Refresh() { d->refresh(); }

} // namespace vantrel::controls::grid
