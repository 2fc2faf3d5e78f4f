#pragma once

#include <QColor>
#include <cstdint>
#include <optional>

namespace vantrel::platform {

// An OLE colour: 0x00BBGGRR, or, with the high bit set, the index of a
// system colour in its low byte.
using OleColor = std::uint32_t;

inline constexpr OleColor SystemColorFlag = 0x80000000u;

constexpr OleColor rgbOle(int red, int green, int blue)
{
    return static_cast<OleColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The runtime's system colour constants.
inline constexpr OleColor vbScrollBars = 0x80000000u;
inline constexpr OleColor vbDesktop = 0x80000001u;
inline constexpr OleColor vbActiveTitleBar = 0x80000002u;
inline constexpr OleColor vbInactiveTitleBar = 0x80000003u;
inline constexpr OleColor vbMenuBar = 0x80000004u;
inline constexpr OleColor vbWindowBackground = 0x80000005u;
inline constexpr OleColor vbWindowFrame = 0x80000006u;
inline constexpr OleColor vbMenuText = 0x80000007u;
inline constexpr OleColor vbWindowText = 0x80000008u;
inline constexpr OleColor vbTitleBarText = 0x80000009u;
inline constexpr OleColor vbActiveBorder = 0x8000000Au;
inline constexpr OleColor vbInactiveBorder = 0x8000000Bu;
inline constexpr OleColor vbApplicationWorkspace = 0x8000000Cu;
inline constexpr OleColor vbHighlight = 0x8000000Du;
inline constexpr OleColor vbHighlightText = 0x8000000Eu;
inline constexpr OleColor vbButtonFace = 0x8000000Fu;
inline constexpr OleColor vbButtonShadow = 0x80000010u;
inline constexpr OleColor vbGrayText = 0x80000011u;
inline constexpr OleColor vbButtonText = 0x80000012u;
inline constexpr OleColor vbInactiveCaptionText = 0x80000013u;
inline constexpr OleColor vb3DHighlight = 0x80000014u;
inline constexpr OleColor vb3DDKShadow = 0x80000015u;
inline constexpr OleColor vb3DLight = 0x80000016u;
inline constexpr OleColor vbInfoText = 0x80000017u;
inline constexpr OleColor vbInfoBackground = 0x80000018u;
inline constexpr OleColor vbHotLight = 0x8000001Au;

// The plain colour constants.
inline constexpr OleColor vbBlack = 0x000000u;
inline constexpr OleColor vbWhite = 0xFFFFFFu;
inline constexpr OleColor vbRed = 0x0000FFu;
inline constexpr OleColor vbGreen = 0x00FF00u;
inline constexpr OleColor vbBlue = 0xFF0000u;
inline constexpr OleColor vbYellow = 0x00FFFFu;
inline constexpr OleColor vbMagenta = 0xFF00FFu;
inline constexpr OleColor vbCyan = 0xFFFF00u;

constexpr bool isSystemColor(OleColor color) { return (color & SystemColorFlag) != 0; }

// OleTranslateColor: a system colour becomes the current palette's colour for
// that index, a plain colour its red, green and blue.
QColor toQColor(OleColor color);
OleColor translateColor(OleColor color);   // always a plain 0x00BBGGRR value
OleColor fromQColor(const QColor& color);
// OleTranslateColor without a palette: a plain or palette-relative RGB value
// gives its red, green and blue, a system colour its current value. A system
// index the platform does not have, a palette index (there is no palette) or
// any other high byte names no colour and gives nothing.
std::optional<OleColor> oleTranslateColor(OleColor color);
// The classic Windows value of a colour from the fixed table, whatever the
// desktop palette: drawn controls whose colours were designed on Windows use
// it, so that a dark palette does not turn their dark text white on white.
// Plain colours come back as they are; an index outside the table gives 0.
OleColor classicColor(OleColor color);

constexpr int redOf(OleColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(OleColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(OleColor c) { return static_cast<int>((c >> 16) & 0xFF); }

} // namespace vantrel::platform
