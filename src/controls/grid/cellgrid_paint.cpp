// cellgrid_paint.cpp — DrawGrid: [Entry] guard and preparation  [Rows] row
// numbers, backgrounds, selection  [Cells] check boxes, buttons, progress
// bars, text  [Closing] totals line, vertical lines, focus rectangle
// [Scrolled] a vertical scroll moves the picture and paints the rows it uncovers.
// NOTE: everything goes into the back buffer; paintEvent only copies it, so
// the positions written here (RowFirstVisible, LeftPx, ...) are fresh when
// DrawGrid returns.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "controls/grid/cellgridimagelist.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel::controls::grid {

using platform::Canvas;
using platform::fromLTRB;
namespace dt = platform::dt;

void CellGrid::DrawGrid(bool drawEnabled, bool hideFocusRect) { d->drawGrid(drawEnabled, hideFocusRect); }

void CellGridPrivate::paintText(Canvas& canvas, const QString& text, QRect& rect, unsigned flags) const
{
    grid::paintText(canvas, text, rect, flags, ellipsisFlag);
}

void CellGridPrivate::drawCheckBox(Canvas& canvas, QRect k, bool checked)
{
    const int side = std::min(k.width(), k.height());
    const QRect square(k.left() + (k.width() - side) / 2, k.top() + (k.height() - side) / 2, side, side);
    if (drawThemePart(canvas, ThemePart::CheckBox, checked ? 5 : 0, square, q))
        return;
    const int dd = (k.top() + 14 - (k.top() + k.height())) / 2;
    if (dd < 0)
        k = fromLTRB(k.left(), k.top() - dd, k.left() + k.width(), k.top() + k.height() + dd);
    drawFrameControl(canvas, k, dfcs::Flat | (checked ? dfcs::Checked : 0));
}

void CellGridPrivate::drawCellButton(Canvas& canvas, QRect& rect, int state)
{
    rect.setWidth(rect.width() + 1);
    rect.setHeight(rect.height() + 1);
    if (!drawThemePart(canvas, ThemePart::PushButton, state, rect, q))
        drawHeaderGradient(canvas, rect, state, gradient());
}

// A cell's picture, scaled to the cell keeping its proportions and placed by
// the column's image alignment.
bool CellGridPrivate::drawPicture(Canvas& canvas, int row, int col, int y, int h)
{
    const QVariant value = model.CellPictureGet(row, col);
    if (!value.isValid())
        return false;
    const QImage image = value.canConvert<platform::Picture>() ? value.value<platform::Picture>().image
                                                               : value.value<QImage>();
    if (image.isNull())
        return false;
    const ColumnRecord& column = model.column(col);
    const int cellWidth = column.WidthPx;
    QRect p = cellElementRect(column.Alignment, column.LeftPx, cellWidth, y, h, cellWidth, h, rowNumberWidth);
    const double ratio = double(image.height()) / image.width();
    double w = p.width(), ph = p.height();
    if (w <= 0 || ph <= 0)
        return true;
    if (ph / w > ratio)
        ph = ratio * w;
    else
        w = ph / ratio;
    int left = p.left();
    const int natural = image.width();
    const int align = column.ImageAlignment;
    if (align == 5 && natural < cellWidth)
        left += platform::roundPx(std::abs(cellWidth - w)) / 2 - 2;
    else if ((align == 2 || align == 6 || align == 10) && natural < cellWidth)
        left += cellWidth - natural - 5;
    canvas.drawImage(QRect(left, p.top(), platform::roundPx(w), platform::roundPx(ph)), image);
    return true;
}

// A cell image placed by the column's image alignment; the text makes room.
void CellGridPrivate::placeCellImage(Canvas& canvas, const ColumnRecord& column, int index, int y, int h, QRect& t,
                                     bool selected)
{
    const QRect e = cellElementRect(column.ImageAlignment, column.LeftPx, column.WidthPx, y, h, imageWidth,
                                    imageHeight, rowNumberWidth);
    int top = 0;
    const int right = t.left() + t.width();
    switch (column.ImageAlignment) {
    case 0: case 1: top = minVerticalOffset; t.setLeft(t.left() + imageWidth); break;
    case 2: top = minVerticalOffset; t.setRight(right - imageWidth - 1); break;
    case 4: top = (h - imageHeight) / 2; t.setLeft(t.left() + imageWidth); break;
    case 5: top = (h - imageHeight - minVerticalOffset) / 2; t.setRight(right + (right - imageWidth) / 2 - 1); break;
    case 6: top = (h - imageHeight) / 2; t.setRight(right - imageWidth - 1); break;
    case 8: case 9: top = h - imageHeight - minVerticalOffset; t.setLeft(t.left() + imageWidth); break;
    case 10: top = h - imageHeight - minVerticalOffset; t.setRight(right - imageWidth - 1); break;
    default: break;
    }
    if (e.left() >= 0)
        drawImage(canvas, index, e.left(), y + top, selected);
}

// An image of the image list; the selected look lays the selection colour
// over it.
void CellGridPrivate::drawImage(Canvas& canvas, int index, int x, int y, bool selected)
{
    if (!imageList)
        return;
    const QImage image = imageList->image(index);
    if (image.isNull())
        return;
    canvas.drawImage(QPoint(x, y), image);
    if (selected) {
        QColor tint = ole(backColorSel);
        tint.setAlpha(128);
        canvas.painter().fillRect(QRect(QPoint(x, y), image.size()), tint);
    }
}

void CellGridPrivate::drawGrid(bool enabled, bool hideFocusRect) { paintGrid(enabled, hideFocusRect, nullptr); }

int CellGridPrivate::rowNumberGutter(int lastInView) const
{
    if (!showRowNumbers)
        return 0;
    const int n = showRowNumbersVary ? lastInView + 1 : model.LastRow() + 1;
    return std::max(19, QFontMetrics(font).horizontalAdvance(QString::number(n)) + 5);
}

// band: the parts of the rows area to paint when a scroll has moved the rest
// of the picture into place; without it the whole surface is painted.
void CellGridPrivate::paintGrid(bool enabled, bool hideFocusRect, const QRegion* band)
{
    // 1. Entry.
    if (inPaint)
        return;
    inPaint = true;
    layoutDirty = !enabled;
    if (!enabled) {
        shown.valid = false;
        inPaint = false;
        return;
    }
    layoutChildren();

    // 2. Preparation.
    int firstCol = sbValue(0);
    if (firstCol < freezeAtCol) {
        firstCol = freezeAtCol + 1;
        sbSetValue(0, firstCol);
    }
    const Rgb gridRgb = oleColorToRGB(gridColor);
    Rgb gutter;
    if (themeStyle == 3 || themeStyle == 5)
        gutter = blendColors(themeFrom, themeTo, 128);
    else if (themeStyle == 6)
        gutter = colorShift(themeTo, 50);
    else
        gutter = oleColorToRGB(platform::vbButtonFace);
    const Rgb gutterLine = colorShift(gutter, -40);
    const int perPage = rowsPerPage();
    const QSize size = bufferSize();
    const int surfaceW = size.width(), surfaceH = size.height();
    if (!band)
        buffer.fill(ole(backColorBkg));
    Canvas canvas(&buffer);
    canvas.setFont(font);
    // Inside a band every drawing is clipped to it, so that what lies around
    // keeps the pixels the scroll moved there.
    const auto clip = [&](const QRect& r) {
        if (band)
            canvas.setClipRegion(*band & r);
        else
            canvas.setClipRect(r);
    };
    const auto unclip = [&] {
        if (band)
            canvas.setClipRegion(*band);
        else
            canvas.clearClip();
    };
    if (band) {
        unclip();
        for (const QRect& part : *band)
            canvas.fillRect(part, ole(backColorBkg));
    }
    const int lastRow = model.LastRow();

    // 3. Empty grid.
    if (lastRow == -1) {
        drawCaption(canvas);
        drawHeaders(canvas, false);
        shown.valid = false;
        inPaint = false;
        q->update();
        emit q->RequestRowData(-1);
        return;
    }

    // 4. Rows in view.
    int firstVisible = sbValue(1);
    int lastInView = std::min(firstVisible + perPage, lastRow);
    const int row = model.Row();
    if (tallRowMayScroll() && row > 0) {
        int units = firstVisible;
        const int available = platform::roundPx(visibleHeightTwips() / double(platform::TwipsPerPixel)) - headerBottom;
        int used = model.TotalsLineShow() ? baseRowHeight : 0;
        for (int r = firstVisible; r <= lastInView && r <= row; ++r) {
            if (!model.RowVisible(r))
                continue;
            units += platform::roundPx(double(model.rowHeightPx(r)) / baseRowHeight);
            used += model.rowHeightPx(r);
        }
        if (units > lastInView && used > available) {
            firstVisible += units - lastInView;
            if (firstVisible > row)
                firstVisible = row;
            sbSetValue(1, firstVisible);
            lastInView = firstVisible + perPage;
        }
        lastInView = std::min(lastInView, lastRow);
    }

    // 5. Gutter width.
    rowNumberWidth = rowNumberGutter(lastInView);

    // 6. Caption and headers; a vertical scroll leaves them as they are.
    if (!band) {
        drawCaption(canvas);
        shown.rightEdge = drawHeaders(canvas, false);
        canvas.setFont(font);
    }
    const int rightEdge = shown.rightEdge;

    // 7. Parity of the first drawn row.
    const int firstDrawn = nextVisibleRow(firstVisible);
    bool parity = (firstDrawn % 2) == 1;

    // 8. Rows.
    const bool multi = model.MultiSelect() > 0;
    const Rgb backRgb = oleColorToRGB(backColor);
    QFont currentFont = font;
    // Whether the pixel rows from top to bottom (exclusive) meet the band.
    const auto meetsBand = [&](int top, int bottom) {
        return !band || band->intersects(QRect(0, top, surfaceW, bottom - top));
    };
    const int reach = rowReach();
    const auto drawRow = [&](int r, int y, int h, bool rowParity) {
        const bool groupHeader = model.RowGroupHeader(r) != 0;
        const std::uint16_t rowFlags = model.rowFlags(r);
        const bool selected = (rowFlags & RowFlagSelected) && (multi || focusRowHighlight);
        const Rgb normal = (backColorEvenRowsEnabled && !rowParity) ? oleColorToRGB(backColorEvenRows) : backRgb;
        if (showRowNumbers) {
            drawRect(canvas, fromLTRB(0, y, rowNumberWidth, y + h), gutter, true);
            canvas.setTextColor(ole(foreColorHdr));
            QRect t = fromLTRB(0, y, rowNumberWidth - 3, y + h);
            paintText(canvas, QString::number(r + 1), t, dt::Center | dt::VCenter | dt::SingleLine);
        }
        if (selected) {
            int selLeft = rowNumberWidth - 1;
            if (firstCol == 0 && cols() > 0) {
                const int areaRight = rowNumberWidth + std::min(model.column(0).WidthPx, rowAreaWidth);
                drawRect(canvas, fromLTRB(rowNumberWidth, y + 1, areaRight, y + h + 1), normal, true);
                selLeft = areaRight - 1;
            }
            const QRect s = fromLTRB(selLeft, y + 1, rightEdge, y + h + 1);
            Rgb selColour = oleColorToRGB(backColorSel);
            if (alphaBlendSelection && cols() > 0) {
                const platform::OleColor c = model.cellFormat(r, 0).BackColor;
                selColour = c == backColor ? blendColors(oleColorToRGB(backColorSel), backRgb, 150)
                                           : blendColors(oleColorToRGB(c), backRgb, 150);
            }
            if (focusRowHighlightStyle == 0)
                drawRect(canvas, s, selColour, true);
            else if (focusRowHighlightStyle == 1)
                drawGradient(canvas, s, selColour, backRgb, true);
            else if (focusRowHighlightStyle == 2)
                drawGradient(canvas, s, selColour, backRgb, false);
        } else {
            drawRect(canvas, fromLTRB(rowNumberWidth, y + 1, rightEdge, y + h + 1), normal, true);
        }

        // The cells lie inside the row: a row that reaches into the band only
        // with its line or its background needs none of them drawn.
        const bool cells = meetsBand(y, y + h);
        int x = rowNumberWidth;
        for (int j = 0; cells && j < cols(); ++j) {
            const int c = model.ColOrder(j);
            const ColumnRecord& column = model.column(c);
            const int w = column.WidthPx;
            QColor textColour = ole(foreColorSel);
            if (!columnDrawn(j))
                continue;
            const QRect cell = fromLTRB(x, y, x + w, y + h);
            if (band && !band->intersects(cell)) {
                x += w;
                if (x > surfaceW)
                    break;
                continue;
            }
            clip(cell);
            const CellFormat& format = model.cellFormat(r, c);
            if (!selected) {
                if (format.BackColor != backColor)
                    drawRect(canvas, cell, oleColorToRGB(format.BackColor), true);
                textColour = ole(format.ForeColor);
            } else if (focusRowHighlightKeepTextForecolor) {
                textColour = ole(format.ForeColor);
            }
            QRect t;
            if (j == 0) {
                if (!groupHeader && model.RowCheckBoxes())
                    drawCheckBox(canvas, fromLTRB(rowNumberWidth + 3, y, rowNumberWidth + checkBoxSize, y + h),
                                 rowFlags & RowFlagChecked);
                const int rowImage = model.rowImageIndex(r);
                if (hasImageList && rowImage != 0)
                    drawImage(canvas, std::abs(rowImage), rowImageX + rowNumberWidth,
                              y + (centerRowImage ? (h - imageHeight) / 2 : minVerticalOffset),
                              selected && applySelectionToImages);
                t = fromLTRB(rowAreaWidth + 3 + rowNumberWidth, y, x + w - 3, y + h);
            } else {
                t = fromLTRB(x + 3, y, x + w - 3, y + h);
            }
            const std::uint16_t cellFlags = model.cellFlags(r, c);
            const int type = column.ColType;
            if (type == ColTypeBoolean) {
                if (!groupHeader) {
                    const QRect k = cellElementRect(column.Alignment, column.LeftPx, w, y, h, checkBoxSize,
                                                    checkBoxSize, rowNumberWidth);
                    drawCheckBox(canvas, k, cellFlags & CellFlagChecked);
                }
                unclip();
                x += w;
                if (x > surfaceW)
                    break;
                continue;
            }
            bool progress = false;
            if (!groupHeader && type == ColTypeButton) {
                QRect b = cell;
                const bool pressed = dragArmed && mouseDownRow == r && model.CurCol() == j;
                drawCellButton(canvas, b, pressed ? 3 : 1);
                t = b;
                textColour = ole(platform::vbButtonText);
            } else if (!groupHeader && type == ColTypeProgress) {
                progress = true;
                const int v = cellFlags;
                if (v > 0) {
                    const int bw = platform::roundPx((w - 2) / 100.0 * v);
                    drawRect(canvas, fromLTRB(x + 2, y + 2, x + bw, y + h - 2),
                             oleColorToRGB(model.CellProgressBarColor()), true);
                }
                t = fromLTRB(x + 3, y, x + w - 3, y + h);
            }
            QFont f = font;
            if (!format.FontName.isEmpty())
                f.setFamily(format.FontName);
            f.setBold(!progress && (cellFlags & CellFlagBold));
            f.setItalic(!progress && (cellFlags & CellFlagItalic));
            f.setUnderline(!progress && (cellFlags & CellFlagUnderline));
            if (f != currentFont) {
                canvas.setFont(f);
                currentFont = f;
            }
            QStringView raw = model.cellTextView(r, c);
            const QString text = column.Format.isEmpty() ? raw.toString() : formatted(raw.toString(), column.Format);
            unsigned flags = unsigned(model.cellAlignment(r, c)) | dt::SingleLine;
            int cellImage = format.ImageIndex;
            const bool image = format.ImageIndex != 0 || (j == 0 && model.rowImageIndex(r) != 0);
            const int available = w - 15 - (image ? imageWidth : 0);
            bool breaks = text.contains(QLatin1Char('\r'));
            const bool wraps = allowWordWrap && (cellFlags & CellFlagWordWrap);
            if (wraps && minRowHeight > 0 && !breaks)
                breaks = textWrap(text, available, -1, QFontMetrics(f)).contains(QLatin1Char('\r'));
            if (wraps) {
                QRect m = fromLTRB(0, 0, available - (image ? imageWidth : 0), h);
                paintText(canvas, text, m, dt::CalcRect | dt::SingleLine);
                if ((m.left() + m.width() + 6 > available && baseRowHeight < h) || breaks) {
                    flags = dt::WordBreak;
                    QRect wrapped = fromLTRB(0, 0, available, h);
                    paintText(canvas, text, wrapped, dt::CalcRect | dt::WordBreak);
                    cellImage = wrapped.height() > headerTextHeight ? expandRowImage : 0;
                    t.setTop(t.top() + minVerticalOffset);
                }
            }
            if (!drawPicture(canvas, r, c, y, h) && cellImage != 0 && hasImageList)
                placeCellImage(canvas, column, std::abs(cellImage), y, h, t, selected && applySelectionToImages);
            canvas.setTextColor(textColour);
            paintText(canvas, text, t, flags);
            unclip();
            x += w;
            if (x > surfaceW)
                break;
        }
        if (gridLines == 1 || gridLines == 3)
            drawLine(canvas, rowNumberWidth, y, rightEdge, y, gridRgb, gridLineWidth);
        if (showRowNumbers)
            drawLine(canvas, 0, y, rowNumberWidth, y, gutterLine, gridLineWidth);
    };
    int y = headerBottom;
    int r = firstVisible;
    int focusTop = -1;   // where the current row starts, once the rows reach it
    // NOTE: hidden rows are stepped over through the model's index of visible
    // rows, so that a filter hiding most rows costs no more than a full view.
    for (r = firstDrawn; r <= lastRow; r = nextVisibleRow(r + 1)) {
        parity = !parity;
        const int h = model.rowHeightPx(r);
        if (focusTop == -1 && row >= firstVisible && r >= row)
            focusTop = y;
        if (meetsBand(y - reach, y + h + reach))
            drawRow(r, y, h, parity);
        y += h;
        if (y > surfaceH)
            break;
    }
    if (focusTop == -1 && row >= firstVisible && r > lastRow)
        focusTop = y;

    // 9. Rows drawn.
    const int rowLastVisible = std::min(r, lastRow);
    model.setVisibleRowSpan(firstVisible, rowLastVisible);
    const bool atEnd = y < surfaceH || r >= lastRow;
    canvas.setFont(font);

    // 10. Totals line or closing line.
    int bottom = y;
    if (model.TotalsLineShow() && r > lastRow) {
        canvas.setTextColor(ole(foreColorHdr));
        QRect face = fromLTRB(0, y + 1, rightEdge, y + baseRowHeight + 1);
        drawFace(canvas, FaceKind::Totals, themeStyle, face, 1, gradient(), q);
        drawLine(canvas, 0, y, rightEdge, y, oleColorToRGB(foreColorHdr), gridLineWidth);
        int x = rowNumberWidth;
        for (int j = 0; j < cols(); ++j) {
            const int k = model.ColOrder(j);
            const ColumnRecord& column = model.column(k);
            if (!columnDrawn(j))
                continue;
            QRect t = fromLTRB(x + 3, y + 3, x + column.WidthPx - 3, y + baseRowHeight);
            paintText(canvas, model.TotalsText(k), t, unsigned(column.Alignment));
            x += column.WidthPx;
        }
        bottom = y + baseRowHeight;
    } else if (!model.TotalsLineShow()) {
        drawLine(canvas, 0, y, rightEdge, y, gridRgb, gridLineWidth);
    }

    // 11. Vertical grid lines; the line after the frozen columns is doubled.
    if (gridLines == 1 || gridLines == 2) {
        int x = rowNumberWidth;
        bool divider = false;
        for (int j = 0; j < cols(); ++j) {
            if (columnDrawn(j)) {
                drawLine(canvas, x, headerBottom, x, bottom, gridRgb, divider ? 2 * gridLineWidth : gridLineWidth);
                divider = false;
                x += colAt(j).WidthPx;
            }
            if (j == freezeAtCol)
                divider = true;
        }
        drawLine(canvas, x, headerBottom, x, bottom, gridRgb, gridLineWidth);
    }

    // 12. Focus rectangle, at the top the row walk found: what it costs does
    // not grow with the distance from the view to the current row.
    if (row != -1 && focusRectMode != 0 && !hideFocusRect) {
        const int yr = focusTop;
        if (yr != -1) {
            const int hr = model.rowHeightPx(row);
            QRect f;
            if (focusRectMode == 2) {
                const QRect e = colExtent(model.CurCol());
                f = fromLTRB(e.left(), yr + 1, e.left() + e.width(), yr + hr);
            } else {
                f = fromLTRB(1, yr + 1, rightEdge, yr + hr);
            }
            const QColor colour = focusRowHighlight ? ole(focusRectColor)
                                                    : rgbToQColor(shadeColor(backColorSel, -50));
            if (f.left() + f.width() > rowNumberWidth) {
                if (focusRectStyle == 0) {
                    QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
                    canvas.painter().save();
                    canvas.painter().setPen(pen);
                    canvas.painter().setBrush(Qt::NoBrush);
                    canvas.painter().drawRect(f.adjusted(0, 0, -1, -1));
                    canvas.painter().restore();
                } else if (focusRectStyle == 1) {
                    canvas.frameRect(f.adjusted(-1, -1, 1, 1), colour, 3);
                } else if (focusRectStyle == 2) {
                    canvas.frameRect(f, colour, 1);
                }
            }
        }
    }

    // 13. Finish.
    if (band)
        q->update(band->translated(q->surfaceOrigin()));
    else
        q->update();
    shown.valid = true;
    shown.top = firstVisible;
    shown.focusHidden = hideFocusRect;
    inPaint = false;
    if (atEnd)
        emit q->RequestRowData(rowLastVisible);
}

// The vertical position moved, and since the last paint nothing else
// changed but the selection and the current cell of the rows in restyled:
// the rows still in view keep their pixels, moved by as much as the rows
// scrolled past are high, and only the rows uncovered, the restyled ones and
// the check boxes that an odd move rounds to another place are painted; the
// widget moves what it shows the same way. Whatever cannot be moved so (a
// jump past the surface, a gutter that changes width, even and odd rows that
// would swap their colours past hidden rows, a fractional pixel ratio, a Down
// whose paint may move the view further) is painted whole.
void CellGridPrivate::drawScrolled(const std::vector<int>& restyled)
{
    const int top = sbValue(1);
    const int area = bufferSize().height() - headerBottom;
    const qreal ratio = buffer.devicePixelRatio();
    const int from = model.visibleIndexOf(shown.top), to = model.visibleIndexOf(top);
    const int count = model.visibleRowCount();
    bool movable = drawEnabled && !inPaint && shown.valid && !shown.focusHidden && area > 0 && from < count && to < count
                   && ratio == std::floor(ratio) && ratio == q->devicePixelRatioF()
                   && buffer.size() == bufferSize() * ratio
                   && rowNumberGutter(std::min(top + rowsPerPage(), model.LastRow())) == rowNumberWidth
                   && !tallRowMayScroll();
    int moved = 0;   // pixels the rows go up; negative: down
    for (int i = std::min(from, to); movable && i < std::max(from, to); ++i) {
        moved += model.rowHeightPx(model.visibleRowAt(i));
        movable = moved < area;
    }
    if (to < from)
        moved = -moved;
    // A row keeps its colour when its place among the drawn rows changes by
    // as much as the index of the first one does, up to an even number.
    if (movable && ((model.visibleRowAt(from) + model.visibleRowAt(to) + (to - from)) & 1) != 0)
        movable = false;
    if (!movable) {
        drawGrid(drawEnabled, false);
        return;
    }
    const int width = bufferSize().width();
    const int shift = std::abs(moved);
    const int pixelRatio = int(ratio);
    const qsizetype line = buffer.bytesPerLine();
    uchar* rows = buffer.bits() + qsizetype(headerBottom) * pixelRatio * line;
    const qsizetype kept = qsizetype(area - shift) * pixelRatio * line;
    const qsizetype offset = qsizetype(shift) * pixelRatio * line;
    if (moved > 0)
        std::memmove(rows, rows + offset, std::size_t(kept));
    else
        std::memmove(rows + offset, rows, std::size_t(kept));
    q->scroll(0, -moved, QRect(q->surfaceOrigin() + QPoint(0, headerBottom), QSize(width, area)));
    const QRect rowsArea(0, headerBottom, width, area);
    QRegion band(moved > 0 ? QRect(0, headerBottom + area - shift, width, shift) : QRect(0, headerBottom, width, shift));
    // A restyled row in view, with the pixels its line and its frame reach
    // above and below it, short of the headers.
    const int reach = rowReach();
    int y = headerBottom;
    for (int i = to; i < count && y < headerBottom + area && !restyled.empty(); ++i) {
        const int r = model.visibleRowAt(i);
        const int h = model.rowHeightPx(r);
        if (std::find(restyled.begin(), restyled.end(), r) != restyled.end())
            band += QRect(0, y - reach, width, h + 2 * reach) & rowsArea;
        y += h;
    }
    // A row's background reaches one pixel into the row below it, where a
    // horizontal line covers it when there is one. Without such lines the
    // first pixel row of the rows area, which no row above reaches, differs
    // from the top pixel row of a row lower down: where the move brings the
    // one to the place of the other, that pixel row is painted again (the
    // top of the rows area when the rows go up, the first row below the band
    // when they come down).
    if (gridLines == 0 || gridLines == 2) {
        band += QRect(0, headerBottom, width, 1);
        if (moved < 0)
            band += QRect(0, headerBottom + shift, width, 1);
    }
    if (moved % 2 != 0)
        band += halfPixelCheckBoxes(to);
    paintGrid(drawEnabled, false, &band);
}

// The columns of the check boxes in view that are centred on half a pixel,
// which the place of their row rounds to the even one: over the rows area,
// to be painted again when the rows move by an odd number of pixels, which
// would round them to another place. fromIndex: the visible index of the top row.
QRegion CellGridPrivate::halfPixelCheckBoxes(int fromIndex) const
{
    const int bottom = bufferSize().height();
    bool half = false;
    for (int i = fromIndex, y = headerBottom; !half && i < model.visibleRowCount() && y < bottom; ++i) {
        const int h = model.rowHeightPx(model.visibleRowAt(i));
        half = (h - checkBoxSize) % 2 != 0;
        y += h;
    }
    QRegion columns;
    for (int j = 0, x = rowNumberWidth; half && j < cols(); ++j) {
        if (!columnDrawn(j))
            continue;
        const ColumnRecord& column = colAt(j);
        if (column.ColType == ColTypeBoolean && column.Alignment >= 4 && column.Alignment <= 6)
            columns += QRect(x, headerBottom, column.WidthPx, bottom - headerBottom);
        x += column.WidthPx;
    }
    return columns;
}

CellGridPrivate::RowLooks CellGridPrivate::rowLooks() const
{
    RowLooks looks{model.Row(), model.CurCol(), {}};
    const int last = model.RowLastVisible();
    for (int i = model.visibleIndexOf(model.RowFirstVisible()); i < model.visibleRowCount(); ++i) {
        const int r = model.visibleRowAt(i);
        if (r > last)
            break;
        looks.selected.emplace_back(r, (model.rowFlags(r) & RowFlagSelected) != 0);
    }
    return looks;
}

std::vector<int> CellGridPrivate::restyledRows(const RowLooks& before) const
{
    std::vector<int> rows;
    for (const auto& [r, selected] : before.selected)
        if (r <= model.LastRow() && ((model.rowFlags(r) & RowFlagSelected) != 0) != selected)
            rows.push_back(r);
    if (before.row != model.Row() || before.col != model.CurCol()) {
        rows.push_back(before.row);
        rows.push_back(model.Row());
    }
    return rows;
}

} // namespace vantrel::controls::grid
