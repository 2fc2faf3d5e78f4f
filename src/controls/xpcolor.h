#pragma once

#include "platform/olecolor.h"

namespace vantrel::controls {

using platform::OleColor;

// The colour arithmetic of the drawn button.

struct RgbParts {
    double red = 0, green = 0, blue = 0;
};

// SplitRGB: the three parts of a plain colour 0 .. &HFFFFFF.
RgbParts SplitRGB(OleColor color);

// ShiftColor: red and green move by amount, blue by (blue x amount) \ 192;
// every part clamped to 0 .. 255.
OleColor ShiftColor(OleColor color, int amount);

// A colour made of three parts, each clamped to 0 .. 255.
OleColor clampedRgb(int red, int green, int blue);

// The same colour with amount added to each part (clamped).
OleColor addToParts(OleColor color, int amount);

// TranslateSysColor: a value up to &HFFFFFF is the colour itself; any other
// is a system colour whose index is its low 24 bits, translated to the
// palette's current colour.
OleColor TranslateSysColor(OleColor color);

} // namespace vantrel::controls
