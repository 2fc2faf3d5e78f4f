#pragma once

#include "controls/grid/gridpaintcolor.h"
#include "platform/olecolor.h"

namespace vantrel::controls::grid {

// The colours a colour theme sets in one step.
struct ThemeColours {
    Rgb customFrom = 0;                 // ThemeCustomColorFrom
    Rgb customTo = 0;                   // ThemeCustomColorTo
    platform::OleColor backColorBkg = 0;
    platform::OleColor backColor = 0;
    platform::OleColor foreColor = 0;
    platform::OleColor backColorSel = 0;
    platform::OleColor foreColorSel = 0;
    platform::OleColor focusRectColor = 0;
    platform::OleColor gridColor = 0;
};

// ThemeColor values.
inline constexpr int ThemeBlue = 0, ThemeSilver = 1, ThemeOlive = 2, ThemeCustom = 5, ThemeFollowSystem = 6;

// SetDefaultThemeColor: the built-in set 0..4 written into colours (grid
// lines the end colour lightened by 25; with a gradient focus bar the
// selected text takes the window text colour). Other values change nothing.
void setDefaultThemeColor(ThemeColours& colours, int theme, int focusRowHighlightStyle);

// The built-in set that follows the desktop's colour scheme. Visual styles
// of the Windows kind do not exist here, so the desktop is never "themed":
// the answer is the custom set, which leaves every colour as the container
// set it.
int detectThemeColor();

// ThemeApply: follow the desktop for 6, else the built-in set of theme.
void themeApply(ThemeColours& colours, int theme, int focusRowHighlightStyle);

} // namespace vantrel::controls::grid
