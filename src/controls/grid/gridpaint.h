#pragma once

#include "controls/grid/gridpaintcolor.h"
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace vantrel::controls::grid {

// The grid's drawing primitives on the platform Canvas. Rectangles are GDI
// style (right and bottom excluded); colours are plain Rgb values.

// A solid line from (x1, y1) to (x2, y2), the end point not drawn; a width
// above one widens horizontal and vertical lines around their axis as a GDI pen.
void drawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2, Rgb color, int width);

// fill: the rectangle filled; otherwise a one-pixel frame inside it.
void drawRect(platform::Canvas& canvas, const QRect& rect, Rgb color, bool fill);

// from at the top (vertical) or at the left, to at the other end.
void drawGradient(platform::Canvas& canvas, const QRect& rect, Rgb from, Rgb to, bool vertical);

// DrawText with the grid's fixed flags: flags | ellipsisFlag | DT_NOPREFIX.
// CR LF and lone CR break lines. With dt::CalcRect nothing is drawn and rect
// receives the measured rectangle.
void paintText(platform::Canvas& canvas, const QString& text, QRect& rect, unsigned flags,
               unsigned ellipsisFlag);

// The text broken into lines of at most maxWidth pixels, joined by CR LF, at
// word boundaries; with maxLines other than -1 cut after that many lines and
// ended with "...". Letters of every alphabet, digits and "_" make up words;
// a word wider than maxWidth is never split.
QString textWrap(const QString& text, int maxWidth, int maxLines, const QFontMetrics& metrics);

// The element rectangle inside a cell by an alignment code (horizontal 0 left,
// 1 centre, 2 right, plus vertical 0 top, 4 middle, 8 bottom): an element of
// size w x h in the column [left, left + width) of a row starting at yTop of
// height rowHeight, shifted right by the row-number gutter.
QRect cellElementRect(int alignment, int left, int width, int yTop, int rowHeight, int w, int h,
                      int rowNumberWidth);

} // namespace vantrel::controls::grid
