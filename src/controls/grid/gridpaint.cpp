/*
 * Paints the grid's lines, boxes, gradients and text on the platform canvas, and computes wrapped
 * text and element positions. The drawing functions keep no state and convert each Rgb to a QColor
 * for the canvas call. The wrapping and placement functions touch no canvas; they return values
 * for the caller to draw with.
 */
#include "controls/grid/gridpaint.h"

#include "platform/conversions.h"
#include "platform/units.h"

namespace vantrel::controls::grid {

using platform::Canvas;
using platform::fromLTRB;

void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2, Rgb color, int width)
{
    const QColor c = rgbToQColor(color);
    if (width <= 1) {
        canvas.line(x1, y1, x2, y2, c);
        return;
    }
    // Width 3 at y = 10 gives before = 1 and fills rows 9 to 11; width 2 fills rows 9 and 10.
    const int before = width / 2;
    if (y1 == y2) {
        canvas.fillRect(fromLTRB(std::min(x1, x2), y1 - before, std::max(x1, x2), y1 - before + width), c);
    } else if (x1 == x2) {
        canvas.fillRect(fromLTRB(x1 - before, std::min(y1, y2), x1 - before + width, std::max(y1, y2)), c);
    } else {
        // A sloping line is made of one-pixel lines side by side, so its thickness is measured
        // horizontally.
        for (int i = 0; i < width; ++i)
            canvas.line(x1 - before + i, y1, x2 - before + i, y2, c);
    }
}

void drawRect(Canvas& canvas, const QRect& rect, Rgb color, bool fill)
{
    if (fill)
        canvas.fillRect(rect, rgbToQColor(color));
    else
        canvas.frameRect(rect, rgbToQColor(color));
}

void drawGradient(Canvas& canvas, const QRect& rect, Rgb from, Rgb to, bool vertical)
{
    canvas.gradientFill(rect, rgbToQColor(from), rgbToQColor(to),
                        vertical ? platform::GradientDirection::Vertical : platform::GradientDirection::Horizontal);
}

void paintText(Canvas& canvas, const QString& text, QRect& rect, unsigned flags, unsigned ellipsisFlag)
{
    const unsigned f = flags | ellipsisFlag | platform::dt::NoPrefix;
    QString shown = text;
    // CR LF goes first: replacing lone CRs before it would turn each pair into two breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (f & platform::dt::SingleLine)
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect used = canvas.drawText(shown, rect, f);
    if (f & platform::dt::CalcRect)
        rect = used;
}

namespace {
bool isWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_');
}

} // namespace

QString textWrap(const QString& text, int maxWidth, int maxLines, const QFontMetrics& metrics)
{
    const QString crlf = QStringLiteral("\r\n");
    QString s = platform::Trim(text);
    s.replace(crlf, QStringLiteral(" "));
    QString out, cur;
    // Length of cur through its latest non-word character; 0 means there is no place to cut yet.
    qsizetype brk = 0;
    int lines = 0;
    for (const QChar ch : s) {
        cur += ch;
        if (!isWordChar(ch))
            brk = cur.size();
        if (brk != 0 && metrics.horizontalAdvance(cur) >= maxWidth) {
            const QString piece = platform::Trim(cur.left(brk));
            out = out.isEmpty() ? piece : out + crlf + piece;
            cur = platform::Trim(cur.mid(brk));
            brk = 0;
            // With maxLines -1 the count stays 0 and never equals the limit, so the whole text is
            // read.
            if (maxLines != -1)
                ++lines;
        }
        if (lines == maxLines)
            break;
    }
    if (maxLines == -1) {
        if (out.isEmpty())
            return cur;
        if (cur.isEmpty())
            return out;
        return out + crlf + cur;
    }
    if (lines < maxLines)
        return out.isEmpty() ? platform::Trim(cur) : out + crlf + platform::Trim(cur);
    // The dots replace the last three characters: "alpha beta" with "ga" left over becomes "alpha
    // beta g", then "alpha bet...".
    if (!cur.isEmpty())
        cur = QStringLiteral(" ") + cur.left(cur.size() - 1);
    const QString t = out + cur;
    return platform::Trim(t.left(std::max<qsizetype>(0, t.size() - 3))) + QStringLiteral("...");
}

// Code 5 with left 100, width 50, yTop 40, rowHeight 20, a 16 x 16 element and a gutter of 30
// gives x = 117 + 30 = 147 and y = 42.
QRect cellElementRect(int alignment, int left, int width, int yTop, int rowHeight, int w, int h, int rowNumberWidth)
{
    int x = 0, y = 0;
    switch (alignment) {
    case 0: case 4: case 8: x = left + 1; break;
    case 1: case 5: case 9: x = platform::roundPx(width / 2.0 + left - w / 2.0); break;
    case 2: case 6: case 10: x = left + width - w - 1; break;
    default: break;
    }
    switch (alignment) {
    case 0: case 1: case 2: y = yTop + 2; break;
    case 4: case 5: case 6: y = platform::roundPx(yTop + rowHeight / 2.0 - h / 2.0); break;
    case 8: case 9: case 10: y = yTop + rowHeight - h - 2; break;
    default: break;
    }
    return fromLTRB(x + rowNumberWidth, y, x + rowNumberWidth + w, y + h);
}

} // namespace vantrel::controls::grid
