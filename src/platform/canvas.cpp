/*
 * Paints GDI-style shapes, lines, text and images through one QPainter, either opened here or
 * borrowed from the caller. Rectangles, frames, straight lines and gradients come down to plain
 * pixel fills, while round shapes and polygons use Qt's own outlines with a one-pixel pen. Calls
 * that need another pen, brush, opacity or composition mode save the painter and restore it
 * afterwards, whereas font and clip changes stay in force for later calls. The text colour and the
 * current position live in the Canvas, not in the painter.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace vantrel::platform {

// m_painter is taken from m_owned, so m_owned must stay declared before it in the class. The
// painter closes with the Canvas.
Canvas::Canvas(QPaintDevice* device)
    : m_owned(std::make_unique<QPainter>(device)), m_painter(m_owned.get())
{
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
}

Canvas::Canvas(QPainter& painter)
    : m_painter(&painter)
{
    // The hint stays changed on the caller's painter after this Canvas is gone; m_owned stays
    // empty, so the painter itself is left open.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

Canvas::~Canvas() = default;

void Canvas::fillRect(const QRect& rect, const QColor& color)
{
    if (rect.width() > 0 && rect.height() > 0)
        m_painter->fillRect(rect, color);
}

void Canvas::frameRect(const QRect& rect, const QColor& color, int thickness)
{
    if (rect.width() <= 0 || rect.height() <= 0 || thickness <= 0)
        return;
    // Strips thicker than half the rect would spill out of it, so the thickness is capped at half,
    // rounded up: a 5 x 5 rect with thickness 10 gets 3, which covers it whole.
    const int t = std::min({thickness, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    fillRect(QRect(rect.left(), rect.top(), rect.width(), t), color);
    fillRect(QRect(rect.left(), rect.bottom() - t + 1, rect.width(), t), color);
    // The sides leave out the top and bottom strips, so a translucent colour is not laid twice on
    // the corners. When those strips meet, the height here is zero or less and fillRect skips it.
    fillRect(QRect(rect.left(), rect.top() + t, t, rect.height() - 2 * t), color);
    fillRect(QRect(rect.right() - t + 1, rect.top() + t, t, rect.height() - 2 * t), color);
}

void Canvas::rectangle(const QRect& rect, const QColor& pen, const std::optional<QColor>& brush)
{
    // The brush stays inside the outline, so a translucent pen does not mix with it. A 2 x 2 rect
    // has no inside left and gets the outline alone.
    if (brush)
        fillRect(rect.adjusted(1, 1, -1, -1), *brush);
    frameRect(rect, pen);
}

namespace {
// Leaves its pen and brush set on the painter, so callers save the painter first and restore it
// after drawing.
void setShapePen(QPainter& painter, const QColor& pen, const std::optional<QColor>& brush)
{
    QPen p(pen);
    p.setWidth(0); // cosmetic one-pixel pen
    painter.setPen(p);
    painter.setBrush(brush ? QBrush(*brush) : QBrush(Qt::NoBrush));
}
} // namespace

void Canvas::roundRect(const QRect& rect, int ellipseWidth, int ellipseHeight, const QColor& pen,
                       const std::optional<QColor>& brush)
{
    if (rect.width() <= 1 || rect.height() <= 1)
        return;
    // The ellipse sizes below are full widths and heights, while Qt takes radii, hence the
    // halving: 8 x 8 gives corners of radius 4.
    m_painter->save();
    setShapePen(*m_painter, pen, brush);
    // The outline runs through the outermost pixels, which for QPainter's
    // cosmetic pen means the rect one pixel smaller.
    m_painter->drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1),
                               ellipseWidth / 2.0, ellipseHeight / 2.0);
    m_painter->restore();
}

void Canvas::ellipse(const QRect& rect, const QColor& pen, const std::optional<QColor>& brush)
{
    if (rect.width() <= 1 || rect.height() <= 1)
        return;
    m_painter->save();
    setShapePen(*m_painter, pen, brush);
    m_painter->drawEllipse(QRectF(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1));
    m_painter->restore();
}

void Canvas::polygon(const QPolygon& points, const QColor& pen, const std::optional<QColor>& brush)
{
    m_painter->save();
    setShapePen(*m_painter, pen, brush);
    // Qt joins the last point to the first, and fills overlapping parts by its default odd-even
    // rule.
    m_painter->drawPolygon(points);
    m_painter->restore();
}

void Canvas::line(int x1, int y1, int x2, int y2, const QColor& color)
{
    // Bresenham, stopping one pixel short of the end point as LineTo does.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Horizontal and vertical runs are one filled rectangle.
    if (dy == 0) {
        // The + 1 moves the gap to the left end for a leftward line: 2 to 6 paints 2..5, and 6 to
        // 2 paints 3..6. With equal end points dx is 0 and nothing is painted.
        fillRect(QRect(std::min(x1, x2 + 1), y1, dx, 1), color);
        return;
    }
    if (dx == 0) {
        fillRect(QRect(x1, std::min(y1, y2 + 1), 1, -dy), color);
        return;
    }
    // dy is held negative, so err weighs both axes in one number. From (0, 0) to (3, 1) it starts
    // at 2, and the loop paints (0, 0), (1, 0) and (2, 1), then stops at the end point.
    int err = dx + dy;
    int x = x1, y = y1;
    while (!(x == x2 && y == y2)) {
        setPixel(x, y, color);
        // Taken once before either step, because both tests must see the same error although the
        // first one changes err.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Canvas::lineTo(int x, int y, const QColor& color)
{
    line(m_current.x(), m_current.y(), x, y, color);
    // The next lineTo starts on the pixel this one left out, so a chain of lines has no gaps; the
    // very last end point stays unpainted.
    m_current = QPoint(x, y);
}

void Canvas::setPixel(int x, int y, const QColor& color)
{
    m_painter->fillRect(QRect(x, y, 1, 1), color);
}

void Canvas::drawFocusRect(const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    m_painter->save();
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto dot = [&](int x, int y) {
        // Counted from the rect's own corner, so the dots fall on the same pixels when the same
        // rect is drawn again to erase them.
        if (((x - rect.left()) + (y - rect.top())) % 2 == 0)
            m_painter->fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    // The corners belong to the loop above. Inverting a pixel twice would bring it back, which is
    // also why a rect one pixel high or wide skips its second edge.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    m_painter->restore();
}

void Canvas::gradientFill(const QRect& rect, const QColor& from, const QColor& to, GradientDirection direction)
{
    const bool horizontal = direction == GradientDirection::Horizontal;
    const int steps = horizontal ? rect.width() : rect.height();
    if (steps <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return;
    for (int i = 0; i < steps; ++i) {
        // Multiplying before dividing keeps the fraction in whole numbers: 0 to 100 over 4 steps
        // gives 0, 25, 50, 75. The end colour itself is not reached, and any alpha of the two
        // colours is dropped.
        const auto mix = [&](int a, int b) { return a + (b - a) * i / steps; };
        const QColor c(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
        if (horizontal)
            m_painter->fillRect(QRect(rect.left() + i, rect.top(), 1, rect.height()), c);
        else
            m_painter->fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1), c);
    }
}

void Canvas::setFont(const QFont& font) { m_painter->setFont(font); }
QFont Canvas::font() const { return m_painter->font(); }

namespace {
// The text a prefix-processing DrawText shows: "&x" shows x, "&&" shows "&".
QString withoutPrefixes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the "&" and lets the next character through whatever it is, so "a&&b" gives "a&b".
        // A lone "&" at the end is dropped.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out.append(text[i]);
    }
    return out;
}
} // namespace

int qtTextFlags(unsigned flags)
{
    // Where flags clash the first test wins: Center over Right, SingleLine over WordBreak.
    int qt = 0;
    if (flags & dt::Center)
        qt |= Qt::AlignHCenter;
    else if (flags & dt::Right)
        qt |= Qt::AlignRight;
    else
        qt |= Qt::AlignLeft;
    // Windows centres vertically or aligns to the bottom only on a single line.
    if ((flags & dt::SingleLine) && (flags & dt::VCenter))
        qt |= Qt::AlignVCenter;
    else if ((flags & dt::SingleLine) && (flags & dt::Bottom))
        qt |= Qt::AlignBottom;
    else
        qt |= Qt::AlignTop;
    if (flags & dt::SingleLine)
        qt |= Qt::TextSingleLine;
    else if (flags & dt::WordBreak)
        qt |= Qt::TextWordWrap;
    if (flags & dt::ExpandTabs)
        qt |= Qt::TextExpandTabs;
    if (flags & dt::NoClip)
        qt |= Qt::TextDontClip;
    // With NoPrefix neither mnemonic flag is set, and Qt then draws "&" as it stands.
    if (!(flags & dt::NoPrefix))
        qt |= (flags & dt::HidePrefix) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    return qt;
}

QRect Canvas::drawText(const QString& text, const QRect& rect, unsigned flags)
{
    const QFontMetrics metrics(m_painter->font());
    QString shown = text;
    const unsigned ellipsis = flags & (dt::EndEllipsis | dt::PathEllipsis | dt::WordEllipsis);
    // Wrapped text is not shortened. Otherwise each line is cut on its own, in the middle for
    // PathEllipsis and at the end for the other two, and this happens before measuring, so
    // CalcRect reports the shortened text.
    if (ellipsis && !(flags & dt::WordBreak)) {
        const Qt::TextElideMode mode = (flags & dt::PathEllipsis) ? Qt::ElideMiddle : Qt::ElideRight;
        const int qtFlags = qtTextFlags(flags) & ~Qt::TextSingleLine;
        QStringList lines = (flags & dt::SingleLine) ? QStringList{shown} : shown.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (metrics.horizontalAdvance(line) > rect.width())
                line = metrics.elidedText(line, mode, rect.width(), qtFlags & Qt::TextShowMnemonic);
        }
        shown = lines.join(QLatin1Char('\n'));
    }
    const int qtFlags = qtTextFlags(flags);
    if (flags & dt::CalcRect) {
        if (flags & dt::SingleLine) {
            const QString visible = (flags & dt::NoPrefix) ? shown : withoutPrefixes(shown);
            return QRect(rect.topLeft(), QSize(metrics.horizontalAdvance(visible), metrics.height()));
        }
        // Alignment can shift the rectangle Qt returns, so its size alone is used, set at the top
        // left of rect.
        const QRect needed = metrics.boundingRect(rect, qtFlags, shown);
        return QRect(rect.topLeft(), needed.size());
    }
    QRect used;
    m_painter->save();
    m_painter->setPen(m_textColor);
    m_painter->drawText(rect, qtFlags, shown, &used);
    m_painter->restore();
    return used;
}

QSize Canvas::textExtent(const QString& text) const
{
    // Always one line high, and an "&" counts towards the width.
    const QFontMetrics metrics(m_painter->font());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// A new clip replaces the one before instead of narrowing it. On a borrowed painter, clearClip
// also switches off a clip its owner had set.
void Canvas::setClipRect(const QRect& rect) { m_painter->setClipRect(rect); }
void Canvas::setClipRegion(const QRegion& region) { m_painter->setClipRegion(region); }
void Canvas::clearClip() { m_painter->setClipping(false); }

void Canvas::drawImage(const QPoint& at, const QImage& image) { m_painter->drawImage(at, image); }
void Canvas::drawImage(const QRect& target, const QImage& image) { m_painter->drawImage(target, image); }

void Canvas::alphaBlend(const QRect& target, const QImage& image, int alpha)
{
    m_painter->save();
    // Dividing by 255.0 keeps the fraction, so 128 gives about 0.5; whole-number division would
    // turn everything below 255 into 0. The image's own transparency still applies on top.
    m_painter->setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    m_painter->drawImage(target, image);
    m_painter->restore();
}

QRegion roundRectRegion(const QRect& rect, int ellipseWidth, int ellipseHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), ellipseWidth / 2.0, ellipseHeight / 2.0);
    // A region holds whole pixels, so the curve is flattened into a polygon and its points rounded
    // to integers.
    return QRegion(path.toFillPolygon().toPolygon());
}

QRegion ellipseRegion(const QRect& rect)
{
    return QRegion(rect, QRegion::Ellipse);
}

} // namespace vantrel::platform
