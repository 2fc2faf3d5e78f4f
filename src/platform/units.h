#pragma once

#include <cstdint>

namespace vantrel::platform {

// Window positions and sizes are kept in twips: 15 twips a pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);          // rounded to the nearest pixel
double pixelsToTwips(int pixels);

// The runtime's numeric conversions. CInt and CLng round half to even
// (2.5 -> 2, 3.5 -> 4) and raise error 6 "Overflow" outside their range;
// Int floors (-2.5 -> -3); Fix truncates towards zero (-2.5 -> -2).
std::int16_t CInt(double value);
std::int32_t CLng(double value);
double Int(double value);
double Fix(double value);
double roundHalfEven(double value);
// A fractional pixel position or size rounded half to even, as the drawn
// controls round every one they compute.
int roundPx(double value);

} // namespace vantrel::platform
