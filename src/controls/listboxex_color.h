#pragma once

#include "platform/canvas.h"
#include "platform/olecolor.h"

#include <QImage>
#include <cstdint>

namespace vantrel::controls {

// TranslateColor: the red, green and blue of an OLE colour (a system colour
// gives its current value), or -1 for a value that names no colour
// (platform::oleTranslateColor gives nothing for it).
std::int32_t translateOleColor(platform::OleColor color);

// BlendColor: alpha/255 of from and (255 - alpha)/255 of to per channel,
// rounded half to even. A colour that cannot be translated counts as white.
platform::OleColor blendColor(platform::OleColor from, platform::OleColor to, int alpha);

// The gradient styles of the list's background and selected rows.
namespace gradient {
inline constexpr int None = 0;
inline constexpr int Horizontal = 1;
inline constexpr int HorizontalMirrored = 2;
inline constexpr int Vertical = 3;
inline constexpr int VerticalMirrored = 4;
inline constexpr int DiagonalDown = 5;
inline constexpr int DiagonalUp = 6;
} // namespace gradient

// GradientDIB: a w x h block from c1 to c2 (RGB colours, low 24 bits used)
// in style 1, 3, 5 or 6; any other style gives a black block. Each step is
// the integer share (c2 - c1) * i / (n - 1) of the way, n being the number of
// steps; a single step is the sum of the integer halves of c1 and c2.
QImage gradientBlock(int width, int height, platform::OleColor c1, platform::OleColor c2, int style);

// PaintGradient: paints style 0-6 over (x, y, w, h); swap exchanges the
// colours first. The mirrored styles paint two halves placed as rounding puts
// them, which may leave the last column (or row) unpainted.
void paintGradient(platform::Canvas& canvas, int x, int y, int width, int height,
                   platform::OleColor c1, platform::OleColor c2, int style, bool swap);

} // namespace vantrel::controls
