/*
 * Checks the colour arithmetic on OLE colour values: shifting a colour, splitting and recombining
 * its parts with clamping to 0 to 255, and resolving system colours through the application
 * palette.
 */
#include "controls/xpcolor.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace vantrel::controls;
using vantrel::platform::rgbOle;

// Red and green take the amount as it is, while blue takes blue x amount / 192. In the first case
// blue 96 gains 96 x 20 / 192 = 10 and becomes 106.
TEST(XPColor, ShiftColor)
{
    const struct { OleColor color; int amount; OleColor expected; } cases[] = {
        {rgbOle(200, 100, 96), 20, rgbOle(220, 120, 106)},
        {rgbOle(10, 10, 10), -20, rgbOle(0, 0, 9)},         // red, green clamped; blue -200 \ 192 = -1
        {rgbOle(250, 250, 250), 48, rgbOle(255, 255, 255)},  // clamped at 255
        {rgbOle(192, 192, 192), -8, rgbOle(184, 184, 184)},  // blue: 192 x -8 \ 192 = -8
        {rgbOle(100, 100, 100), -8, rgbOle(92, 92, 96)},     // blue: -800 \ 192 = -4 (toward zero)
        {rgbOle(0, 0, 0), 0, rgbOle(0, 0, 0)},
        {rgbOle(1, 2, 191), 1, rgbOle(2, 3, 191)},           // 191 \ 192 = 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftColor(c.color, c.amount), c.expected) << std::hex << c.color << " " << std::dec << c.amount;
}

TEST(XPColor, SplitRGBAndComposition)
{
    const RgbParts parts = SplitRGB(rgbOle(12, 34, 56));
    EXPECT_EQ(parts.red, 12);
    EXPECT_EQ(parts.green, 34);
    EXPECT_EQ(parts.blue, 56);
    // The sums are 171, 274 and 323, so green and blue are cut to 255.
    EXPECT_EQ(clampedRgb(0 + 171, 120 + 154, 215 + 108), rgbOle(171, 255, 255));
    EXPECT_EQ(clampedRgb(-3, 300, 7), rgbOle(0, 255, 7));
    // Adds the same amount to each part: blue 0 becomes 8 here, where ShiftColor would leave it at
    // 0.
    EXPECT_EQ(addToParts(rgbOle(250, 100, 0), 8), rgbOle(255, 108, 8));
}

TEST(XPColor, TranslateSysColor)
{
    EXPECT_EQ(TranslateSysColor(rgbOle(1, 2, 3)), rgbOle(1, 2, 3));
    EXPECT_EQ(TranslateSysColor(0xFFFFFFu), 0xFFFFFFu);
    // The expected colour is read from the running palette, because it depends on the style and
    // the desktop.
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(TranslateSysColor(vantrel::platform::vbButtonFace), vantrel::platform::fromQColor(face));
}
