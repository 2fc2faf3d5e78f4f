/*
 * Pins how the numeric conversions round, where they overflow, and the scale of 15 twips to a
 * pixel.
 */
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(Units, RoundingFollowsTheRuntime)
{
    struct Case { double in; int cint; double intValue; double fix; };
    // Ties go to the even integer, 2.5 to 2 and 3.5 to 4; for -2.5, Int goes down to -3 and Fix
    // toward zero to -2.
    const Case cases[] = {
        {2.5, 2, 2, 2}, {3.5, 4, 3, 3}, {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
        {0.4999, 0, 0, 0}, {1.5, 2, 1, 1}, {-0.5, 0, -1, 0}, {32767.4, 32767, 32767, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.in), c.cint) << c.in;
        EXPECT_EQ(CLng(c.in), c.cint) << c.in;
        EXPECT_EQ(roundPx(c.in), c.cint) << c.in;
        EXPECT_EQ(Int(c.in), c.intValue) << c.in;
        EXPECT_EQ(Fix(c.in), c.fix) << c.in;
    }
}

TEST(Units, OverflowRaisesErrorSix)
{
    // The range applies to the rounded value: 32767.5 becomes 32768 and fails, while -32768.4
    // becomes -32768 and fits.
    for (double bad : {32767.5, -32768.6, 1e10}) {
        try {
            CInt(bad);
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), rterr::Overflow);
        }
    }
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_THROW(CLng(2147483647.5), RuntimeError);
}

TEST(Units, TwipsAndPixels)
{
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(4800), 320);
    // 22 / 15 is 1.47 and 23 / 15 is 1.53.
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_EQ(twipsToPixels(23), 2);
    EXPECT_EQ(pixelsToTwips(20), 300);
}
