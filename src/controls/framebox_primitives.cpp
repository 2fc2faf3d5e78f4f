/*
 * Paints lines, boxes, gradients and picture copies onto a canvas the caller passes in, and keeps
 * no state between calls. Colours travel as OleColor and become QColor just before painting.
 * drawGradientBox picks the direction and hands over to drawGradient, either directly or through
 * drawMirrorGradient, which runs it twice; drawGradient emits one drawLine per step.
 * drawTransparentPicture works apart from these: it composes its pixels in two temporary images
 * and puts the finished result on the canvas in one call.
 */
#include "controls/framebox_primitives.h"

#include "platform/units.h"

#include <QPainter>

namespace vantrel::controls::framebox {

using platform::blueOf;
using platform::greenOf;
using platform::redOf;
using platform::rgbOle;

namespace {
QColor qcolor(OleColor color) { return platform::toQColor(color); }
} // namespace

OleColor translateColor(OleColor color)
{
    return platform::oleTranslateColor(color).value_or(InvalidColor);
}

OleColor averageColors(OleColor a, OleColor b)
{
    // Dividing by 2.0 keeps the half, so roundPx decides the result instead of integer truncation;
    // 0 and 100 give 50.
    return rgbOle(roundPx((redOf(a) + redOf(b)) / 2.0), roundPx((greenOf(a) + greenOf(b)) / 2.0),
                  roundPx((blueOf(a) + blueOf(b)) / 2.0));
}

void drawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2, OleColor color)
{
    canvas.line(x1, y1, x2, y2, qcolor(color));
}

void drawRectangle(platform::Canvas& canvas, int x, int y, int width, int height, OleColor color)
{
    // Four segments, each stopping short of the corner where the next begins.
    const QColor c = qcolor(color);
    canvas.moveTo(x, y);
    canvas.lineTo(x + width, y, c);
    canvas.lineTo(x + width, y + height, c);
    canvas.lineTo(x, y + height, c);
    canvas.lineTo(x, y, c);
}

void drawRectangle(platform::Canvas& canvas, const Box& box, OleColor color)
{
    drawRectangle(canvas, box.left, box.top, box.width, box.height, color);
}

void drawRoundBox(platform::Canvas& canvas, bool rounded, int radius, OleColor brush, OleColor pen,
                  const GdiRect& rect, bool transparent)
{
    const int corner = rounded ? radius : 0;
    canvas.roundRect(rect.toQRect(), corner, corner, qcolor(pen),
                     transparent ? std::nullopt : std::optional<QColor>(qcolor(brush)));
}

void drawGradient(platform::Canvas& canvas, OleColor startColor, OleColor endColor, int x, int y, int a, int b,
                  bool vertical)
{
    // The meaning of a and b depends on the direction: vertical takes b as the number of rows and
    // a as the right end x, horizontal takes a as the number of columns and b as the bottom end y.
    const int n = vertical ? b : a;
    if (n <= 0)
        return;
    // Single precision, as the steps were always computed.
    const float red = static_cast<float>(redOf(startColor));
    const float green = static_cast<float>(greenOf(startColor));
    const float blue = static_cast<float>(blueOf(startColor));
    const float dRed = (static_cast<float>(redOf(endColor)) - red) / static_cast<float>(n);
    const float dGreen = (static_cast<float>(greenOf(endColor)) - green) / static_cast<float>(n);
    const float dBlue = (static_cast<float>(blueOf(endColor)) - blue) / static_cast<float>(n);
    // The step is a whole n-th of the difference, so endColor itself is never reached: red 0 to
    // 100 with n = 4 paints 25, 50 and 75.
    for (int i = 1; i < n; ++i) {
        const float step = static_cast<float>(i);
        const OleColor color = rgbOle(roundPx(red + dRed * step), roundPx(green + dGreen * step),
                                      roundPx(blue + dBlue * step));
        if (vertical)
            drawLine(canvas, x, y + i, a, y + i, color);
        else
            drawLine(canvas, x + i, y, x + i, b, color);
    }
}

void drawGradientBox(platform::Canvas& canvas, OleColor colorA, OleColor colorB, const Box& box, int kind,
                     bool outline, OleColor outlineColor, double split)
{
    // The plain kinds start from colorB at the top or left, while the mirrored ones have colorA at
    // both ends and colorB at the split. Another kind paints no gradient but can still get the
    // outline.
    switch (kind) {
    case 0:
        drawGradient(canvas, colorB, colorA, box.left, box.top, box.left + box.width, box.height, true);
        break;
    case 1:
        drawGradient(canvas, colorB, colorA, box.left, box.top, box.width, box.top + box.height, false);
        break;
    case 2:
        drawMirrorGradient(canvas, colorA, colorB, box, true, split);
        break;
    case 3:
        drawMirrorGradient(canvas, colorA, colorB, box, false, split);
        break;
    default:
        break;
    }
    // Drawn last, so that it covers the first row or column, which drawGradient skips.
    if (outline)
        drawRectangle(canvas, box, outlineColor);
}

void drawMirrorGradient(platform::Canvas& canvas, OleColor colorA, OleColor colorB, const Box& box, bool vertical,
                        double split)
{
    // A split of 1 or less would make the first run fill or overrun the box, and 0 would divide by
    // zero.
    if (split <= 1)
        split = 1.01;
    const Box& b = box;
    if (vertical) {
        drawGradient(canvas, colorA, colorB, b.left, b.top, b.left + b.width, roundPx(b.height / split), true);
        // Starting one row early and running one row longer makes up for the skipped first step.
        // With height 20 and split 2, the first run paints rows 1 to 9 below the top and this one
        // rows 10 to 19.
        drawGradient(canvas, colorB, colorA, b.left, roundPx(b.height / split + b.top - 1), b.left + b.width,
                     roundPx((split - 1) * b.height / split + 1), true);
    } else {
        drawGradient(canvas, colorA, colorB, b.left, b.top, roundPx(b.width / split), b.top + b.height, false);
        drawGradient(canvas, colorB, colorA, roundPx(b.width / split + b.left - 1), b.top,
                     roundPx((split - 1) * b.width / split + 1), b.top + b.height, false);
    }
}

void drawCornerPixels(platform::Canvas& canvas, int width, int height, OleColor color)
{
    const QColor c = qcolor(color);
    const int w = width, h = height;
    // For 20 x 10 the top pixels are (4, 0) and (15, 0), and the left ones (0, 4) and (0, 5).
    const QPoint points[] = {{0, 4},     {4, 0},     {w - 5, 0},     {w - 1, 4},
                             {0, h - 5}, {4, h - 1}, {w - 5, h - 1}, {w - 1, h - 5}};
    for (const QPoint& p : points)
        canvas.setPixel(p.x(), p.y(), c);
}

void fillRegion(platform::Canvas& canvas, const QRegion& region, OleColor color)
{
    const QColor c = qcolor(color);
    for (const QRect& rect : region)
        canvas.fillRect(rect, c);
}

QString fitCaption(const QString& text, int width, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    qsizetype length = text.size();
    QString head = text;
    // The text is measured together with the dots, and the length test ends the loop even when the
    // dots alone are too wide.
    while (metrics.horizontalAdvance(head + dots) > width && length != 0) {
        --length;
        head = head.left(length);
    }
    return length != 0 ? head + dots : QString();
}

void drawTransparentPicture(platform::Canvas& canvas, const QImage& surface, int x, int y, int width, int height,
                            const platform::Picture& picture, OleColor keyColor, int solidColor, bool darkOnly,
                            bool greyscale, bool fade)
{
    if (width == 0 || height == 0)
        return;
    if (width < 0)
        width = picture.size().width();
    if (height < 0)
        height = picture.size().height();
    // A second test is needed because the picture's own size, taken for a negative argument, may
    // itself be empty.
    if (width <= 0 || height <= 0)
        return;

    QImage source(width, height, QImage::Format_RGB32);
    // Ground that the picture does not cover keeps the key colour and so counts as transparent, as
    // when a bitmap is smaller than the target.
    source.fill(qcolor(keyColor));
    if (picture.type == platform::Picture::Bitmap) {
        QPainter painter(&source);
        painter.drawImage(QPoint(0, 0), picture.image);
    } else if (picture.type == platform::Picture::Icon) {
        QPainter painter(&source);
        painter.drawImage(QRect(0, 0, width, height), picture.image);
    }
    // The background: what the surface holds under the target, or black
    // beyond its edges.
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::black);
    {
        QPainter painter(&result);
        painter.drawImage(QPoint(0, 0), surface, QRect(x, y, width, height));
    }

    // Forcing the top byte on both sides makes the comparison depend on red, green and blue alone.
    const QRgb key = qcolor(keyColor).rgb() | 0xFF000000u;
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int col = 0; col < width; ++col) {
            const QRgb p = in[col] | 0xFF000000u;
            if (p == key)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Zero is a valid colour (black), so only a negative value turns this mode off. It
            // takes precedence over greyscale and fade. With darkOnly, a grey of 128 (sum 384) is
            // painted, while 129 (sum 387) leaves the background.
            if (solidColor >= 0) {
                if (!darkOnly || r + g + b <= 384)
                    out[col] = qcolor(static_cast<OleColor>(solidColor)).rgb();
            } else if (greyscale) {
                // The red share is rounded on its own first, which can shift the result: 8, 2, 0
                // gives 2 + 1.18, so 3, where a single rounding of 3.58 would give 4.
                const int grey = roundPx(roundPx(0.30 * r) + 0.59 * g + 0.11 * b);
                out[col] = qRgb(grey, grey, grey);
            } else if (fade) {
                // The output pixel still holds the background here, so it must be read before it
                // is overwritten; 200 over 50 gives 150.
                const QRgb bg = out[col];
                out[col] = qRgb((2 * r + qRed(bg)) / 3, (2 * g + qGreen(bg)) / 3, (2 * b + qBlue(bg)) / 3);
            } else {
                out[col] = p;
            }
        }
    }
    canvas.drawImage(QPoint(x, y), result);
}

} // namespace vantrel::controls::framebox
