/*
 * Translates OLE colours to plain Rgb values and does the channel arithmetic for blending and
 * shading them. Each operation splits a colour into its three bytes, works on them separately and
 * packs them again. A negative Rgb marks a failed translation, which the shading and QColor
 * conversions treat as white.
 */
#include "controls/grid/gridpaintcolor.h"

#include "platform/units.h"

#include <algorithm>

namespace vantrel::controls::grid {

namespace {
constexpr int red(Rgb c) { return c & 0xFF; }
constexpr int green(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int blue(Rgb c) { return (c >> 16) & 0xFF; }
// Adds without masking, so each channel must already be 0..255; a 256 would carry into the next
// one.
constexpr Rgb compose(int r, int g, int b) { return r + g * 256 + b * 65536; }
} // namespace

Rgb oleColorToRGB(platform::OleColor color)
{
    // Translated first even for system colours, so a refused index gives -1 before the classic
    // table is asked.
    const std::optional<platform::OleColor> translated = platform::oleTranslateColor(color);
    if (!translated)
        return -1;
    return static_cast<Rgb>(platform::isSystemColor(color) ? platform::classicColor(color) : *translated);
}

Rgb blendColors(Rgb c1, Rgb c2, int alpha)
{
    // With alpha 128, channels 255 and 0 mix to 128, but 0 and 255 to 127.
    const auto mix = [alpha](int a, int b) {
        return static_cast<int>(platform::roundHalfEven((255.0 - alpha) * b / 255.0 + alpha * static_cast<double>(a) / 255.0));
    };
    return compose(mix(red(c1), red(c2)), mix(green(c1), green(c2)), mix(blue(c1), blue(c2)));
}

Rgb colorShift(Rgb color, int amount)
{
    int r = (color & 255) + amount;
    int g = ((color / 256) % 256) + amount;
    int b = ((color / 65536) % 256) + amount;
    if (amount > 0) {
        r = std::min(r, 255);
        g = std::min(g, 255);
        b = std::min(b, 255);
    } else if (amount < 0) {
        r = std::max(r, 0);
        g = std::max(g, 0);
        b = std::max(b, 0);
    }
    return compose(r, g, b);
}

Rgb shadeColor(platform::OleColor color, int amount)
{
    const Rgb c = oleColorToRGB(color);
    const auto channel = [amount](int v) { return std::clamp(v + amount, 0, 255); };
    if (c < 0)
        return compose(channel(255), channel(255), channel(255));
    return compose(channel(red(c)), channel(green(c)), channel(blue(c)));
}

QColor rgbToQColor(Rgb color)
{
    if (color < 0)
        return QColor(255, 255, 255);
    return QColor(red(color), green(color), blue(color));
}

} // namespace vantrel::controls::grid
