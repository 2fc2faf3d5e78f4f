/*
 * Fills a ThemeColours from one of five built-in rows, picked by theme number. themeApply first
 * swaps ThemeFollowSystem for the answer of detectThemeColor. That answer is ThemeCustom, 5, one
 * past the last row, so setDefaultThemeColor returns early and the colours stay as they were.
 */
#include "controls/grid/gridtheme.h"

#include <array>

namespace vantrel::controls::grid {

using namespace platform;

namespace {
struct BuiltInSet {
    Rgb from, to;
    OleColor backColorBkg, backColorSel, foreColorSel, focusRectColor;
};

// The theme number is the index here, so the order of the rows matters: ThemeBlue, ThemeSilver and
// ThemeOlive are rows 0, 1 and 2.
constexpr std::array<BuiltInSet, 5> builtInSets = {{
    {rgbOle(203, 225, 252), rgbOle(125, 165, 224), vbApplicationWorkspace, 0xC56A31, 0xFFFFFF, 0x96FFFE},
    {rgbOle(244, 244, 251), rgbOle(130, 130, 146), vbApplicationWorkspace, 0xBFB4B2, 0x000000, 0x433D39},
    {rgbOle(247, 249, 225), rgbOle(139, 161, 105), vbApplicationWorkspace, 0x70A093, 0xFFFFFF, 0x96FFFE},
    {rgbOle(248, 248, 242), rgbOle(150, 159, 124), 0x6A7D6A, 0x778A77, 0xE1F9F7, 0x96FFFE},
    {rgbOle(255, 239, 165), rgbOle(160, 134, 73), 0x0F4C66, 0x37748E, 0xE1EEF9, 0x96FFFE},
}};
} // namespace

void setDefaultThemeColor(ThemeColours& colours, int theme, int focusRowHighlightStyle)
{
    if (theme < 0 || theme >= static_cast<int>(builtInSets.size()))
        return;
    const BuiltInSet& set = builtInSets[static_cast<std::size_t>(theme)];
    colours.customFrom = set.from;
    colours.customTo = set.to;
    colours.backColorBkg = set.backColorBkg;
    colours.backColor = vbWindowBackground;
    colours.foreColor = vbWindowText;
    colours.backColorSel = set.backColorSel;
    colours.foreColorSel = set.foreColorSel;
    colours.focusRectColor = set.focusRectColor;
    colours.gridColor = static_cast<OleColor>(colorShift(set.to, 25));
    // Must come after foreColorSel is taken from the set, because it replaces that value.
    if (focusRowHighlightStyle != 0)
        colours.foreColorSel = vbWindowText;
}

int detectThemeColor()
{
    return ThemeCustom;
}

void themeApply(ThemeColours& colours, int theme, int focusRowHighlightStyle)
{
    setDefaultThemeColor(colours, theme == ThemeFollowSystem ? detectThemeColor() : theme, focusRowHighlightStyle);
}

} // namespace vantrel::controls::grid
