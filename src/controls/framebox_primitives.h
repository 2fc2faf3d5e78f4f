#pragma once

#include "platform/canvas.h"
#include "platform/olecolor.h"
#include "platform/picture.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <QString>

// The frame's own drawing routines: lines and boxes in plain RGB colours,
// line-by-line gradients, colour averaging, caption shortening, the corner
// pixels and the transparent, greyscale or faded copy of a picture. The style
// painters of the frame are built from these.
namespace vantrel::controls::framebox {

using platform::OleColor;

// A box for the gradient routines: left, top, width, height.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A rectangle as the GDI gives it: right and bottom excluded.
struct GdiRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    QRect toQRect() const { return platform::fromLTRB(left, top, right, bottom); }
};

using platform::roundPx;

// A colour as the frame translates it: a system colour is resolved now, a
// plain one keeps its red, green and blue; a value that names no colour
// (platform::oleTranslateColor gives nothing for it) gives -1.
OleColor translateColor(OleColor color);
inline constexpr OleColor InvalidColor = 0xFFFFFFFFu;

OleColor averageColors(OleColor a, OleColor b);

// One-pixel line from (x1, y1) to (x2, y2), the end point not painted.
void drawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2, OleColor color);
// The outline through (x, y) and (x + width, y + height), both included: it
// covers width + 1 by height + 1 pixels.
void drawRectangle(platform::Canvas& canvas, int x, int y, int width, int height, OleColor color);
void drawRectangle(platform::Canvas& canvas, const Box& box, OleColor color);
// A rounded (or square) box with a one-pixel outline in pen, filled with brush
// unless transparent.
void drawRoundBox(platform::Canvas& canvas, bool rounded, int radius, OleColor brush, OleColor pen,
                  const GdiRect& rect, bool transparent);
// Line-by-line gradient; the first and last positions are left undrawn.
void drawGradient(platform::Canvas& canvas, OleColor startColor, OleColor endColor, int x, int y, int a, int b,
                  bool vertical);
// Kinds: 0 vertical, 1 horizontal, 2 vertical mirrored, 3 horizontal mirrored.
void drawGradientBox(platform::Canvas& canvas, OleColor colorA, OleColor colorB, const Box& box, int kind,
                     bool outline, OleColor outlineColor, double split);
void drawMirrorGradient(platform::Canvas& canvas, OleColor colorA, OleColor colorB, const Box& box, bool vertical,
                        double split);
// The eight pixels that round off a box drawn from (0, 0) to (width - 1, height - 1).
void drawCornerPixels(platform::Canvas& canvas, int width, int height, OleColor color);
void fillRegion(platform::Canvas& canvas, const QRegion& region, OleColor color);

// The text, shortened with "..." to fit width; empty when not even the first
// character with "..." fits.
QString fitCaption(const QString& text, int width, const QFontMetrics& metrics);

// DrawTransparentPicture: the picture, width x height, over the pixels of
// surface (the image the canvas paints on) at (x, y). Pixels of keyColor stay
// transparent; the others become solidColor (when it is 0 or more; with
// darkOnly only the dark ones), a grey (greyscale), a two-to-one mix with the
// background (fade) or the picture's own pixel. A bitmap is taken as it is
// from its top-left corner; an icon is drawn scaled to width x height on a
// keyColor ground, so its own transparent pixels stay transparent too; an
// empty picture leaves only the ground. A width or height of 0 draws nothing;
// a negative one takes the picture's own.
void drawTransparentPicture(platform::Canvas& canvas, const QImage& surface, int x, int y, int width, int height,
                            const platform::Picture& picture, OleColor keyColor, int solidColor, bool darkOnly,
                            bool greyscale, bool fade);

} // namespace vantrel::controls::framebox
