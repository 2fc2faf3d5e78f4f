#pragma once

#include "platform/olecolor.h"

#include <QColor>
#include <cstdint>

namespace vantrel::controls::grid {

// A plain colour as the grid's drawing calls take it: 0x00BBGGRR, or -1 when
// a colour could not be translated.
using Rgb = std::int32_t;

// OleColorToRGB: a system colour index becomes its classic value (the grid's
// colours were designed against it); what OleTranslateColor refuses (an
// index outside the table, a palette index) gives -1.
Rgb oleColorToRGB(platform::OleColor color);

// Per channel alpha/255 of c1 plus (255 - alpha)/255 of c2, rounded half to even.
Rgb blendColors(Rgb c1, Rgb c2, int alpha);

// amount added to each channel; clamped to 255 when amount > 0 and to 0 when
// amount < 0; amount 0 returns the colour unchanged.
Rgb colorShift(Rgb color, int amount);

// The OLE colour translated, amount added to each channel, clamped to 0..255
// (an untranslatable colour starts from white).
Rgb shadeColor(platform::OleColor color, int amount);

QColor rgbToQColor(Rgb color);

} // namespace vantrel::controls::grid
