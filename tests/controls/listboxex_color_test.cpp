/*
 * Checks the colour arithmetic of the list box: translating OLE colours to RGB, blending two of
 * them by a weight from 0 to 255, and gradients, first as image blocks and then painted on a
 * canvas. The expected values pin the rounding and the edge pixels as well as the shades, so a
 * change of formula that looks the same on screen can still fail here.
 */
#include "controls/listboxex_color.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

using namespace vantrel::controls;
using namespace vantrel::platform;

TEST(ListBoxExColor, BlendColorMixesEachChannel)
{
    struct Case { OleColor from, to; int alpha; OleColor expected; };
    // Alpha is the weight of the first colour, 255 minus alpha that of the second, in each
    // channel. In the fourth case green is (140 * 150 + 255 * 105) / 255 = 187.35, which gives
    // 0xBB.
    const Case cases[] = {
        {0x0000FF, 0xFFFFFF, 128, 0x7F7FFF},            // red over white, half way
        {0x123456, 0xABCDEF, 255, 0x123456},            // all of from
        {0x123456, 0xABCDEF, 0, 0xABCDEF},              // all of to
        {0xFF8C1A, 0xFFFFFF, 150, 0xFFBB78},            // the current line's fill with focus
        {0xFF8C1A, 0x000000, 250, 0xFA8919},            // the selection outline
        {0x000000, 0x0000FF, 1, 0x0000FE},              // 254.0
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendColor(c.from, c.to, c.alpha), c.expected) << std::hex << c.from << " " << std::dec << c.alpha;
}

TEST(ListBoxExColor, SystemColoursAreTranslatedBeforeBlending)
{
    // The shade depends on the running palette, so it is looked up and not written down. Weights
    // of 255 and 0 then leave only the system colour in the result, once as the first and once as
    // the second argument.
    const OleColor face = fromQColor(QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(blendColor(vbButtonFace, 0, 255), face);
    EXPECT_EQ(blendColor(0, vbButtonFace, 0), face);
}

TEST(ListBoxExColor, TranslateColorGivesMinusOneForValuesThatNameNoColour)
{
    // The top byte tells the kind of value: 0x02 is accepted and stripped, 0x80 looks up a system
    // colour, and 0x05 is refused.
    EXPECT_EQ(translateOleColor(0x00123456), 0x123456);
    EXPECT_EQ(translateOleColor(0x02123456), 0x123456);
    EXPECT_EQ(translateOleColor(0x80000063), -1);     // no such system colour
    EXPECT_EQ(translateOleColor(0x05000000), -1);
    // An untranslatable colour blends as white.
    EXPECT_EQ(blendColor(0x80000063, 0, 255), 0xFFFFFFu);
}

TEST(ListBoxExColor, GradientStylesRunFromTheFirstColourToTheSecond)
{
    const OleColor c1 = rgbOle(0, 0, 0), c2 = rgbOle(200, 100, 50);
    const QImage h = gradientBlock(5, 3, c1, c2, gradient::Horizontal);
    EXPECT_EQ(h.pixel(0, 2), qRgb(0, 0, 0));
    // Five columns make four steps, so column 2 is exactly half way and column 4 reaches the
    // second colour in full.
    EXPECT_EQ(h.pixel(2, 0), qRgb(100, 50, 25));
    EXPECT_EQ(h.pixel(4, 1), qRgb(200, 100, 50));
    const QImage v = gradientBlock(3, 5, c1, c2, gradient::Vertical);
    EXPECT_EQ(v.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(v.pixel(1, 4), qRgb(200, 100, 50));
    const QImage down = gradientBlock(3, 3, c1, c2, gradient::DiagonalDown);
    EXPECT_EQ(down.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(down.pixel(2, 2), qRgb(200, 100, 50));
    // This corner is as far from the start as from the end, so it gets the half.
    EXPECT_EQ(down.pixel(2, 0), qRgb(100, 50, 25));
    const QImage up = gradientBlock(3, 3, c1, c2, gradient::DiagonalUp);
    EXPECT_EQ(up.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(up.pixel(2, 0), qRgb(200, 100, 50));
}

TEST(ListBoxExColor, GradientStepsTruncateAndASingleStepTakesTheHalves)
{
    const QImage h = gradientBlock(4, 1, rgbOle(0, 0, 0), rgbOle(10, 0, 0), gradient::Horizontal);
    EXPECT_EQ(qRed(h.pixel(1, 0)), 3);   // 10 * 1 / 3 = 3.33
    // 10 * 2 / 3 = 6.67 is cut to 6, not rounded to 7.
    EXPECT_EQ(qRed(h.pixel(2, 0)), 6);
    // A single pixel has no step to divide by. Each colour is halved and cut on its own before
    // adding: 5 / 2 + 9 / 2 = 2 + 4 = 6, where the mean would be 7.
    const QImage one = gradientBlock(1, 1, rgbOle(5, 7, 255), rgbOle(9, 3, 255), gradient::Horizontal);
    EXPECT_EQ(one.pixel(0, 0), qRgb(2 + 4, 3 + 1, 127 + 127));
}

TEST(ListBoxExColor, UnknownGradientStyleGivesABlackBlock)
{
    // Both colours are white, so the black cannot come from either of them.
    const QImage block = gradientBlock(3, 2, vbWhite, vbWhite, 9);
    EXPECT_EQ(block.pixel(1, 1), qRgb(0, 0, 0));
}

class PaintGradient : public ::testing::Test {
protected:
    QImage image{8, 4, QImage::Format_RGB32};
    // No gradient in these tests produces this colour, so a pixel that still has it was not
    // painted.
    void SetUp() override { image.fill(qRgb(1, 2, 3)); }
    void paint(int w, int h, OleColor c1, OleColor c2, int style, bool swap)
    {
        // The canvas ends with this function, before a test reads the image.
        Canvas canvas(&image);
        paintGradient(canvas, 0, 0, w, h, c1, c2, style, swap);
    }
};

TEST_F(PaintGradient, StyleNoneLeavesTheRectangle)
{
    paint(8, 4, vbBlack, vbWhite, gradient::None, true);
    EXPECT_EQ(image.pixel(3, 2), qRgb(1, 2, 3));
}

TEST_F(PaintGradient, MirroredHorizontalHalvesOverlapAndLeaveTheLastColumn)
{
    const OleColor c1 = rgbOle(0, 0, 0), c2 = rgbOle(100, 100, 100);
    // Half of 6 is 3: one half covers columns 0 to 2, the other 2 to 4, and nothing reaches column
    // 5.
    paint(6, 4, c1, c2, gradient::HorizontalMirrored, false);
    EXPECT_EQ(qRed(image.pixel(0, 1)), 0);
    EXPECT_EQ(qRed(image.pixel(1, 1)), 50);
    EXPECT_EQ(qRed(image.pixel(2, 1)), 100);  // both halves meet here: c2 once
    EXPECT_EQ(qRed(image.pixel(3, 1)), 50);
    EXPECT_EQ(qRed(image.pixel(4, 1)), 0);
    EXPECT_EQ(image.pixel(5, 1), qRgb(1, 2, 3));
}

TEST_F(PaintGradient, SwapExchangesTheColours)
{
    paint(4, 4, rgbOle(0, 0, 0), rgbOle(90, 90, 90), gradient::Horizontal, true);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 90);
    EXPECT_EQ(qRed(image.pixel(3, 0)), 0);
}

TEST_F(PaintGradient, MirroredVerticalLeavesTheBottomRow)
{
    // The same in rows: halves of 2 cover rows 0 to 1 and 1 to 2, so row 3 keeps the fill.
    paint(8, 4, rgbOle(0, 0, 0), rgbOle(100, 100, 100), gradient::VerticalMirrored, false);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(image.pixel(0, 1)), 100);
    EXPECT_EQ(qRed(image.pixel(0, 2)), 0);
    EXPECT_EQ(image.pixel(0, 3), qRgb(1, 2, 3));
}
