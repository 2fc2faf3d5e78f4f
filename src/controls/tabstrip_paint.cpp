// tabstrip_paint.cpp — the three painters of the tab strip: [Classic] style 0
// in system 3-D colours  [XP] style 2, flat with orange marks and shaded
// faces  [Outlined] style 1, cut corners and a bold current caption.
// redraw() clears the kept image; each painter lays out and draws every tab,
// then the frame of the page area. The coordinates are end points for
// Canvas::line, which leaves the end point itself unpainted.
#include "controls/tabstrip.h"

#include "platform/canvas.h"
#include "platform/olecolor.h"
#include "platform/units.h"

namespace vantrel::controls {

namespace {

using platform::toQColor;

// These five are functions, not constants, so each use converts the system colour again at the
// time of drawing. The fixed colours below do not follow the system's colour settings.
QColor highlight() { return toQColor(platform::vb3DHighlight); }
QColor light() { return toQColor(platform::vb3DLight); }
QColor shadow() { return toQColor(platform::vbButtonShadow); }
QColor darkShadow() { return toQColor(platform::vb3DDKShadow); }
QColor foreground() { return toQColor(platform::vbButtonText); }
const QColor Navy(0, 0, 128);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor XpEdge(145, 167, 180);
const QColor XpEdgeDark(145, 155, 156);
const QColor XpEdgeLight(224, 221, 212);
const QColor XpHot1(230, 139, 44);
const QColor XpHot2(255, 200, 60);
const QColor XpHot3(255, 199, 60);
const QColor XpFace(252, 252, 254);
const QColor XpPageLight(227, 224, 208);
const QColor XpPageShade(208, 206, 191);

// A caption as it is measured and written: an empty one as a single blank.
QString shown(const QString& caption) { return caption.isEmpty() ? QStringLiteral(" ") : caption; }

// One stroke for Canvas::line. The end (x2, y2) stays unpainted, so a stroke whose two points are
// equal paints nothing, and a row meant to reach column 20 needs x2 = 21.
struct Segment {
    int x1, y1, x2, y2;
    QColor color;
};

// Strokes are painted in list order and a later one covers an earlier one where they cross. The
// corners in the lists below depend on this, so the entries can't be reordered freely.
void drawSegments(platform::Canvas& canvas, std::initializer_list<Segment> segments)
{
    for (const Segment& s : segments)
        canvas.line(s.x1, s.y1, s.x2, s.y2, s.color);
}

} // namespace

// TextOut: the string with its top-left corner at (x, y), over what is there.
void TabStrip::writeCaption(platform::Canvas& canvas, const QString& text, int x, int y)
{
    // Measured with the font the canvas holds now, so the caller must set the font before the
    // call. With NoPrefix an ampersand in a caption is written as it is and doesn't underline the
    // next letter.
    const QSize extent = canvas.textExtent(text);
    canvas.drawText(text, QRect(x, y, extent.width() + 1, extent.height()),
                    platform::dt::NoPrefix | platform::dt::SingleLine | platform::dt::NoClip);
}

void TabStrip::drawIcon(platform::Canvas& canvas, const platform::OptionalPicture& icon, int x, int y)
{
    // An icon is drawn into a 16 by 16 box whatever its own size. A picture of type None draws
    // nothing, yet the layout still reserves its 18 pixels, because the painters only ask whether
    // the optional holds a value.
    if (icon && icon->type != platform::Picture::None)
        canvas.drawImage(QRect(x, y, 16, 16), icon->image);
}

// The box of one tab of the classic and XP styles, which sit side by side
// from x, the end of the tab before: the current tab starts at x and is four
// pixels wider, the others stand one pixel on (the first, two). The caption
// is centred in it, room for the icon left of it; its left edge stays where
// the first drawing after a change of the tabs put it.
void TabStrip::layOutTab(TabInfo& t, bool current, bool first, int x, QSize extent)
{
    const bool icon = t.Icon.has_value();
    const int w = extent.width(), h = extent.height();
    // A caption 40 pixels wide gives 50, or 54 on the current tab; an icon adds 18, which is its
    // 16 pixels and a gap of 2 before the text.
    t.Width = w + 10 + (current ? 4 : 0) + (icon ? 18 : 0);
    t.Height = h + 6;
    t.Top = 2;
    t.Left = current ? x : (first ? x + 2 : x + 1);
    // TextX is kept while the layout is valid so that captions don't shift when the selection
    // moves. Take two tabs with 40-pixel captions and tab 0 current: tab 1 has Left 55 and TextX
    // 60. Selecting tab 1 moves its Left to 51 and widens it to 54, which would centre the text at
    // 58; it stays at 60.
    if (!m_layoutValid)
        t.TextX = t.Left + (t.Width - w) / 2 + (icon ? 9 : 0);
    t.TextY = t.Top + (t.Height - h) / 2 + 1;
}

// ---- Classic -----------------------------------------------------------------

void TabStrip::drawTabsClassic(platform::Canvas& canvas, int current, int hot)
{
    const int count = Tabs();
    const int rt = width() - 1, bt = height() - 1;
    const int c = current;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        TabInfo& t = m_tabs[static_cast<std::size_t>(i)];
        const bool icon = t.Icon.has_value();
        const QString s = shown(t.Caption);
        // x carries the running position from tab to tab: it enters as the end of the tab before
        // and is moved along as the edges are drawn. Tabs must therefore be laid out and drawn in
        // index order, in one pass.
        layOutTab(t, i == c, i == 0, x, canvas.textExtent(s));
        // hot is -1 when no tab is hovered and then matches no index. The current tab can be the
        // hot one too.
        canvas.setTextColor(i == hot ? Navy : foreground());
        writeCaption(canvas, s, t.TextX, i == c ? t.TextY - 1 : t.TextY);
        canvas.setTextColor(foreground());
        if (icon)
            drawIcon(canvas, t.Icon, t.TextX - 18, t.Top + (t.Height - 16) / 2 + (i == c ? 0 : 1));

        const int bottom = t.Top + t.Height;
        // Left edge; the tab right of the current one has none.
        if (i - 1 == c) {
            // This is the column of the current tab's dark right edge, which serves as the
            // divider. With the current tab at Left 0 and Width 54 that edge is column 54, this
            // tab's Left is 55, and its top edge starts at 55.
            x = t.Left - 1;
        } else {
            x = t.Left;
            if (i == c) {
                canvas.line(x, 2, x, bottom + 1, highlight());
                canvas.line(x + 1, 2, x + 1, bottom + 1, light());
                ++x;
                canvas.setPixel(x, 1, highlight());
            } else {
                canvas.line(x, 4, x, bottom, highlight());
                canvas.line(x + 1, 4, x + 1, bottom, light());
                ++x;
                canvas.setPixel(x, 3, highlight());
            }
        }
        // This tab's hit area reaches two columns into the current one.
        if (i - 1 == c)
            t.Left -= 2;
        // Top edge.
        const int a = x + 1;
        // The first column of the right edge. A tab with Left 104 and Width 50 has x = 105 after
        // its left edge, so this gives 153, and the dark line falls on 154, which is Left + Width.
        x = x + t.Width - 2;
        if (i == c) {
            canvas.line(a, 0, x, 0, highlight());
            canvas.line(a, 1, x, 1, light());
        } else {
            canvas.line(a, 2, x, 2, highlight());
            canvas.line(a, 3, x, 3, light());
        }
        // Right edge; the tab left of the current one has none.
        if (i + 1 != c) {
            // Before the current tab x stays on the column where the right edge would have begun,
            // so the current tab starts there and overlaps its neighbour's hit area by two
            // columns.
            if (i == c) {
                canvas.setPixel(x, 1, darkShadow());
                canvas.line(x, 2, x, bottom + 1, shadow());
                ++x;
                canvas.line(x, 2, x, bottom + 1, darkShadow());
            } else {
                canvas.setPixel(x, 3, darkShadow());
                canvas.line(x, 4, x, bottom, shadow());
                ++x;
                canvas.line(x, 4, x, bottom, darkShadow());
            }
        }
        if (m_hasFocus && i == c && m_showFocusRect)
            canvas.drawFocusRect(platform::fromLTRB(t.Left + 3, t.Top + 1, t.Left + t.Width - 2, t.Top + t.Height - 1));
    }

    // The index is not checked here: current must lie within 0 to Tabs - 1, which needs at least
    // one tab. Left, Width and Height were set in the loop above, so the frame has to come after
    // it.
    const TabInfo& sel = m_tabs[static_cast<std::size_t>(c)];
    const int l = sel.Left, r = sel.Left + sel.Width, b = sel.Top + sel.Height;
    // The top line comes in two pieces with a gap under the current tab, so that tab and page look
    // joined. With tab 0 current l is 0 and the left piece paints nothing.
    drawSegments(canvas, {
                             {0, b, l, b, highlight()},
                             {0, b + 1, l, b + 1, light()},
                             {r + 3, b, rt, b, highlight()},
                             {r + 3, b + 1, rt, b + 1, light()},
                             {0, b, 0, bt, highlight()},
                             {1, b + 1, 1, bt, light()},
                             {rt - 1, b + 1, rt - 1, bt, shadow()},
                             {rt, b, rt, bt + 1, darkShadow()},
                             {1, bt - 1, rt, bt - 1, shadow()},
                             {0, bt, rt + 1, bt, darkShadow()},
                         });
    // From now on layOutTab keeps each TextX, until a new caption, icon, tab count, style or font,
    // or a load, clears the flag.
    m_layoutValid = true;
}

// ---- XP ----------------------------------------------------------------------

// Rows of a slowly darkening near-white: each row every channel above its
// floor drops by 1 or stays, as a fresh random number says.
void TabStrip::drawTabGradient(platform::Canvas& canvas, int x1, int y1, int x2, int y2)
{
    // The start equals XpFace, so the first row of the page blends into the flat face of the
    // current tab above it.
    double red = 252, green = 252, blue = 254;
    for (int y = y1; y <= y2; ++y) {
        // Both x2 and y2 are painted, unlike the end points of Canvas::line, hence the + 1. With
        // y1 beyond y2 no row is drawn.
        canvas.line(x1, y, x2 + 1, y, QColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)));
        // At 252, a random 0.7 gives 251.3 and so 251, while 0.3 gives 251.7 and stays 252. The
        // values remain whole numbers, so red stops at exactly 244. Numbers are drawn in the order
        // red, green, blue, and none for a channel at its floor; a source given to setRandomSource
        // is used up in that order.
        if (red > 244)
            red = platform::roundHalfEven(red - m_random());
        if (green > 243)
            green = platform::roundHalfEven(green - m_random());
        if (blue > 238)
            blue = platform::roundHalfEven(blue - m_random());
    }
}

// Same pass as the classic painter, with x carried from tab to tab, but hovering shows as an
// orange mark and not as a text colour. The shading takes new random numbers on each redraw, so
// its rows can differ slightly from one image to the next.
void TabStrip::drawTabsXP(platform::Canvas& canvas, int current, int hot)
{
    const int count = Tabs();
    const int rt = width() - 1, bt = height() - 1;
    canvas.setTextColor(foreground());
    const int c = current;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        TabInfo& t = m_tabs[static_cast<std::size_t>(i)];
        const bool icon = t.Icon.has_value();
        const QString s = shown(t.Caption);
        layOutTab(t, i == c, i == 0, x, canvas.textExtent(s));

        // Face: flat for the current tab, shaded for the others.
        const int f = t.Left + t.Width - 3, bottom = t.Top + t.Height;
        // The face is opaque and must be painted before the caption, edges and icon. Right of the
        // current tab it begins one column before Left, directly beside that tab's right edge.
        if (i - 1 == c)
            drawTabGradient(canvas, t.Left - 1, t.Top + 1, f - 2, bottom);
        else if (i == c)
            canvas.fillRect(QRect(QPoint(t.Left + 1, t.Top + 1), QPoint(f, bottom)), XpFace);
        else
            drawTabGradient(canvas, t.Left + 1, t.Top + 1, f, bottom);

        writeCaption(canvas, s, t.TextX, i == c ? t.TextY - 1 : t.TextY);

        // Left edge; the tab right of the current one has none.
        if (i - 1 == c) {
            // As in the classic style, the edge of the current tab is the divider, and the top
            // edge starts directly after it.
            x = t.Left - 1;
        } else {
            x = t.Left;
            if (i == c)
                canvas.line(x, 2, x, bottom + 1, i == 0 ? XpEdgeDark : XpEdge);
            else
                canvas.line(x, 4, x, bottom, XpEdge);
            ++x;
            canvas.setPixel(x, i == c ? 1 : 3, XpEdge);
        }
        if (i - 1 == c)
            t.Left -= 2;

        // Top edge with the orange mark: rows 0 to 2 on the current tab, 2 to
        // 4 on a hovered one.
        const int a = x + 1;
        x = x + t.Width - 3;
        // One row above bottom, since Top is 2: with Height 19, b is 20 and bottom is 21. The pale
        // line there is left out on a hovered tab.
        const int b = t.Height + 1;
        const bool isHot = i == hot;
        if (i == c) {
            drawSegments(canvas, {{a, 0, x, 0, XpHot1}, {a, 1, x, 1, XpHot2}, {a - 1, 2, x + 1, 2, XpHot3}});
        } else if (i + 1 == c) {
            // The strokes run one column further right than on a free-standing tab, because no
            // right edge follows to fill that column. The tab after the current one likewise
            // starts one column earlier.
            if (isHot)
                drawSegments(canvas, {{a, 2, x + 1, 2, XpHot1}, {a, 3, x + 1, 3, XpHot2}, {a - 1, 4, x + 2, 4, XpHot3}});
            else
                drawSegments(canvas, {{a, 2, x + 1, 2, XpEdge}, {a, b, x + 1, b, XpEdgeLight}});
        } else if (i - 1 == c) {
            if (isHot)
                drawSegments(canvas, {{a - 1, 2, x, 2, XpHot1}, {a - 1, 3, x, 3, XpHot2}, {a - 2, 4, x + 1, 4, XpHot3}});
            else
                drawSegments(canvas, {{a - 1, 2, x, 2, XpEdge}, {a - 1, b, x, b, XpEdgeLight}});
        } else if (isHot) {
            drawSegments(canvas, {{a, 2, x, 2, XpHot1}, {a, 3, x, 3, XpHot2}, {a - 1, 4, x + 1, 4, XpHot3}});
        } else {
            drawSegments(canvas, {{a, 2, x, 2, XpEdge}, {a, b, x, b, XpEdgeLight}});
        }

        // Right edge; the tab left of the current one has none.
        if (i + 1 != c) {
            if (i == c) {
                canvas.setPixel(x, 1, XpEdge);
                canvas.line(x, 3, x, bottom + 1, XpEdgeLight);
                ++x;
                canvas.line(x, 2, x, bottom + 1, XpEdgeDark);
            } else {
                canvas.setPixel(x, 3, XpEdge);
                canvas.line(x, 4, x, bottom, XpEdgeLight);
                ++x;
                canvas.line(x, 4, x, bottom, XpEdge);
            }
        }
        if (icon)
            drawIcon(canvas, t.Icon, t.TextX - 18, t.Top + (t.Height - 16) / 2 + (i == c ? 0 : 1));
        // Steps past the last column used, so a tab that follows a free-standing one starts after
        // a blank column.
        ++x;
    }

    const TabInfo& sel = m_tabs[static_cast<std::size_t>(c)];
    const int l = sel.Left, r = sel.Left + sel.Width, b = sel.Top + sel.Height;
    // Row b is painted over the shaded tabs, but not under the current one, whose face already
    // reaches that row. Overlaps count here: column rt - 1 is first painted light from row b and
    // then shaded from b + 1, so only its top pixel stays light.
    drawSegments(canvas, {
                             {0, b, l, b, XpEdgeDark},
                             {r, b, rt, b, XpEdgeDark},
                             {0, b, 0, bt, XpEdgeDark},
                             {rt - 2, b, rt - 2, bt, XpEdgeDark},
                             {rt - 1, b, rt - 1, bt - 1, XpPageLight},
                             {rt, b, rt, bt - 2, XpPageLight},
                             {0, bt - 2, rt, bt - 2, XpEdgeDark},
                             {0, bt - 1, rt - 1, bt - 1, XpPageLight},
                             {0, bt, rt - 2, bt, XpPageLight},
                             {rt - 1, b + 1, rt - 1, bt - 1, XpPageShade},
                             {1, bt - 1, rt - 1, bt - 1, XpPageShade},
                         });
    // Fills the inside of the frame. In a strip of 300 by 200 with b = 21 that is columns 1 to 296
    // and rows 22 to 196, just within the dark lines at column 297 and row 197.
    drawTabGradient(canvas, 1, b + 1, rt - 3, bt - 3);
    m_layoutValid = true;
}

// ---- Outlined ----------------------------------------------------------------

void TabStrip::drawTabsOutlined(platform::Canvas& canvas, int current, int hot)
{
    const int count = Tabs();
    const int rt = width() - 1, bt = height() - 1;
    const QFont own = font();
    QFont bold = own;
    bold.setBold(true);
    QFont plain = own;
    plain.setBold(false);
    const int c = current;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        TabInfo& t = m_tabs[static_cast<std::size_t>(i)];
        const bool icon = t.Icon.has_value();
        const QString s = shown(t.Caption);
        // Both weights are measured for every tab: the bold size sets the tab's box, the plain one
        // centres a caption that isn't written in bold.
        canvas.setFont(bold);
        const QSize boldExtent = canvas.textExtent(s);
        canvas.setFont(plain);
        const QSize plainExtent = canvas.textExtent(s);
        canvas.setFont(own);
        const int wb = boldExtent.width(), hb = boldExtent.height();

        // Taken from the bold width even for plain captions, so selecting another tab changes no
        // tab's width or position. A bold width of 46 gives 70, or 88 with an icon.
        t.Width = wb + 24 + (icon ? 18 : 0);
        t.Height = hb + 8;
        t.Left = x;
        t.Top = 0;
        // If the plain width is 40 and the bold one 46, a 70-pixel tab puts its text 15 pixels in
        // when plain and 12 when current. TextX is worked out on each draw here; m_layoutValid
        // plays no part in this style.
        const QSize centred = (i == c || own.bold()) ? boldExtent : plainExtent;
        t.TextX = t.Left + (t.Width - centred.width()) / 2 + (icon ? 9 : 0);
        t.TextY = t.Top + (t.Height - centred.height()) / 2 + (i == c ? 1 : 0);

        // Only the current caption needs the switch; if the control's font is bold already, all
        // captions are. The font is set back after writing.
        if (i == c && !own.bold())
            canvas.setFont(bold);
        canvas.setTextColor(i == hot ? Navy : foreground());
        writeCaption(canvas, s, t.TextX, t.TextY);
        canvas.setFont(own);
        canvas.setTextColor(foreground());
        if (icon)
            drawIcon(canvas, t.Icon, t.TextX - 18, t.Top + (t.Height - 16) / 2 + (i == c ? 2 : 1));

        const int e = t.Left, T = t.Top, H = t.Height, E = t.Left + t.Width;
        if (i != c) {
            // The diagonals cut four pixels off each upper corner, so the straight sides start at
            // T + 4 and the top runs from e + 4 to E - 4. The sides stop one row above the page
            // frame's top line at T + H.
            drawSegments(canvas, {
                                     {e, T + 4, e, T + H, Black},
                                     {e + 1, T + 4, e + 1, T + H, White},
                                     {e, T + 4, e + 4, T, Black},
                                     {e + 1, T + 4, e + 4, T + 1, White},
                                     {e + 4, T, E - 4, T, Black},
                                     {e + 4, T + 1, E - 4, T + 1, White},
                                     {E - 4, T, E, T + 4, Black},
                                     {E - 4, T + 1, E - 1, T + 4, shadow()},
                                     {E - 1, T + 4, E - 1, T + H, shadow()},
                                     {E, T + 4, E, T + H, Black},
                                 });
        } else {
            // The current tab's lit edges run one row lower and its shaded
            // edges over the page frame's top line.
            drawSegments(canvas, {
                                     {e, T + 4, e, T + H, Black},
                                     {e + 1, T + 4, e + 1, T + H + 1, highlight()},
                                     {e + 2, T + 4, e + 2, T + H + 1, highlight()},
                                     {e, T + 4, e + 4, T, Black},
                                     {e + 1, T + 4, e + 5, T + 1, highlight()},
                                     {e + 2, T + 4, e + 5, T + 2, highlight()},
                                     {e + 3, T + 4, e + 5, T + 3, highlight()},
                                     {e + 4, T, E - 4, T, Black},
                                     {e + 4, T + 1, E - 3, T + 1, highlight()},
                                     {e + 4, T + 2, E - 4, T + 2, highlight()},
                                     {E - 4, T, E, T + 4, Black},
                                     {E - 3, T + 2, E - 1, T + 4, shadow()},
                                     {E - 4, T + 2, E - 2, T + 4, shadow()},
                                     {E - 4, T + 3, E - 2, T + 5, shadow()},
                                     {E - 2, T + 4, E - 2, T + H + 3, shadow()},
                                     {E - 1, T + 4, E - 1, T + H + 3, shadow()},
                                     {E, T + 4, E, T + H, Black},
                                 });
        }
        // No gap: the black right edge of one tab and the black left edge of the next are the same
        // column. Two 70-pixel tabs meet at column 70.
        x = E;
        // Sized by the bold extent, which is right because only the current tab gets it and its
        // caption is written in bold.
        if (m_hasFocus && i == c && m_showFocusRect)
            canvas.drawFocusRect(platform::fromLTRB(t.TextX - 3, t.TextY - 1, t.TextX + wb, t.TextY + hb + 2));
    }

    const TabInfo& sel = m_tabs[static_cast<std::size_t>(c)];
    const int l = sel.Left, r = sel.Left + sel.Width, b = sel.Top + sel.Height;
    // Drawn after the tabs because the lit rows must cover the lower ends of the current tab's
    // shaded edges. Column r - 1 stays shaded down to row b and r - 2 down to b + 1, which leaves
    // a slanted inner corner.
    drawSegments(canvas, {
                             {0, b, l + 1, b, Black},
                             {0, b + 1, l + 3, b + 1, highlight()},
                             {0, b + 2, l + 3, b + 2, highlight()},
                             {r, b, rt, b, Black},
                             {r - 1, b + 1, rt, b + 1, highlight()},
                             {r - 2, b + 2, rt, b + 2, highlight()},
                             {0, b + 1, 0, bt, Black},
                             {1, b + 1, 1, bt, highlight()},
                             {2, b + 1, 2, bt, highlight()},
                             {rt - 2, b + 2, rt - 2, bt, shadow()},
                             {rt - 1, b + 1, rt - 1, bt, shadow()},
                             {rt, b, rt, bt + 1, Black},
                             {3, bt - 2, rt, bt - 2, shadow()},
                             {2, bt - 1, rt, bt - 1, shadow()},
                             {0, bt, rt + 1, bt, Black},
                         });
}

} // namespace vantrel::controls
