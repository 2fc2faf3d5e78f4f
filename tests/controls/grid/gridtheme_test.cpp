/*
 * Checks the colours that each built-in theme number writes into a ThemeColours, and that other
 * numbers write none. System colours are compared as their constants, not as the shade they have
 * on screen. Plain literals hold red in the lowest byte: 0xC56A31 is red 49, green 106, blue 197.
 */
#include "controls/grid/gridtheme.h"

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using namespace vantrel::platform;

TEST(GridTheme, BuiltInSets)
{
    struct Case { int theme; Rgb from, to; OleColor bkg, sel, foreSel, focus; Rgb grid; };
    // In each row the grid colour is the second gradient colour with 25 added to every channel:
    // 125, 165, 224 gives 150, 190, 249.
    const Case cases[] = {
        {0, rgbOle(203, 225, 252), rgbOle(125, 165, 224), vbApplicationWorkspace, 0xC56A31, 0xFFFFFF, 0x96FFFE, static_cast<Rgb>(rgbOle(150, 190, 249))},
        {1, rgbOle(244, 244, 251), rgbOle(130, 130, 146), vbApplicationWorkspace, 0xBFB4B2, 0x0, 0x433D39, static_cast<Rgb>(rgbOle(155, 155, 171))},
        {2, rgbOle(247, 249, 225), rgbOle(139, 161, 105), vbApplicationWorkspace, 0x70A093, 0xFFFFFF, 0x96FFFE, static_cast<Rgb>(rgbOle(164, 186, 130))},
        {3, rgbOle(248, 248, 242), rgbOle(150, 159, 124), 0x6A7D6A, 0x778A77, 0xE1F9F7, 0x96FFFE, static_cast<Rgb>(rgbOle(175, 184, 149))},
        {4, rgbOle(255, 239, 165), rgbOle(160, 134, 73), 0x0F4C66, 0x37748E, 0xE1EEF9, 0x96FFFE, static_cast<Rgb>(rgbOle(185, 159, 98))},
    };
    for (const Case& c : cases) {
        ThemeColours t;
        setDefaultThemeColor(t, c.theme, 0);
        EXPECT_EQ(t.customFrom, c.from) << c.theme;
        EXPECT_EQ(t.customTo, c.to) << c.theme;
        EXPECT_EQ(t.backColorBkg, c.bkg) << c.theme;
        EXPECT_EQ(t.backColor, vbWindowBackground) << c.theme;
        EXPECT_EQ(t.foreColor, vbWindowText) << c.theme;
        EXPECT_EQ(t.backColorSel, c.sel) << c.theme;
        EXPECT_EQ(t.foreColorSel, c.foreSel) << c.theme;
        EXPECT_EQ(t.focusRectColor, c.focus) << c.theme;
        EXPECT_EQ(static_cast<Rgb>(t.gridColor), c.grid) << c.theme;
    }
}

TEST(GridTheme, GradientFocusBarTakesWindowTextForSelection)
{
    ThemeColours t;
    // With 0 as the last argument the same theme gives 0x0 here, as the table above shows.
    setDefaultThemeColor(t, 1, 1);
    EXPECT_EQ(t.foreColorSel, vbWindowText);
}

TEST(GridTheme, CustomFollowSystemAndUnknownValuesKeepEveryColour)
{
    // The values put in beforehand must survive, including a grid colour of 0, which may not be
    // taken for one that is unset.
    for (int theme : {5, 6, 7, -1}) {
        ThemeColours t;
        t.backColor = 0x123456;
        t.customFrom = 0x010203;
        t.gridColor = 0;
        themeApply(t, theme, 0);
        EXPECT_EQ(t.backColor, 0x123456u) << theme;
        EXPECT_EQ(t.customFrom, 0x010203) << theme;
        EXPECT_EQ(t.gridColor, 0u) << theme;
    }
}
