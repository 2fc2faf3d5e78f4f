// xpstyle_content.cpp — the content of an XPbtn face: the caption (press
// offset, embossed when disabled) and the picture (bitmap with a transparent
// colour, icon with its own transparency; hover lift over a grey shadow,
// press offset, embossed when disabled).
#include "controls/xpstyle.h"

#include "platform/canvas.h"

#include <QFontMetrics>

namespace vantrel::controls {

using platform::Canvas;
using platform::Picture;
using platform::toQColor;

namespace {

// Measuring and drawing share these flags, so that the text wraps in the same way in both.
constexpr unsigned CaptionFlags = platform::dt::WordBreak | platform::dt::VCenter | platform::dt::Center;

// TransBlt onto the button's own surface: the image without the pixels of the
// transparent colour.
QImage withoutColor(const QImage& source, OleColor transparent)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off on both sides, so a pixel matches by its colour alone.
    const QRgb key = toQColor(transparent).rgb() & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == key)
                row[x] = 0;
    }
    return image;
}

QImage stretched(const QImage& image, int width, int height)
{
    // Fast scaling repeats or drops pixels without blending them. Smooth scaling would mix the
    // transparent colour into its neighbours, and withoutColor would no longer find it after the
    // stretch.
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The image's "ink" (pixels for which isInk holds) in one colour, the rest
// transparent.
template <typename IsInk>
QImage stamp(const QImage& source, QColor color, IsInk isInk)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(image.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is cleared before the ink goes in.
    out.fill(Qt::transparent);
    const QRgb ink = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isInk(in[x]))
                row[x] = ink;
    }
    return out;
}

// DrawState of a monochrome image: all ink in the shadow grey, or the
// disabled look (a highlight copy one pixel right and down under a shadow copy).
template <typename IsInk>
void drawState(QPainter& painter, QPoint at, const QImage& image, bool shadow, IsInk isInk)
{
    if (shadow) {
        painter.drawImage(at, stamp(image, toQColor(ShadowGrey), isInk));
        return;
    }
    // The highlight goes first, so that the shadow copy covers it except along the lower right
    // edges.
    painter.drawImage(at + QPoint(1, 1), stamp(image, toQColor(platform::vb3DHighlight), isInk));
    painter.drawImage(at, stamp(image, toQColor(platform::vbButtonShadow), isInk));
}

// With normal set the picture keeps its colours. Otherwise it becomes a silhouette: the grey
// shadow when shadow is set, else the disabled look. DrawIconPicture takes the same arguments, so
// DrawPicture can choose between the two.
void DrawBitmapPicture(Canvas& canvas, const ButtonLook& look, bool normal, const QRect& rect, bool shadow)
{
    const QSize own = look.originalPicSize, drawn = look.pictureSize;
    if (own.isEmpty() || drawn.isEmpty())
        return;
    QImage a(own, QImage::Format_RGB32);
    if (normal) {
        a.fill(Qt::black);
        // Painted unscaled at the corner: a picture larger than OriginalPicSize is cut off, a
        // smaller one leaves black around it.
        QPainter(&a).drawImage(0, 0, look.picture->image);
        canvas.drawImage(rect.topLeft(), withoutColor(stretched(a, drawn.width(), drawn.height()), look.maskColor));
        return;
    }
    // Pixels of the mask colour let the white ground through, and all that is not white then
    // counts as ink. White parts of the picture itself drop out too.
    a.fill(Qt::white);
    QPainter(&a).drawImage(0, 0, withoutColor(look.picture->image, look.maskColor));
    const QImage b = stretched(a, drawn.width(), drawn.height());
    drawState(canvas.painter(), rect.topLeft(), b, shadow, [](QRgb p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; });
}

void DrawIconPicture(Canvas& canvas, const ButtonLook& look, bool normal, const QRect& rect, bool shadow)
{
    const QSize own = look.originalPicSize, drawn = look.pictureSize;
    if (normal) {
        // The icon's own alpha does the masking, so MaskColor plays no part here.
        if (!drawn.isEmpty())
            canvas.painter().drawImage(QRect(rect.topLeft(), drawn), look.picture->image, QRect(QPoint(0, 0), own));
        return;
    }
    if (own.isEmpty() || drawn.isEmpty())
        return;
    QImage a(own, QImage::Format_RGB32);
    a.fill(Qt::black);
    {
        // The braces end the painter before the image is read below.
        QPainter painter(&a);
        // A pixel at least half opaque counts as ink. The silhouette is made before the stretch,
        // so its one-pixel offset grows with the picture: from 32 to 64 pixels it becomes two. In
        // DrawBitmapPicture it stays one.
        drawState(painter, QPoint(0, 0), look.picture->image, shadow, [](QRgb p) { return qAlpha(p) >= 128; });
    }
    // Black marks the ground that was not painted, and it is removed after the stretch.
    canvas.drawImage(rect.topLeft(), withoutColor(stretched(a, drawn.width(), drawn.height()), platform::vbBlack));
}

} // namespace

int captionMargin(const QFont& font)
{
    return QFontMetrics(font).averageCharWidth();
}

QSize measureCaption(Canvas& canvas, const QString& caption, const QRect& inner)
{
    const int margin = captionMargin(canvas.font());
    // Wraps within the width less both margins, which are added back below because DrawCaption
    // takes them off again. Inner width 92 and margin 6: the text wraps within 80, and a text 50
    // wide is returned as 62.
    const QRect within = inner.adjusted(margin, 0, -margin, 0);
    const QRect measured = canvas.drawText(caption, within, CaptionFlags | platform::dt::CalcRect);
    return QSize(measured.width() + 2 * margin, measured.height());
}

void DrawCaption(Canvas& canvas, const ButtonLook& look, const QRect& captionRect)
{
    if (look.caption.isEmpty())
        return;
    QRect rect = captionRect;
    // Style 2 shows the press by its colour, so its caption stays in place.
    if (look.pressed && look.style != 2)
        rect.translate(1, 1);
    const int margin = captionMargin(look.font);
    const auto draw = [&](const QRect& r, OleColor color) {
        canvas.setTextColor(toQColor(TranslateSysColor(color)));
        canvas.drawText(look.caption, r.adjusted(margin, 0, -margin, 0), CaptionFlags);
    };
    if (look.enabled) {
        draw(rect, look.foreColor);
        return;
    }
    // The highlight copy lies under the shadow copy, which gives the embossed look; ForeColor is
    // not used when disabled.
    draw(rect.adjusted(1, 1, 1, 0), platform::vb3DHighlight);
    draw(rect, platform::vbButtonShadow);
}

void DrawPicture(Canvas& canvas, const ButtonLook& look, const QRect& pictureRect)
{
    if (!look.picture)
        return;
    const bool lift = look.hover && !look.pressed && look.style == 2;
    // A picture at (25, 12) is drawn at (22, 9) when lifted and at (26, 13) when pressed in a
    // style other than 2.
    const int d = lift ? -3 : (look.pressed && look.style != 2) ? 1 : 0;
    const QRect moved = pictureRect.translated(d, d);
    const auto draw = look.picture->type == Picture::Bitmap ? DrawBitmapPicture
                    : look.picture->type == Picture::Icon   ? DrawIconPicture
                                                            : nullptr;
    // A picture that is neither bitmap nor icon draws nothing.
    if (!draw)
        return;
    if (!look.enabled) {
        draw(canvas, look, false, moved, false);
        return;
    }
    // The shadow stays at the unmoved place and goes first, so that the lifted picture covers part
    // of it.
    if (lift)
        draw(canvas, look, false, pictureRect, true);
    draw(canvas, look, true, moved, false);
}

} // namespace vantrel::controls
