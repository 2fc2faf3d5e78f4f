/*
 * Converts between twips and pixels and provides the rounding and range-checked conversions.
 * roundPx, CInt and CLng share roundHalfEven, while twipsToPixels rounds differently.
 */
#include "platform/units.h"

#include "platform/runtimeerror.h"

#include <cmath>
#include <limits>

namespace vantrel::platform {

int twipsToPixels(double twips)
{
    // lround takes halves away from zero: 37.5 twips are 2.5 pixels and give 3, where roundPx(2.5)
    // gives 2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

int roundPx(double value) { return static_cast<int>(roundHalfEven(value)); }

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

namespace {
template <typename T>
T roundChecked(double value)
{
    const double rounded = roundHalfEven(value);
    // The range is tested after rounding: CInt accepts 32767.4 but overflows on 32767.5, which
    // rounds to 32768. NaN needs its own test because its comparisons are all false.
    if (std::isnan(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        raiseRuntimeError(rterr::Overflow);
    return static_cast<T>(rounded);
}
} // namespace

std::int16_t CInt(double value) { return roundChecked<std::int16_t>(value); }
std::int32_t CLng(double value) { return roundChecked<std::int32_t>(value); }
double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

} // namespace vantrel::platform
