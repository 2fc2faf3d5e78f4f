// framebox_styles.cpp — the frame's redraw: [DrawFrame] clear, painter of the
// style, room for the icon, caption, icon  [Painters] styles 0 to 8, one
// function each  [Grip] the dots of style 4.
#include "controls/framebox_styles.h"

#include "controls/framebox_primitives.h"
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>

namespace vantrel::controls {

using namespace framebox;
using platform::OleColor;

namespace {

// OLE colours keep red in the low byte and blue in the high one. 16777215 is 0xFFFFFF, and the
// grey 10987431 is 0xA7A7A7, the same value in all three channels.
constexpr OleColor White = 16777215;
constexpr OleColor ShadowGrey = 10987431;
constexpr double Split = 2.01;

// Paints one frame in one pass. The style painters don't draw text or icon; they leave the results
// in m_caption, m_iconLeft and m_iconTop, which the later steps of run() adjust and then draw
// from. A new style therefore has to set these members as well as paint its shapes.
class FramePainter {
public:
    // The font is set on the canvas once, here, and drawCaption builds its metrics from the same
    // look.font, so measured and painted text agree.
    FramePainter(QImage& surface, const FrameLook& look)
        : m_surface(surface), m_look(look), m_canvas(&surface),
          m_w(surface.width()), m_h(surface.height()), m_region(0, 0, surface.width(), surface.height())
    {
        m_canvas.setFont(look.font);
    }

    QRegion run();

private:
    void drawGroupBox();
    void drawTitlePanel();
    void drawTextBoxHeader();
    void drawHeaderBar();
    void drawGripPanel();
    void layoutTab();
    void drawTabCaption();
    void drawRoundTabCaption();
    void drawSeparatorLine();
    void drawMessageBox();
    void drawGripDots(OleColor color1, OleColor color2, int bandHeight);
    void makeRoomForIcon();
    void drawCaption();
    void drawIcon();

    // The panel styles outline and fill their body in the theme's colours.
    OleColor panelBody() const { return averageColors(m_look.startColor, White); }
    // Theme 5 outlines panels in the frame colour, the other themes in the line colour;
    // drawMessageBox makes the same exception for its pen.
    OleColor panelLine() const { return m_look.themeColor == 5 ? m_look.frameColor : m_look.lineColor; }

    // Surface and look are held by reference, so both must outlive the painter. paintFrame ensures
    // this by keeping the painter local to one call.
    QImage& m_surface;
    const FrameLook& m_look;
    platform::Canvas m_canvas;
    // Width and height are doubles so that halves and fractions such as 0.2 * m_h survive until
    // roundPx; with ints the divisions by 2 would cut them off too early.
    const double m_w;
    const double m_h;
    const int m_borderGap = 3;
    const int m_captionIndent = 15;
    const int m_iconGap = 6;
    // The y of the box's top border in styles 0 to 3 and of the line in style 7.
    int m_captionHalfHeight = 0;
    // Left, top, right and bottom edges of the caption's room. It stays at its default where a
    // painter leaves early for an empty caption, which drawCaption then skips too.
    GdiRect m_caption;
    int m_iconLeft = 0;
    int m_iconTop = 0;
    int m_tabWidth = 0;     // styles 5 and 6
    int m_tabHeight = 0;
    QRegion m_region;
};

QRegion FramePainter::run()
{
    // The background goes down first because many shapes leave pixels open: the strip above a
    // lowered top border, the outside of rounded corners, the space beside a tab.
    m_canvas.fillRect(m_surface.rect(), platform::toQColor(m_look.backColor));
    // An empty caption gives 0, so the box of style 0 and the line of style 7 move up to the top
    // edge. With a caption 16 high the value is 8. Styles 1, 2, 3, 4 and 8 replace it with their
    // own.
    m_captionHalfHeight = m_look.caption.isEmpty() ? 0 : roundPx(m_look.captionHeight / 2.0);
    switch (m_look.style) {
    case 0: drawGroupBox(); break;
    case 1: drawTitlePanel(); break;
    case 2: drawTextBoxHeader(); break;
    case 3: drawHeaderBar(); break;
    case 4: drawGripPanel(); break;
    case 5: drawTabCaption(); break;
    case 6: drawRoundTabCaption(); break;
    case 7: drawSeparatorLine(); break;
    case 8: drawMessageBox(); break;
    default: break;
    }
    // The order matters: the painter has set the full caption rectangle, this step narrows it, and
    // drawCaption fits the text to what is left.
    makeRoomForIcon();
    drawCaption();
    drawIcon();
    // The whole surface as set by the constructor, unless style 8 has replaced it.
    return m_region;
}

void FramePainter::makeRoomForIcon()
{
    // Style 0 shows no icon, so its caption keeps its full width.
    if (!m_look.picture || m_look.style == 0)
        return;
    const int room = m_iconGap + m_look.iconSize;
    // A caption aligned to a side gives up room at the icon's side alone. A centred one gives it
    // up on both sides so that its middle stays put: 6 to 194 with a 16 pixel icon becomes 28 to
    // 172, still centred on 100.
    const bool sideAligned = m_look.alignment == 0 || m_look.alignment == 1;
    if (m_look.iconAlignment == 0) {
        m_caption.left += room;
        if (!sideAligned)
            m_caption.right -= room;
        // In style 2 the icon stands inside the caption box, which begins at 15, so it goes to 2 *
        // 6 + 15 = 27; elsewhere it goes to 6.
        m_iconLeft = m_look.style == 2 ? 2 * m_iconGap + m_captionIndent : m_iconGap;
    } else if (m_look.iconAlignment == 1) {
        if (!sideAligned)
            m_caption.left += room;
        m_caption.right -= room;
        // The mirror of the left case: on a frame 200 wide, a 16 pixel icon starts at 157 in style
        // 2 and at 178 in the others.
        m_iconLeft = m_look.style == 2 ? roundPx(m_w - 2 * m_iconGap - m_look.iconSize - m_captionIndent)
                                       : roundPx(m_w - m_iconGap - m_look.iconSize);
    }
}

void FramePainter::drawCaption()
{
    if (m_look.caption.isEmpty())
        return;
    const QFontMetrics metrics(m_look.font);
    m_canvas.setTextColor(platform::toQColor(m_look.enabled ? m_look.textColor
                                                            : translateColor(platform::vbGrayText)));
    if (m_look.style == 8) {
        // The whole caption wraps and is centred in the caption rectangle.
        const QRect extent = m_canvas.drawText(m_look.caption, m_caption.toQRect(),
                                               m_look.textFlags | platform::dt::CalcRect);
        // Half of the space left over moves the text to the middle. In a rectangle from 6 to 194,
        // an extent starting at 6 and 100 wide moves by (194 - 106) / 2 = 44, which leaves 44 on
        // either side. Text larger than the rectangle gives a negative shift and sticks out
        // evenly.
        const int dx = (m_caption.right - (extent.left() + extent.width())) / 2;
        const int dy = (m_caption.bottom - (extent.top() + extent.height())) / 2;
        m_canvas.drawText(m_look.caption, extent.translated(dx, dy), m_look.textFlags);
        return;
    }
    // The width is taken after makeRoomForIcon, so the text is fitted beside the icon and not
    // beneath it.
    const QString fitted = fitCaption(m_look.caption, m_caption.right - m_caption.left, metrics);
    m_canvas.drawText(fitted, m_caption.toQRect(), m_look.textFlags);
}

void FramePainter::drawIcon()
{
    const int style = m_look.style;
    if (!m_look.picture || style == 0 || style == 5 || style == 6)
        return;
    // An icon taller than its band would get a top above the band. Style 1 holds it at 5 or lower,
    // style 4 at 8, and the rest move a negative top to 3: a 32 pixel icon in a 22 pixel header
    // gives -5 and so ends at 3.
    if (style == 1)
        m_iconTop = std::max(m_iconTop, m_borderGap + 2);
    else if (style == 4)
        m_iconTop = std::max(m_iconTop, 2 * m_borderGap + 2);
    else if (m_iconTop < 0)
        m_iconTop = roundPx(m_iconGap / 2.0);
    const int size = m_look.iconSize;
    const platform::Picture& picture = *m_look.picture;
    if (m_look.enabled) {
        if (picture.type != platform::Picture::None)
            m_canvas.drawImage(QRect(m_iconLeft, m_iconTop, size, size), picture.image);
        return;
    }
    // Disabled: a greyscale icon whose black pixels stay transparent.
    drawTransparentPicture(m_canvas, m_surface, m_iconLeft, m_iconTop, size, size, picture, 0, -1, false, true, false);
}

// Style 0: a box whose top border runs through the middle of the caption.
void FramePainter::drawGroupBox()
{
    const FrameLook& k = m_look;
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.frameColor,
                 {0, m_captionHalfHeight, roundPx(m_w - 1), roundPx(m_h - 1)}, false);
    if (k.caption.isEmpty())
        return;
    // x is the left end of the gap in the top border. Right-aligned on a frame 200 wide with a
    // caption of 50, it is 200 - 50 - 15 - 6 - 1 = 128; the gap ends at 184, 15 short of the
    // border at 199.
    int x = 0;
    if (k.alignment == 0)
        x = m_captionIndent;
    else if (k.alignment == 1)
        x = roundPx(m_w - k.captionWidth - m_captionIndent - m_iconGap - 1);
    else
        x = roundPx((m_w - 1 - k.captionWidth) / 2);
    // Painting over the border in the fill colour opens the gap. It is 6 wider than the text, and
    // the caption starts 3 in, so 3 pixels stay free at both ends.
    drawLine(m_canvas, x, m_captionHalfHeight, x + k.captionWidth + m_iconGap, m_captionHalfHeight, k.fillColor);
    m_caption = {x + 3, 0, x + k.captionWidth + 3, k.captionHeight};
}

// Style 1: a header band between two thin gradient bands over a shaded body.
void FramePainter::drawTitlePanel()
{
    const FrameLook& k = m_look;
    const int gap = m_borderGap, tbh = k.textBoxHeight;
    m_captionHalfHeight = roundPx(tbh / 2.0);
    drawRoundBox(m_canvas, k.roundedCorner, 10, panelBody(), panelLine(),
                 {0, m_captionHalfHeight, roundPx(m_w - 1), roundPx(m_h - 1)}, false);
    // The rectangles given to drawGradientBox hold a width and a height in their last two fields,
    // while those given to drawRoundBox hold the right and bottom edges. Mixing them up misplaces
    // the shape.
    drawGradientBox(m_canvas, k.endColor, k.startColor, {0, 0, roundPx(m_w - 2), gap}, 2, true, k.lineColor, Split);
    if (k.headerStyle == 1)
        drawGradientBox(m_canvas, k.startColor, k.endColor, {0, gap, roundPx(m_w - 2), tbh}, k.gradientHeaderStyle,
                        true, k.lineColor, Split);
    else
        drawRoundBox(m_canvas, false, 0, k.fillColor, k.frameColor, {0, gap, roundPx(m_w - 1), gap + tbh + 2}, false);
    drawGradientBox(m_canvas, k.endColor, k.startColor, {0, gap + tbh, roundPx(m_w - 2), gap}, 2, true, k.lineColor,
                    Split);
    // The lower fifth of the body keeps the plain body colour.
    drawGradientBox(m_canvas, averageColors(k.startColor, White), averageColors(k.endColor, White),
                    {1, 2 * gap + tbh, roundPx(m_w - 3), roundPx(m_h - (2 * gap + 2 + tbh) - 0.2 * m_h)}, 0, false,
                    k.textBoxColor, Split);
    m_caption = {m_iconGap, gap + 1, roundPx(m_w - 2 - m_iconGap), tbh + 2};
    m_iconTop = roundPx((2 * gap + tbh - k.iconSize) / 2.0);
}

// Style 2: a caption box standing over the top border.
void FramePainter::drawTextBoxHeader()
{
    const FrameLook& k = m_look;
    const int tbh = k.textBoxHeight, indent = m_captionIndent;
    m_captionHalfHeight = roundPx(tbh / 2.0);
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.frameColor,
                 {0, m_captionHalfHeight, roundPx(m_w - 1), roundPx(m_h - 1)}, false);
    const OleColor shadow = averageColors(k.fillColor, ShadowGrey);
    const GdiRect box{indent, 0, roundPx(m_w - 1 - indent), tbh};
    // The shadow is the caption box moved 2 right and 2 down. It must be painted before the box,
    // which covers all of it but the strips at the right and bottom.
    const GdiRect shadowBox{box.left + 2, box.top + 2, box.right + 2, box.bottom + 2};
    if (k.headerStyle == 1) {
        if (k.txtBoxShadow == 1)
            drawRoundBox(m_canvas, false, tbh, shadow, shadow, shadowBox, false);
        drawGradientBox(m_canvas, k.startColor, k.endColor, {indent, 0, roundPx(m_w - 2 - 2 * indent), tbh - 1},
                        k.gradientHeaderStyle, true, k.frameColor, Split);
    } else {
        if (k.txtBoxShadow == 1)
            drawRoundBox(m_canvas, k.roundedCornerTxtBox, tbh, shadow, shadow, shadowBox, false);
        // A rounded caption box has fully round ends.
        drawRoundBox(m_canvas, k.roundedCornerTxtBox, tbh, k.textBoxColor, k.frameColor, box, false);
    }
    m_caption = {roundPx(indent + 1.5 * m_iconGap), 0, roundPx(m_w - 1 - indent - 1.5 * m_iconGap), tbh - 1};
    // This holds when iconAlignment is neither 0 nor 1; makeRoomForIcon sets the position itself
    // for those two.
    m_iconLeft = 2 * m_iconGap + indent;
    m_iconTop = roundPx((tbh - k.iconSize) / 2.0);
}

// Style 3: a header bar across the top of the box.
void FramePainter::drawHeaderBar()
{
    const FrameLook& k = m_look;
    const int tbh = k.textBoxHeight;
    m_captionHalfHeight = roundPx(tbh / 2.0);
    // The box starts at half the header's height and is painted first, so the header bar covers
    // its top edge.
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.frameColor,
                 {0, m_captionHalfHeight, roundPx(m_w - 1), roundPx(m_h - 1)}, false);
    if (k.headerStyle == 1)
        drawGradientBox(m_canvas, k.startColor, k.endColor, {0, 0, roundPx(m_w - 2), tbh - 1}, k.gradientHeaderStyle,
                        true, k.frameColor, Split);
    else
        drawRoundBox(m_canvas, k.roundedCornerTxtBox, 10, k.textBoxColor, k.frameColor, {0, 0, roundPx(m_w - 1), tbh},
                     false);
    m_caption = {m_iconGap, 0, roundPx(m_w - m_iconGap), tbh};
    m_iconTop = roundPx((tbh - k.iconSize) / 2.0);
}

// Style 4: a grip band with dots over a header and a shaded body.
void FramePainter::drawGripPanel()
{
    const FrameLook& k = m_look;
    const int gap = m_borderGap, tbh = k.textBoxHeight;
    // The body of this style starts at the very top, unlike the boxes of styles 0 to 3.
    m_captionHalfHeight = 0;
    drawRoundBox(m_canvas, k.roundedCorner, 10, panelBody(), panelLine(), {0, 0, roundPx(m_w - 1), roundPx(m_h - 1)},
                 false);
    drawGradientBox(m_canvas, k.startColor, White, {0, 0, roundPx(m_w - 2), 2 * gap}, 0, true, k.lineColor, Split);
    drawGripDots(White, averageColors(0, k.startColor), 2 * gap);
    // The plain header is just a line under the body colour. A disabled frame takes the gradient
    // branch whatever its headerStyle.
    if (k.headerStyle != 1 && k.enabled)
        drawLine(m_canvas, 0, 2 * gap + tbh + 1, roundPx(m_w - 2), 2 * gap + tbh + 1, k.lineColor);
    else
        drawGradientBox(m_canvas, k.startColor, k.endColor, {0, 2 * gap, roundPx(m_w - 2), tbh + 1},
                        k.gradientHeaderStyle, true, k.lineColor, Split);
    drawGradientBox(m_canvas, averageColors(k.startColor, White), averageColors(k.endColor, White),
                    {1, 2 * gap + 1 + tbh, roundPx(m_w - 3), roundPx(m_h - (2 * gap + 2 + tbh) - 0.2 * m_h)}, 0, false,
                    k.textBoxColor, Split);
    m_caption = {m_iconGap, 2 * gap + 2, roundPx(m_w - 1 - m_iconGap), tbh + 6};
    m_iconTop = roundPx((tbh - k.iconSize) / 2.0 + 2 * gap);
}

// Nine 2 x 2 dots, 4 pixels apart, each with a color1 edge below and right.
void FramePainter::drawGripDots(OleColor color1, OleColor color2, int bandHeight)
{
    // Nine dots of 2 pixels and eight gaps of 2 make 18 + 16 = 34. On a frame 200 wide the row
    // starts at 83, and its last dot at 115.
    const int dotLeft = roundPx((m_w - 18 - 16) / 2);
    const int dotTop = roundPx((bandHeight - 2) / 2.0);
    for (int i = 0; i <= 8; ++i) {
        // The color1 square goes first, one pixel down and right; the color2 dot then covers the
        // overlap, leaving color1 as an edge.
        drawRectangle(m_canvas, dotLeft + 4 * i + 1, dotTop + 1, 1, 1, color1);
        drawRectangle(m_canvas, dotLeft + 4 * i, dotTop, 1, 1, color2);
    }
}

// The tab of styles 5 and 6: at least 100 pixels wide, and narrowed so that
// its slanted edge stays inside the frame.
void FramePainter::layoutTab()
{
    const FrameLook& k = m_look;
    m_tabWidth = std::max(k.captionWidth + 10, 100);
    m_tabHeight = k.captionHeight + 5;
    const int right = roundPx(m_w - 1);
    // The slant adds half the tab's height to its width. On a frame 120 wide, a tab 20 high and
    // 160 wide is cut to 119 - 10 - 15 - 1 = 93, so its slant ends at 103. This limit goes before
    // the minimum of 100.
    if (m_tabHeight / 2.0 + m_tabWidth >= right - m_captionIndent)
        m_tabWidth = roundPx(right - m_tabHeight / 2.0 - m_captionIndent - 1);
    m_caption = {roundPx(m_captionIndent / 2.0), 0, m_tabWidth, m_tabHeight + 2};
}

// Style 5: a slanted tab cut into the top left of the box.
void FramePainter::drawTabCaption()
{
    const FrameLook& k = m_look;
    layoutTab();
    const int h = m_tabHeight, tw = m_tabWidth, r = k.roundedCorner ? 10 : 0;
    const GdiRect frame{0, 0, roundPx(m_w - 1), roundPx(m_h - 1)};
    const QPolygon shape({QPoint(0, 0), QPoint(0, h), QPoint(tw, h), QPoint(roundPx(tw + h / 2.0), 0)});
    // The intersection keeps the tab's colour from spilling outside the frame's rounded top left
    // corner.
    const QRegion tab = QRegion(shape) & platform::roundRectRegion(frame.toQRect(), r, r);
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.fillColor, frame, false);
    fillRegion(m_canvas, tab, k.textBoxColor);
    drawLine(m_canvas, 0, h, tw, h, k.frameColor);
    drawLine(m_canvas, tw, h, roundPx(tw + h / 2.0), 0, k.frameColor);
    // The outline is drawn last because the fill of the tab runs up to the frame's edge and would
    // cover it.
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.frameColor, frame, true);
}

// Style 6: a tab standing on the top left of the box, its right edge
// slanted; the box's top-left corner stays square where the tab joins it.
void FramePainter::drawRoundTabCaption()
{
    const FrameLook& k = m_look;
    layoutTab();
    const int h = m_tabHeight, tw = m_tabWidth, r = k.roundedCorner ? 10 : 0;
    const int slantEnd = roundPx(h / 2.0 + tw);
    const QPolygon shape({QPoint(6, 0), QPoint(6, h), QPoint(slantEnd, h), QPoint(tw, 0)});
    fillRegion(m_canvas, QRegion(shape), k.textBoxColor);
    // This box gives the tab its rounded top left corner. It is 1.3 times the tab's height so that
    // its lower corners fall behind the body painted further down.
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.textBoxColor, k.frameColor,
                 {0, 0, roundPx(0.9 * tw), roundPx(1.3 * h)}, false);
    // Covers the right border of the box above, which would otherwise cut through the tab: for a
    // tab 100 wide the border is at 90 and this patch runs from 85 to 93.
    drawRoundBox(m_canvas, k.roundedCorner, 0, k.textBoxColor, k.textBoxColor,
                 {roundPx(0.9 * tw - 5), 1, roundPx(0.9 * tw + 3), roundPx(1.3 * h)}, false);
    drawRoundBox(m_canvas, k.roundedCorner, 10, k.fillColor, k.fillColor, {-1, -1, roundPx(m_w - 1), roundPx(m_h - 1)},
                 true);
    drawLine(m_canvas, 6, 0, tw, 0, k.frameColor);
    drawLine(m_canvas, tw, 0, slantEnd, h, k.frameColor);
    const QColor frame = platform::toQColor(k.frameColor);
    const QColor fill = platform::toQColor(k.fillColor);
    m_canvas.roundRect(platform::fromLTRB(0, h, roundPx(m_w - 1), roundPx(m_h - 1)), r, r, frame, fill);
    // A framed 10 x 10 square replaces the rounded corner, then a filled one set in by 1 removes
    // its inner borders, so just the left and top lines remain.
    m_canvas.rectangle(platform::fromLTRB(0, h, 10, h + 10), frame, fill);
    m_canvas.rectangle(platform::fromLTRB(1, h + 1, 10, h + 10), fill, fill);
}

// Style 7: an etched line with the caption standing in a gap of it.
void FramePainter::drawSeparatorLine()
{
    const FrameLook& k = m_look;
    const OleColor etch = translateColor(k.enabled ? platform::vb3DDKShadow : platform::vbGrayText);
    const int y = m_captionHalfHeight;
    // A dark line with a white one directly below it gives the etched look.
    drawLine(m_canvas, 0, y, roundPx(m_w), y, etch);
    drawLine(m_canvas, 0, y + 1, roundPx(m_w), y + 1, White);
    if (k.caption.isEmpty())
        return;
    int x = 0;
    // Right alignment puts the end of the gap on the frame's right edge; alignment 0 keeps x at 0.
    // There is no indent here, unlike style 0.
    if (k.alignment == 1)
        x = roundPx(m_w - k.captionWidth - m_iconGap);
    else if (k.alignment != 0)
        x = roundPx((m_w - k.captionWidth) / 2);
    drawLine(m_canvas, x, y, x + k.captionWidth + m_iconGap, y, k.fillColor);
    drawLine(m_canvas, x, y + 1, x + k.captionWidth + m_iconGap, y + 1, k.fillColor);
    m_caption = {x + 3, 0, x + k.captionWidth + 3, k.captionHeight};
}

// Style 8: a message box, the whole surface a gradient under a wrapped,
// centred caption; rounded corners cut the control itself.
void FramePainter::drawMessageBox()
{
    const FrameLook& k = m_look;
    m_captionHalfHeight = roundPx(k.textBoxHeight / 2.0);
    const OleColor pen = (k.themeColor == 5 || k.headerStyle == 0) ? k.frameColor : k.lineColor;
    const int r = k.roundedCorner ? 9 : 0;
    const GdiRect rect{0, 0, roundPx(m_w), roundPx(m_h)};
    if (k.headerStyle == 1)
        drawGradientBox(m_canvas, k.startColor, k.endColor, {0, 0, roundPx(m_w), roundPx(m_h)},
                        k.gradientHeaderStyle, false, pen, 2.03);
    m_region = QRegion(rect.toQRect()) & platform::roundRectRegion(rect.toQRect(), r, r);
    const bool solid = k.headerStyle != 1;
    // An outline in the background colour is left out, except for header style 0, which needs this
    // call for its fill as well. With header style 1 no fill is passed, so the gradient beneath
    // stays visible.
    if (pen != k.backColor || k.headerStyle == 0) {
        m_canvas.roundRect(platform::fromLTRB(0, 0, rect.right - 1, rect.bottom - 1), r, r, platform::toQColor(pen),
                           solid ? std::optional<QColor>(platform::toQColor(k.fillColor)) : std::nullopt);
        drawCornerPixels(m_canvas, m_surface.width(), m_surface.height(), pen);
    }
    m_caption = {m_iconGap, 0, roundPx(m_w - m_iconGap), roundPx(m_h - 2)};
    m_iconTop = roundPx((m_h - k.iconSize) / 2.0);
}

} // namespace

QRegion paintFrame(QImage& surface, const FrameLook& look)
{
    FramePainter painter(surface, look);
    return painter.run();
}

} // namespace vantrel::controls
