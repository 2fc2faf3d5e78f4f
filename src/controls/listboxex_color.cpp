/*
 * Resolves OLE colours to plain red, green and blue, mixes two of them, and paints gradients.
 * paintGradient drives the drawing: it resolves system colours, splits a mirrored style into two
 * plain halves and passes each block to paintBlock, which has gradientBlock build an image and
 * draws that on the canvas. The functions share no state, so they can be called in any order.
 */
#include "controls/listboxex_color.h"

#include "platform/units.h"

#include <optional>
#include <utility>
#include <vector>

namespace vantrel::controls {

using platform::OleColor;
using platform::roundPx;

std::int32_t translateOleColor(OleColor color)
{
    const std::optional<OleColor> rgb = platform::oleTranslateColor(color);
    return rgb ? static_cast<std::int32_t>(*rgb) : -1;
}

OleColor blendColor(OleColor from, OleColor to, int alpha)
{
    // A colour that cannot be translated comes back as -1, whose bits are all set, so each channel
    // reads as 255.
    const auto f = static_cast<OleColor>(translateOleColor(from));
    const auto t = static_cast<OleColor>(translateOleColor(to));
    const auto mix = [alpha](int fc, int tc) {
        // With alpha 64, from 200 and to 100 this is (191 * 100 + 64 * 200) / 255 = 125.1, so 125.
        // Alpha must lie in 0 to 255: the result is not clamped, and a larger one would carry into
        // the next channel when packed below.
        return roundPx((255.0 - alpha) * tc / 255.0 + alpha * static_cast<double>(fc) / 255.0);
    };
    const int red = mix(platform::redOf(f), platform::redOf(t));
    const int green = mix(platform::greenOf(f), platform::greenOf(t));
    const int blue = mix(platform::blueOf(f), platform::blueOf(t));
    return static_cast<OleColor>(red + green * 256 + blue * 65536);
}

QImage gradientBlock(int width, int height, OleColor c1, OleColor c2, int style)
{
    QImage block(width, height, QImage::Format_RGB32);
    block.fill(0xFF000000u);
    const bool known = style == gradient::Horizontal || style == gradient::Vertical
                    || style == gradient::DiagonalDown || style == gradient::DiagonalUp;
    if (!known)
        return block;

    // On a diagonal the entry runs from 0 to (width - 1) + (height - 1), so a 4 x 3 block needs 6
    // steps.
    const int steps = style == gradient::Horizontal ? width
                    : style == gradient::Vertical   ? height
                                                    : width + height - 1;
    std::vector<QRgb> table(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // The single step is handled apart because steps - 1 would divide by zero. Otherwise the
        // division truncates: from 0 to 255 in 5 steps, step 1 is 255 * 1 / 4 = 63, and the last
        // step is exactly c2.
        const auto channel = [&](int a, int b) { return steps == 1 ? a / 2 + b / 2 : a + (b - a) * i / (steps - 1); };
        table[static_cast<std::size_t>(i)] = qRgb(channel(platform::redOf(c1), platform::redOf(c2)),
                                                  channel(platform::greenOf(c1), platform::greenOf(c2)),
                                                  channel(platform::blueOf(c1), platform::blueOf(c2)));
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(block.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int entry = style == gradient::Horizontal   ? x
                            : style == gradient::Vertical     ? y
                            : style == gradient::DiagonalDown ? x + y
                                                              : x + (height - 1 - y);
            row[x] = table[static_cast<std::size_t>(entry)];
        }
    }
    return block;
}

namespace {

void paintBlock(platform::Canvas& canvas, int x, int y, int width, int height, OleColor c1, OleColor c2, int style)
{
    // An empty area, or a mirrored half that rounds to 0, draws nothing.
    if (width < 1 || height < 1)
        return;
    canvas.drawImage(QPoint(x, y), gradientBlock(width, height, c1 & 0xFFFFFFu, c2 & 0xFFFFFFu, style));
}

OleColor plainColor(OleColor color)
{
    return platform::isSystemColor(color) ? static_cast<OleColor>(translateOleColor(color)) : color;
}

} // namespace

void paintGradient(platform::Canvas& canvas, int x, int y, int width, int height,
                   OleColor c1, OleColor c2, int style, bool swap)
{
    if (style == gradient::None)
        return;
    if (swap)
        std::swap(c1, c2);
    c1 = plainColor(c1);
    c2 = plainColor(c2);
    if (style == gradient::HorizontalMirrored) {
        // With x 0 and width 10, half is 5 and x2 is 4: the first block covers columns 0 to 4 and
        // the second, painted over it, 4 to 8.
        const int half = roundPx(width / 2.0);
        const int x2 = roundPx(x + width / 2.0 - 1);
        paintBlock(canvas, x, y, half, height, c1, c2, gradient::Horizontal);
        paintBlock(canvas, x2, y, half, height, c2, c1, gradient::Horizontal);
    } else if (style == gradient::VerticalMirrored) {
        const int half = roundPx(height / 2.0);
        const int y2 = roundPx(y + height / 2.0 - 1);
        paintBlock(canvas, x, y, width, half, c1, c2, gradient::Vertical);
        paintBlock(canvas, x, y2, width, half, c2, c1, gradient::Vertical);
    } else {
        paintBlock(canvas, x, y, width, height, c1, c2, style);
    }
}

} // namespace vantrel::controls
