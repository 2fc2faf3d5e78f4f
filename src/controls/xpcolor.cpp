/*
 * Does the arithmetic on packed colours, red in the lowest byte and blue in the third; system
 * colours must pass through TranslateSysColor before their parts can be shifted.
 */
#include "controls/xpcolor.h"

#include <algorithm>
#include <cmath>

namespace vantrel::controls {

RgbParts SplitRGB(OleColor color)
{
    const double v = color & 0xFFFFFFu;
    const double blue = std::floor(v / 65536);
    const double green = std::floor((v - blue * 65536) / 256);
    return {v - blue * 65536 - green * 256, green, blue};
}

OleColor clampedRgb(int red, int green, int blue)
{
    return platform::rgbOle(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

OleColor ShiftColor(OleColor color, int amount)
{
    // Blue moves in proportion to itself: with amount 48, a blue of 192 gains 48, one of 96 gains
    // 24, and 0 stays 0.
    const int blue = platform::blueOf(color);
    return clampedRgb(platform::redOf(color) + amount, platform::greenOf(color) + amount, blue + (blue * amount) / 192);
}

OleColor addToParts(OleColor color, int amount)
{
    return clampedRgb(platform::redOf(color) + amount, platform::greenOf(color) + amount,
                      platform::blueOf(color) + amount);
}

OleColor TranslateSysColor(OleColor color)
{
    if (color <= 0xFFFFFFu)
        return color;
    return platform::translateColor(platform::SystemColorFlag | (color & 0xFFFFFFu));
}

} // namespace vantrel::controls
