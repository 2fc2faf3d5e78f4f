/*
 * Checks the colour arithmetic of the grid's painting: blending, shifting and the translation of
 * system colours. Colours are numbers with one byte per channel, and oleColorToRGB returns -1 when
 * it can't translate one. shadeColor builds on the other two: it translates first and then shifts.
 */
#include "controls/grid/gridpaintcolor.h"

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using namespace vantrel::platform;

TEST(GridPaintColor, BlendColors)
{
    struct Case { Rgb c1, c2; int alpha; Rgb expected; };
    // Alpha is the weight of the first colour out of 255: 128 gives 255 * 128 / 255 = 128 = 0x80,
    // 255 returns the first colour and 0 the second.
    const Case cases[] = {
        {0xFF, 0, 128, 0x80},
        {0x123456, 0xABCDEF, 255, 0x123456},
        {0x123456, 0xABCDEF, 0, 0xABCDEF},
        {0xFFFFFF, 0x000000, 150, 0x969696},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendColors(c.c1, c.c2, c.alpha), c.expected) << std::hex << c.c1 << " " << c.c2 << " " << c.alpha;
}

TEST(GridPaintColor, ColorShiftClampsOnlyInTheDirectionOfTheShift)
{
    EXPECT_EQ(colorShift(0x808080, 200), 0xFFFFFF);
    EXPECT_EQ(colorShift(0x101010, -40), 0);
    EXPECT_EQ(colorShift(0x123456, 0), 0x123456);
    // Each channel shifts by itself: 0x00 + 25 = 0x19, 0xFF stays at its limit and 0x10 + 25 = 41
    // = 0x29, with no carry into the next channel.
    EXPECT_EQ(colorShift(0x00FF10, 25), 0x19FF29);
}

TEST(GridPaintColor, ShadeColorTranslatesSystemColoursFirst)
{
    const Rgb face = oleColorToRGB(vbButtonFace);
    EXPECT_EQ(shadeColor(vbButtonFace, -50), colorShift(face, -50));
    EXPECT_EQ(shadeColor(0xFFFFFF, 10), 0xFFFFFF);
    // 255 - 55 = 200 = 0xC8 in each channel.
    EXPECT_EQ(shadeColor(0x800000FFu, -55), 0xC8C8C8);  // untranslatable: starts from white
}

TEST(GridPaintColor, OleColorToRgbUsesTheFixedSystemTable)
{
    EXPECT_EQ(oleColorToRGB(vbWindowText), 0);
    EXPECT_EQ(oleColorToRGB(vbWindowBackground), 0xFFFFFF);
    EXPECT_EQ(oleColorToRGB(0x0000FF), 0xFF);
    EXPECT_EQ(oleColorToRGB(0x800000FFu), -1);
    EXPECT_EQ(oleColorToRGB(0x010000FFu), -1);      // a palette index names no colour here
    EXPECT_EQ(oleColorToRGB(0x020000FFu), 0xFF);    // palette-relative RGB is the RGB
}
