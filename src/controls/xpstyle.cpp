// xpstyle.cpp — the face of an XPbtn below its picture and caption:
// [Background] per style, the parent's picture  [Borders] per style
// [Bevels] raised, sunken, default outline  [Style 3] gradient face and region
#include "controls/xpstyle.h"

#include "platform/canvas.h"
#include "platform/units.h"

namespace vantrel::controls {

using platform::Canvas;
using platform::fromLTRB;
using platform::toQColor;

namespace {

// The painter of one repaint, with the face size and the host's back colour
// that the background step may change.
struct FacePainter {
    Canvas& canvas;
    const ButtonLook& look;
    int w, h;
    // Starts as the colour left by the last repaint. drawXpButton reads it back after painting and
    // returns it for the next one.
    OleColor host;

    // DrawRect: a filled rectangle or its one-pixel outline, GDI edges.
    void rect(int left, int top, int right, int bottom, OleColor color, bool fill = false)
    {
        // Colours are translated here, so system colours may be passed in. line and pixel do not
        // translate: their callers hand them plain colours.
        const QRect r = fromLTRB(left, top, right, bottom);
        const QColor c = toQColor(TranslateSysColor(color));
        if (fill)
            canvas.fillRect(r, c);
        else
            canvas.frameRect(r, c);
    }
    void line(int x1, int y1, int x2, int y2, OleColor rgb) { canvas.line(x1, y1, x2, y2, toQColor(rgb)); }
    void pixel(int x, int y, OleColor rgb) { canvas.setPixel(x, y, toQColor(rgb)); }

    // Setting the host's back colour fills the whole face with it.
    void setHostBackColor(OleColor color)
    {
        // The fill covers whatever is on the face, so this may run in the background step but not
        // once borders are drawn.
        host = color;
        canvas.fillRect(QRect(0, 0, w, h), toQColor(TranslateSysColor(color)));
    }

    void paintParentBackground()
    {
        if (!look.parentBackground.isNull())
            canvas.drawImage(QPoint(0, 0), look.parentBackground);
    }

    void paintBackground();
    void drawBorders();
    void edgeFrame(bool sunken);
    void bevel(OleColor base, int width, int depth, bool sunken);
    void defaultFrame();
    void markRing(OleColor color, int bottom, int top, int second, int sides);
    void xpStyle(bool pressedMode, bool hot);
};

void FacePainter::paintBackground()
{
    if (look.style == 3)
        return;   // the style-3 painter fills the face itself
    // Styles 0, 1 and 4 keep the fill drawXpButton has just made, or get the parent's picture over
    // it.
    if (look.style != 2) {
        if (look.transparentBG)
            paintParentBackground();
        return;
    }
    // A pressed button does not show the parent's picture, even with TransparentBG.
    if (look.pressed || !look.transparentBG)
        setHostBackColor(look.backColor);
    else
        paintParentBackground();
    const OleColor highlight = TranslateSysColor(platform::vbHighlight);
    // The default tints are the system highlight made paler. A highlight of (0, 0, 128) gives
    // (171, 154, 236) for hover and (156, 139, 236) for pressed; sums above 255 are clamped.
    const int r = platform::redOf(highlight), g = platform::greenOf(highlight), b = platform::blueOf(highlight);
    if (look.hover && !look.pressed)
        setHostBackColor(look.xpDefaultColors ? clampedRgb(r + 171, g + 154, b + 108) : look.xpColorHover);
    if (look.pressed)
        setHostBackColor(look.xpDefaultColors ? clampedRgb(r + 156, g + 139, b + 108) : look.xpColorPressed);
}

void FacePainter::drawBorders()
{
    // Style 0 has an edge at all times, style 1 while hovered or pressed. A style not listed gets
    // no border.
    switch (look.style) {
    case 2:
        if (look.xpShowBorderAlways || look.hover)
            rect(0, 0, w, h, look.foreColor);
        break;
    case 3:
        if (look.pressed)
            xpStyle(true, false);
        else
            xpStyle(false, look.hover);
        break;
    case 0:
    case 1:
        if (look.pressed)
            edgeFrame(true);
        else if (look.hover || look.style == 0)
            edgeFrame(false);
        // Goes over the edge just drawn, so it must come second. Focus brings the frame in style 0
        // alone and not while pressed; the default button gets it in either state.
        if (look.displayAsDefault || (look.focused && look.style == 0 && !look.pressed))
            defaultFrame();
        break;
    default:
        break;
    }
}

// The raised (or, pressed, sunken) edge of styles 0 and 1: a bevel when
// BEVEL is above 1, else a shadow and a highlight outline.
void FacePainter::edgeFrame(bool sunken)
{
    if (look.bevel > 1) {
        bevel(TranslateSysColor(host), look.bevel, look.bevelDepth, sunken);
        return;
    }
    rect(0, 0, w, h, sunken ? platform::vb3DHighlight : platform::vbButtonShadow);
    // One pixel larger than the face, so its right and bottom lines fall outside and the first
    // outline stays visible there. Raised, this leaves highlight at the top and left and shadow at
    // the right and bottom; the order of the two calls matters.
    rect(0, 0, w + 1, h + 1, sunken ? platform::vbButtonShadow : platform::vb3DHighlight);
}

// Raised: the rings darken outward from the inside and the top and left
// lines lighten outward. Sunken: the rings lighten and the lines darken.
void FacePainter::bevel(OleColor base, int n, int d, bool sunken)
{
    // The two are not mirror images: darkening scales the change of blue, lightening adds the same
    // amount to each part.
    const auto darker = [d](OleColor c) { return ShiftColor(c, -d); };
    const auto lighter = [d](OleColor c) { return addToParts(c, d); };
    OleColor ring = base;
    // Each pass shades the colour of the pass before, and k runs down to 0, so n gives n + 1
    // rings. Raised with n = 2, d = 8 and a red of 192: the rings have 184, 176 and 168 from the
    // inside out.
    for (int k = n; k >= 0; --k) {
        ring = sunken ? lighter(ring) : darker(ring);
        rect(k, k, w - k, h - k, ring);
    }
    // Starts again from the base and covers the top and left of the rings. In the same example
    // these lines have a red of 200, 208 and 216.
    OleColor edge = base;
    for (int k = n; k >= 0; --k) {
        edge = sunken ? darker(edge) : lighter(edge);
        line(k, k, w - k - 1, k, edge);
        line(k, k, k, h - k - 1, edge);
    }
}

void FacePainter::defaultFrame()
{
    if (look.bevel > 1) {
        // The same rings as edgeFrame draws, in stronger steps: a BEVELDEPTH of 8 becomes 11.
        bevel(TranslateSysColor(host), look.bevel, look.bevelDepth + 3, false);
        return;
    }
    // This outline is one pixel short, so its right and bottom lines lie just inside the edge. The
    // larger one then takes over the top and left.
    rect(0, 0, w - 1, h - 1, platform::vbButtonShadow);
    rect(0, 0, w + 1, h + 1, platform::vb3DHighlight);
}

// The focus or hover ring of style 3 in color: an outline inside the border,
// then the bottom line, the two top lines and the two side lines in shades
// of it (ShiftColor by the given amounts).
void FacePainter::markRing(OleColor color, int bottom, int top, int second, int sides)
{
    rect(1, 2, w - 1, h - 2, color);
    // ShiftColor works on the colour parts, so a system colour has to be translated first; rect
    // does that for itself.
    const OleColor c = TranslateSysColor(color);
    line(2, h - 2, w - 2, h - 2, ShiftColor(c, bottom));
    line(2, 1, w - 2, 1, ShiftColor(c, top));
    line(1, 2, w - 1, 2, ShiftColor(c, second));
    line(2, 3, 2, h - 3, ShiftColor(c, sides));
    line(w - 3, 3, w - 3, h - 3, ShiftColor(c, sides));
}

int shiftStep(float step, int i)
{
    return -static_cast<int>(platform::roundHalfEven(static_cast<double>(step * static_cast<float>(i))));
}

void FacePainter::xpStyle(bool pressedMode, bool hot)
{
    const OleColor back = TranslateSysColor(look.backColor);
    rect(0, 0, w, h, back, true);
    // The pixel diagonally inside each corner. MakeXPRegion cuts away the three outside it, so
    // these join the border lines around the corner.
    const auto corners = [&](OleColor c) {
        pixel(1, 1, c);
        pixel(1, h - 2, c);
        pixel(w - 2, 1, c);
        pixel(w - 2, h - 2, c);
    };
    if (!look.enabled) {
        // Each shift clamps, so the steps do not simply add up: a red of 240 becomes 255 here,
        // then 231 in the fill, 171 in the outline and 183 in the corners. Returning early leaves
        // out gradient, focus and hover.
        const OleColor e = ShiftColor(back, 48);
        rect(0, 0, w, h, ShiftColor(e, -24), true);
        rect(0, 0, w, h, ShiftColor(e, -84));
        corners(ShiftColor(e, -72));
        return;
    }
    // In style 3 the custom pressed colour tints the focus ring, not the pressed face.
    const OleColor focus = look.xpDefaultColors ? platform::rgbOle(140, 170, 230) : look.xpColorPressed;
    const OleColor hotColor = look.xpDefaultColors ? platform::rgbOle(225, 153, 71) : look.xpColorHover;
    const OleColor dark = TranslateSysColor(platform::vb3DDKShadow);

    if (!pressedMode) {
        const OleColor b = ShiftColor(back, 48);
        const float step = 25.0f / static_cast<float>(h);
        // Darkens downwards. The lines run the full width, so outline and corners have to follow;
        // the outline also covers row 0, which the loop leaves out.
        for (int i = 1; i <= h; ++i)
            line(0, i, w, i, ShiftColor(b, shiftStep(step, i)));
        rect(0, 0, w, h, platform::vb3DDKShadow);
        corners(dark);
        if (look.focused) {
            markRing(focus, -33, 65, 50, 31);
        } else {
            line(2, h - 2, w - 2, h - 2, ShiftColor(b, -48));
            line(1, h - 3, w - 2, h - 3, ShiftColor(b, -32));
            line(w - 2, 2, w - 2, h - 2, ShiftColor(b, -36));
            line(w - 3, 3, w - 3, h - 3, ShiftColor(b, -24));
            line(2, 1, w - 2, 1, ShiftColor(b, 16));
            line(1, 2, w - 2, 2, ShiftColor(b, 10));
            line(1, 2, 1, h - 2, ShiftColor(b, -5));
            line(2, 3, 2, h - 3, ShiftColor(b, -10));
        }
        // Covers the same pixels as the focus ring, so a button both focused and hovered shows the
        // hover ring.
        if (hot)
            markRing(hotColor, -40, 90, 35, 20);
        return;
    }
    const OleColor b = ShiftColor(ShiftColor(back, 48), -32);
    const float step = 15.0f / static_cast<float>(h);
    // Runs from the bottom row up, which puts the darkest line at the top, the reverse of the
    // normal face. Focus and hover have no ring here.
    for (int i = 1; i <= h; ++i)
        line(0, h - i, w, h - i, ShiftColor(b, shiftStep(step, i)));
    rect(0, 0, w, h, platform::vb3DDKShadow);
    corners(dark);
    // The inner lines are reversed as well, light at the bottom and dark at the top, so the face
    // looks pushed in.
    line(2, h - 2, w - 2, h - 2, ShiftColor(b, 16));
    line(1, h - 3, w - 2, h - 3, ShiftColor(b, 10));
    line(w - 2, 2, w - 2, h - 2, ShiftColor(b, 5));
    line(w - 3, 3, w - 3, h - 3, b);
    line(2, 1, w - 2, 1, ShiftColor(b, -32));
    line(1, 2, w - 2, 2, ShiftColor(b, -24));
    line(1, 2, 1, h - 2, ShiftColor(b, -32));
    line(2, 2, 2, h - 2, ShiftColor(b, -22));
}

} // namespace

ButtonPaint drawXpButton(Canvas& canvas, const ButtonLook& look, const XPbtnLayout& previous)
{
    const int w = look.face.width(), h = look.face.height();
    FacePainter face{canvas, look, w, h, look.hostBackColor};
    // Wipes the last repaint with the colour it left behind; styles 0, 1 and 4 without
    // TransparentBG keep this as their background.
    canvas.fillRect(QRect(0, 0, w, h), toQColor(TranslateSysColor(face.host)));
    face.paintBackground();
    if (look.style != 4)
        face.drawBorders();

    // Must precede measureCaption, which takes its margin from the canvas font, while DrawCaption
    // takes it from look.font. The two agree because of this call.
    canvas.setFont(look.font);
    XPbtnLayoutInput input;
    input.face = look.face;
    input.hasPicture = look.picture != nullptr;
    input.hasCaption = !look.caption.isEmpty();
    input.picture = look.pictureSize;
    input.picturePosition = look.picturePosition;
    // With a picture and no caption the measuring is skipped, as CalcLayout does not use the size
    // then.
    if (!input.hasPicture || input.hasCaption)
        input.caption = measureCaption(canvas, look.caption, fromLTRB(XPbtnMargin, XPbtnMargin, w - XPbtnMargin, h - XPbtnMargin));
    // Built after the background step, so that face.host already holds the colour style 2 may have
    // set.
    ButtonPaint result{face.host, CalcLayout(input, previous)};

    DrawPicture(canvas, look, result.layout.picture);
    // Style 3 shows focus by its ring instead. The caption is drawn later and lies on top of this
    // rectangle.
    if (look.focused && look.showFocusRect && look.style != 3)
        canvas.drawFocusRect(fromLTRB(XPbtnMargin, XPbtnMargin, w - XPbtnMargin, h - XPbtnMargin));
    DrawCaption(canvas, look, result.layout.caption);
    return result;
}

QRegion MakeXPRegion(QSize face)
{
    const int w = face.width(), h = face.height();
    QRegion region(0, 0, w, h);
    // Two rectangles per corner: at the top left they remove (0, 0) and (1, 0), then (0, 1).
    for (const QRect& cut : {fromLTRB(0, 0, 2, 1), fromLTRB(0, h - 1, 2, h), fromLTRB(w - 2, 0, w, 1),
                             fromLTRB(w - 2, h - 1, w, h), fromLTRB(0, 1, 1, 2), fromLTRB(0, h - 2, 1, h - 1),
                             fromLTRB(w - 1, 1, w, 2), fromLTRB(w - 1, h - 2, w, h - 1)})
        region -= QRegion(cut);
    return region;
}

} // namespace vantrel::controls
