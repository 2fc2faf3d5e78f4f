#pragma once

#include "controls/grid/gridpaint.h"

class QWidget;

namespace vantrel::controls::grid {

// The faces of the grid's column headers, caption bar, totals line, button
// cells and check boxes. Header states: 1 normal, 2 hot, 3 pressed.

struct ThemeGradient {
    Rgb from = 0;   // ThemeCustomColorFrom
    Rgb to = 0;     // ThemeCustomColorTo
};

// DrawFrameControl of the button class: state bits 0x10 push button, 0x200
// pushed, 0x400 checked, 0x1000 hot, 0x4000 flat; without 0x10 a check box.
namespace dfcs {
inline constexpr unsigned CheckBox = 0x0;
inline constexpr unsigned PushButton = 0x10;
inline constexpr unsigned Pushed = 0x200;
inline constexpr unsigned Checked = 0x400;
inline constexpr unsigned Hot = 0x1000;
inline constexpr unsigned Flat = 0x4000;
} // namespace dfcs
void drawFrameControl(platform::Canvas& canvas, const QRect& rect, unsigned state);

// The system's own look of a header section (part Header) or a check box
// (part CheckBox), drawn through the widget's QStyle. False when there is no
// widget to take the style from.
enum class ThemePart { Header, CheckBox, PushButton };
bool drawThemePart(platform::Canvas& canvas, ThemePart part, int state, const QRect& rect, const QWidget* widget);

void drawHeaderXP(platform::Canvas& canvas, const QRect& rect, int state, bool flat, bool themeColours,
                  const ThemeGradient& theme);
void drawHeaderOffice(platform::Canvas& canvas, const QRect& rect, int state, bool singleGradient,
                      bool builtInColours, const ThemeGradient& theme);
// States 2 and 3 make rect one pixel narrower, in the caller's rectangle.
void drawHeaderGradient(platform::Canvas& canvas, QRect& rect, int state, const ThemeGradient& theme);

// A sort triangle of horizontal lines, each two pixels shorter than the one
// before: direction 2 points up, any other non-zero value down, 0 draws nothing.
void drawSortArrow(platform::Canvas& canvas, int x, int y, int width, int height, int direction);

// The face of one of the eight looks (ThemeStyle 0..7) for a column header,
// the caption bar or the totals line; other styles draw no face.
enum class FaceKind { Header, Caption, Totals };
void drawFace(platform::Canvas& canvas, FaceKind kind, int themeStyle, QRect& rect, int state,
              const ThemeGradient& theme, const QWidget* widget);

} // namespace vantrel::controls::grid
