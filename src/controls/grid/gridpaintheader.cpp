/*
 * Paints the faces of column headers, caption bars and totals lines, plus classic buttons and
 * check boxes. drawFace is the dispatcher: the theme style selects a painter, and the kind of face
 * and the state select its variant. The painters fill the background first and then lay edge lines
 * over it, so the order of calls within them matters. Nothing is kept between calls, but the
 * gradient painter can change the caller's rectangle, and drawFace passes that change on.
 */
#include "controls/grid/gridpaintheader.h"

#include "platform/olecolor.h"
#include "platform/units.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QWidget>

namespace vantrel::controls::grid {

using platform::Canvas;
using platform::fromLTRB;

namespace {
Rgb sys(platform::OleColor c) { return oleColorToRGB(c); }
constexpr Rgb rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

void line(Canvas& canvas, int x1, int y1, int x2, int y2, Rgb c) { drawLine(canvas, x1, y1, x2, y2, c, 1); }

// Two-pixel 3D edge: outer and inner top-left, outer and inner bottom-right.
void edge(Canvas& canvas, const QRect& r, Rgb outerTL, Rgb innerTL, Rgb outerBR, Rgb innerBR)
{
    // R and B are computed from the size because QRect::right() and bottom() name the last pixel
    // inside, one less than the excluded edge used here.
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    line(canvas, L, T, R - 1, T, outerTL);
    line(canvas, L, T, L, B - 1, outerTL);
    // The bottom line runs to R while the top and left ones stop one pixel short, so the top-right
    // and bottom-left corners take the bottom-right colour. In a 10 x 10 box at the origin the top
    // line covers x 0 to 8 and the bottom line x 0 to 9.
    line(canvas, L, B - 1, R, B - 1, outerBR);
    line(canvas, R - 1, T, R - 1, B - 1, outerBR);
    line(canvas, L + 1, T + 1, R - 2, T + 1, innerTL);
    line(canvas, L + 1, T + 1, L + 1, B - 2, innerTL);
    line(canvas, L + 1, B - 2, R - 1, B - 2, innerBR);
    line(canvas, R - 2, T + 1, R - 2, B - 2, innerBR);
}
} // namespace

void drawFrameControl(Canvas& canvas, const QRect& rect, unsigned state)
{
    using namespace platform;
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    if (state & dfcs::PushButton) {
        drawRect(canvas, rect, sys(vbButtonFace), true);
        // Pushed wins over Flat when both bits are set. Hot is not tested here, so a hot button
        // gets the raised edge unless another bit changes it.
        if (state & dfcs::Pushed)
            edge(canvas, rect, sys(vb3DDKShadow), sys(vbButtonShadow), sys(vb3DHighlight), sys(vb3DLight));
        else if (state & dfcs::Flat)
            drawRect(canvas, rect, sys(vbButtonShadow), false);
        else
            edge(canvas, rect, sys(vb3DHighlight), sys(vb3DLight), sys(vb3DDKShadow), sys(vbButtonShadow));
        return;
    }
    // Check box: a square as large as the rectangle allows, centred in it.
    const int side = std::min(rect.width(), rect.height());
    // A 20 x 14 rectangle gives a 14-pixel box moved 3 pixels to the right.
    const QRect box(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side, side);
    drawRect(canvas, box, sys(vbWindowBackground), true);
    if (state & dfcs::Flat)
        drawRect(canvas, box, sys(vbButtonShadow), false);
    else
        edge(canvas, box, sys(vbButtonShadow), sys(vb3DDKShadow), sys(vb3DHighlight), sys(vb3DLight));
    if (state & dfcs::Checked) {
        // The classic tick: a short stroke down to the right, a long one up.
        const QColor ink = rgbToQColor(sys(vbWindowText));
        // The tick is scaled to the area inside the two-pixel edge: a 13-pixel box leaves s = 9.
        const int s = side - 4;
        const int x0 = box.left() + 2, y0 = box.top() + 2;
        // Three copies, each one pixel lower, make the strokes three pixels thick.
        for (int t = 0; t < 3; ++t) {
            canvas.line(x0 + s / 5, y0 + s / 2 + t - 1, x0 + s * 2 / 5, y0 + s * 7 / 10 + t - 1, ink);
            // Starts on the point where the short stroke ends, which that stroke leaves undrawn.
            // Its own end is undrawn too, hence the extra pixel to the right and upwards.
            canvas.line(x0 + s * 2 / 5, y0 + s * 7 / 10 + t - 1, x0 + s * 4 / 5 + 1, y0 + s / 5 + t - 2, ink);
        }
    }
}

bool drawThemePart(Canvas& canvas, ThemePart part, int state, const QRect& rect, const QWidget* widget)
{
    // False means nothing was painted, so the caller can draw a face of its own; drawFace does so
    // for style 2.
    if (!widget || rect.width() <= 0 || rect.height() <= 0)
        return false;
    QStyle* style = widget->style();
    QPainter& painter = canvas.painter();
    // A style may change the pen, brush or clipping; save and restore keep that from reaching
    // later canvas calls.
    painter.save();
    switch (part) {
    case ThemePart::Header: {
        QStyleOptionHeader option;
        // initFrom also fills in the widget's own rectangle and state, so both must be set after
        // it. The palette, font metrics and layout direction it copies stay in use.
        option.initFrom(widget);
        option.rect = rect;
        option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
        if (state == 2)
            option.state |= QStyle::State_MouseOver;
        if (state == 3)
            option.state |= QStyle::State_Sunken;
        option.position = QStyleOptionHeader::Middle;
        style->drawControl(QStyle::CE_HeaderSection, &option, &painter, widget);
        break;
    }
    case ThemePart::CheckBox: {
        QStyleOptionButton option;
        option.initFrom(widget);
        option.rect = rect;
        // For a check box only state 5 means checked; any other value draws it unchecked.
        option.state = QStyle::State_Enabled | (state == 5 ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
        break;
    }
    case ThemePart::PushButton: {
        QStyleOptionButton option;
        option.initFrom(widget);
        option.rect = rect;
        option.state = QStyle::State_Enabled | (state == 3 ? QStyle::State_Sunken : QStyle::State_Raised);
        style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget);
        break;
    }
    }
    painter.restore();
    return true;
}

// Paints states 1 to 3 and leaves the canvas alone for any other. flat matters only in state 1,
// and theme is read only when themeColours is set.
void drawHeaderXP(Canvas& canvas, const QRect& rect, int state, bool flat, bool themeColours, const ThemeGradient& theme)
{
    const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
    // The three bottom rows, given from the lowest upwards. Each row is inset one pixel more at
    // both ends than the row above it, which makes the lower corners look rounded.
    const auto lines3 = [&](Rgb a, Rgb b, Rgb c) {
        line(canvas, L + 2, B - 1, R - 2, B - 1, a);
        line(canvas, L + 1, B - 2, R - 1, B - 2, b);
        line(canvas, L, B - 3, R, B - 3, c);
    };
    // Both lines end above the three bottom rows, so lines3 and sides can be called in either
    // order.
    const auto sides = [&](Rgb right, Rgb left) {
        line(canvas, R - 2, T + 2, R - 2, B - 4, right);
        line(canvas, L, T + 2, L, B - 4, left);
    };
    if (!themeColours) {
        switch (state) {
        case 1:
            drawRect(canvas, rect, sys(platform::vbButtonFace), true);
            if (flat) {
                line(canvas, L, B - 2, R, B - 2, rgb(172, 168, 153));
                line(canvas, L, B - 1, R, B - 1, rgb(255, 255, 255));
            } else {
                line(canvas, L, B - 1, R, B - 1, rgb(197, 194, 178));
                line(canvas, L, B - 2, R, B - 2, rgb(210, 207, 190));
                line(canvas, L, B - 3, R, B - 3, rgb(220, 216, 200));
                sides(rgb(172, 168, 153), rgb(255, 255, 255));
            }
            break;
        case 2:
            drawRect(canvas, rect, rgb(250, 248, 243), true);
            lines3(rgb(249, 177, 25), rgb(252, 194, 71), rgb(248, 169, 0));
            sides(rgb(172, 168, 153), rgb(255, 255, 255));
            break;
        case 3:
            drawRect(canvas, rect, sys(platform::vb3DLight), true);
            lines3(rgb(250, 210, 125), rgb(252, 228, 177), rgb(247, 200, 99));
            sides(rgb(128, 124, 113), rgb(204, 204, 204));
            break;
        default: break;
        }
        return;
    }
    // Close to an even mix: channels 200 and 100 give 150.
    const auto blend = [](Rgb a, Rgb b) { return blendColors(a, b, 128); };
    const Rgb F = theme.from, To = theme.to;
    switch (state) {
    case 1:
        drawRect(canvas, rect, blend(F, To), true);
        if (flat) {
            line(canvas, L, B - 2, R, B - 2, blend(To, rgb(172, 168, 153)));
            line(canvas, L, B - 1, R, B - 1, blend(F, rgb(224, 224, 224)));
        } else {
            line(canvas, L, B - 1, R, B - 1, F);
            line(canvas, L, B - 2, R, B - 2, F);
            line(canvas, L, B - 3, R, B - 3, F);
            sides(blend(To, rgb(172, 168, 153)), blend(F, rgb(224, 224, 224)));
        }
        break;
    case 2:
        drawRect(canvas, rect, blend(F, rgb(250, 248, 243)), true);
        lines3(To, To, To);
        sides(blend(To, rgb(172, 168, 153)), blend(F, rgb(224, 224, 224)));
        break;
    case 3:
        drawRect(canvas, rect, To, true);
        // The same fixed colours as the hot state without theme colours; this state draws no side
        // lines.
        lines3(rgb(249, 177, 25), rgb(252, 194, 71), rgb(248, 169, 0));
        break;
    default: break;
    }
}

// Builds the face from stacked vertical gradients. singleGradient matters only in state 1; states
// other than 1 to 3 paint nothing.
void drawHeaderOffice(Canvas& canvas, const QRect& rect, int state, bool singleGradient, bool builtInColours,
                      const ThemeGradient& theme)
{
    const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
    // NOTE: the bands are sized from the header's own height, so that a header
    // placed below a caption bar keeps the same proportions.
    const auto band = [&](double share) { return platform::roundPx((B - T) * share); };
    if (state == 1) {
        const Rgb face = sys(platform::vbButtonFace);
        // C is the main tone and D a slightly darker one for the lower part; the lighter ends of
        // the gradients are shifted from these two.
        const Rgb C = builtInColours ? colorShift(face, -20) : theme.to;
        const Rgb D = builtInColours ? colorShift(face, -25) : colorShift(C, -5);
        if (singleGradient) {
            drawGradient(canvas, fromLTRB(L, T, R, B), colorShift(C, 40), C, true);
            line(canvas, L + 2, B - 1, R - 2, B - 1, C);
            return;
        }
        // A 25-pixel header gives m = 3: bands of 3, 19 and 3 rows. Each band starts with the
        // colour the one above ends in, so no seam shows; a change to one end needs the same
        // change in its neighbour.
        const int m = band(0.12);
        drawGradient(canvas, fromLTRB(L, T, R, T + m), colorShift(C, 30), C, true);
        drawGradient(canvas, fromLTRB(L, T + m, R, B - m), C, colorShift(D, 30), true);
        drawGradient(canvas, fromLTRB(L, B - m, R, B), colorShift(D, 30), D, true);
        if (builtInColours)
            line(canvas, L + 2, B - 1, R - 2, B - 1, rgb(191, 191, 191));
        line(canvas, R - 2, T + 2, R - 2, B - 4, D);
        line(canvas, L, T + 3, L, B - 3, rgb(255, 255, 255));
        return;
    }
    if (state != 2 && state != 3)
        return;
    // The gradients stop one pixel short of the right edge; that column is painted only by the
    // closing frame.
    const int R1 = R - 1;
    const Rgb F = builtInColours ? rgb(204, 239, 251) : theme.from;
    const Rgb G = builtInColours ? rgb(124, 201, 230) : colorShift(F, -5);
    const int m = band(0.28);
    if (state == 2) {
        // The two gradients overlap and the second covers the first, so their order counts. At
        // height 25, m is 7: the first fills rows 0 to 17 but stays visible only in rows 0 to 6.
        drawGradient(canvas, fromLTRB(L, T, R1, B - m), colorShift(F, 15), colorShift(F, 5), true);
        drawGradient(canvas, fromLTRB(L, T + m, R1, B), F, colorShift(G, 30), true);
    } else {
        drawGradient(canvas, fromLTRB(L, T, R1, B - m), F, colorShift(F, -10), true);
        // At height 25 this covers rows 7 to 19 and the last gradient rows 20 to 24, joined at G
        // shifted by 10.
        drawGradient(canvas, fromLTRB(L, T + m, R1, B - 5), F, colorShift(G, 10), true);
        drawGradient(canvas, fromLTRB(L, B - 5, R1, B), colorShift(G, 10), G, true);
    }
    // Comes last, as the gradients would otherwise paint over its top, left and bottom sides.
    drawRect(canvas, rect, theme.to, false);
}

void drawHeaderGradient(Canvas& canvas, QRect& rect, int state, const ThemeGradient& theme)
{
    if (state == 1) {
        const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
        drawGradient(canvas, rect, theme.from, theme.to, true);
        line(canvas, L, T, R, T, theme.from);
        line(canvas, L, B - 1, R, B - 1, theme.from);
        line(canvas, R - 2, T + 2, R - 2, B - 4, theme.to);
        line(canvas, L, T + 3, L, B - 3, rgb(255, 255, 255));
        return;
    }
    if (state != 2 && state != 3)
        return;
    // Must precede the edges computed below, so that the gradient and the lines end at the same
    // narrower right side.
    rect.setWidth(rect.width() - 1);
    const int L = rect.left(), T = rect.top(), R = rect.left() + rect.width(), B = rect.top() + rect.height();
    if (state == 2)
        drawGradient(canvas, rect, rgb(255, 255, 220), rgb(247, 192, 91), true);
    else
        drawGradient(canvas, rect, rgb(232, 127, 8), rgb(247, 218, 124), true);
    line(canvas, L, T, R, T, rgb(59, 97, 156));
    line(canvas, L, B - 1, R, B - 1, rgb(59, 97, 156));
    line(canvas, L, T + 3, L, B - 3, rgb(255, 255, 255));
}

void drawSortArrow(Canvas& canvas, int x, int y, int width, int height, int direction)
{
    if (direction == 0)
        return;
    const Rgb pen = sys(platform::vb3DDKShadow);
    const bool up = direction == 2;
    // An upward arrow starts with its widest row at the bottom and works up, so both directions
    // fill the same rows, y to y + height - 1.
    const int y0 = up ? y + height - 1 : y;
    const int step = up ? -1 : 1;
    // Width 9 and height 5 give rows of 9, 7, 5, 3 and 1 pixels. Keep height at or below (width +
    // 1) / 2; beyond that the row length drops to zero or less.
    for (int i = 0; i < height; ++i)
        line(canvas, x + i, y0 + step * i, x + i + (width - 2 * i), y0 + step * i, pen);
}

// rect is passed by reference because style 3 narrows it in states 2 and 3; the other styles leave
// it unchanged. Callers that place content after this call work with the narrowed rectangle.
void drawFace(Canvas& canvas, FaceKind kind, int themeStyle, QRect& rect, int state, const ThemeGradient& theme,
              const QWidget* widget)
{
    const bool header = kind == FaceKind::Header;
    switch (themeStyle) {
    case 0:
    case 1: {
        // Only column headers react to the state here. In style 1 a header is flat at rest, but
        // hot and pressed replace the Flat bit, so it rises under the pointer and sinks when
        // pressed.
        unsigned s = dfcs::PushButton;
        if (header && state == 2)
            s = dfcs::PushButton | dfcs::Hot;
        else if (header && state == 3)
            s = dfcs::PushButton | dfcs::Pushed;
        else if (themeStyle == 1)
            s = dfcs::PushButton | dfcs::Flat;
        drawFrameControl(canvas, rect, s);
        break;
    }
    case 2:
        // Without a widget to supply a style, the face falls back to fixed and system colours,
        // never the theme pair.
        if (!drawThemePart(canvas, ThemePart::Header, state, rect, widget))
            drawHeaderXP(canvas, rect, state, false, false, theme);
        break;
    case 3:
        drawHeaderGradient(canvas, rect, state, theme);
        break;
    case 4:
        // Here only the caption is flat, whereas style 5 also flattens the totals line.
        drawHeaderXP(canvas, rect, state, kind == FaceKind::Caption, false, theme);
        break;
    case 5:
        drawHeaderXP(canvas, rect, state, kind != FaceKind::Header, true, theme);
        break;
    case 6:
        // Styles 6 and 7 differ only in the source of their colours: the theme pair for 6, the
        // built-in set for 7. Captions and totals get the single gradient in both.
        drawHeaderOffice(canvas, rect, state, !header, false, theme);
        break;
    case 7:
        drawHeaderOffice(canvas, rect, state, !header, true, theme);
        break;
    default:
        break;
    }
}

} // namespace vantrel::controls::grid
