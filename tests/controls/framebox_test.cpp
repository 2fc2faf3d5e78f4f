/*
 * Tests a frame control by its pixels, first the drawing primitives and then whole frames. The
 * primitives paint through a Canvas onto a QImage that the test reads afterwards. The control
 * tests load a FrameBox from a PropertyBag, change it through its setters and read the surface
 * that image() returns, which follows a setter at once. Positions that depend on text are worked
 * out from the metrics of the frame's own font, with a small tolerance where letters are measured.
 */
#include "controls/framebox.h"

#include "controls/framebox_primitives.h"
#include "controls/searchbox.h"
#include "platform/canvas.h"
#include "platform/propertybag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel::controls;
using namespace vantrel::platform;
namespace fb = vantrel::controls::framebox;

namespace {

constexpr OleColor Ambient = 0xF0F0F0;   // the container's background in these tests

// A pointer move over widget to pos, sent straight to it (QTest::mouseMove
// drops a move to where the pointer already is).
void moveTo(QWidget* widget, QPoint pos)
{
    // Sent events are handled before sendEvent() returns, so a spy can be read straight after
    // this.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// These colours keep red in the lowest byte, the reverse of QRgb: 0xFF is red and 0xFF0000 is
// blue.
OleColor pixel(const QImage& image, int x, int y) { return fromQColor(image.pixelColor(x, y)); }
OleColor pixel(const FrameBox& frame, int x, int y) { return pixel(frame.image(), x, y); }

QImage blank(int w, int h, QColor color = Qt::white)
{
    // A format without transparency, so a pixel reads back exactly as it was painted.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The main window's framed groups, as its property bag keeps them.
PropertyBag mainWindowBag(const QString& caption, OleColor frameColor = 0x808080)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 6);
    bag.write(QStringLiteral("HeaderStyle"), 1);
    bag.write(QStringLiteral("RoundedCorner"), false);
    // A black tab, white text and a white body can each be told from the grey outline by an exact
    // comparison.
    bag.write(QStringLiteral("TextBoxColor"), 0u);
    bag.write(QStringLiteral("TextColor"), 0xFFFFFFu);
    bag.write(QStringLiteral("BackColor"), 0xFFFFFFu);
    bag.write(QStringLiteral("FillColor"), 0xFFFFFFu);
    bag.write(QStringLiteral("FrameColor"), frameColor);
    bag.write(QStringLiteral("Caption"), caption);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    bag.write(QStringLiteral("Font"), font);
    return bag;
}

// The frames are children of the container and are deleted with it, so a test may load several and
// delete none.
class FrameBoxTest : public ::testing::Test {
protected:
    FrameBoxTest()
    {
        QPalette palette = container.palette();
        // A frame whose bag names no BackColor or FillColor takes the container's background. This
        // grey differs from the white used elsewhere, so a test can see where a colour came from.
        palette.setColor(QPalette::Window, toQColor(Ambient));
        container.setPalette(palette);
        container.resize(800, 600);
        container.show();
    }

    // A frame on the container, loaded from bag and sized.
    FrameBox* loaded(const PropertyBag& bag, int w = 300, int h = 120)
    {
        auto* frame = new FrameBox(&container);
        // The name has to be set before the bag is read: a bag without a Caption makes it the
        // caption.
        frame->setObjectName(QStringLiteral("FrameBox1"));
        frame->readProperties(bag);
        frame->resize(w, h);
        frame->show();
        return frame;
    }

    QWidget container;
};

// The x range of the pixels of colour c in row y.
std::pair<int, int> spanOf(const QImage& image, int y, OleColor c, int from = 0, int to = -1)
{
    // The range includes from but not to, and -1 stands for the whole width. The result is {-1,
    // -1} if the colour does not occur; pixels of other colours between the first and the last go
    // unnoticed.
    if (to < 0)
        to = image.width();
    int first = -1, last = -1;
    for (int x = from; x < to; ++x) {
        if (pixel(image, x, y) == c) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// The bounding box of the pixels in area that pass test (empty when none).
template <typename Test>
QRect inkBox(const QImage& image, const QRect& area, Test test)
{
    // A null rectangle united with a pixel gives just that pixel, so the box starts at the first
    // hit and grows from there.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
// Letters have smoothed edges, so text is found by its brightness and not by an exact colour.
// Greys from 100 to 128 are neither bright nor dark, which leaves out the 0x808080 outline.
bool bright(QRgb p) { return qGray(p) > 128; }
bool dark(QRgb p) { return qGray(p) < 100; }

} // namespace

// ---- Drawing primitives ----------------------------------------------------

TEST(FrameBoxPrimitives, AverageColorsRoundsHalvesToEven)
{
    struct Case { OleColor a, b, expected; };
    // Each channel is averaged by itself. Rounding halves up would turn the second row into 2, 3,
    // 4.
    const Case cases[] = {
        {0xFFFFFF, 0x000000, rgbOle(128, 128, 128)},           // 127.5 -> 128
        {rgbOle(1, 2, 3), rgbOle(2, 3, 4), rgbOle(2, 2, 4)},   // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
        {rgbOle(10, 20, 30), rgbOle(10, 20, 30), rgbOle(10, 20, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fb::averageColors(c.a, c.b), c.expected) << std::hex << c.a << " " << c.b;
}

TEST(FrameBoxPrimitives, TranslateColorResolvesSystemColoursAndRefusesBadOnes)
{
    // A top byte of 0x80 marks a system colour, and an index without a colour, such as 0x40, gives
    // InvalidColor. A top byte of 0x02 is dropped; 0x12 is refused.
    EXPECT_EQ(fb::translateColor(0x123456), 0x123456u);
    EXPECT_EQ(fb::translateColor(vbButtonFace), fromQColor(toQColor(vbButtonFace)));
    EXPECT_EQ(fb::translateColor(0x02123456), 0x123456u);
    EXPECT_EQ(fb::translateColor(0x80000040), fb::InvalidColor);
    EXPECT_EQ(fb::translateColor(0x12345678), fb::InvalidColor);
}

TEST(FrameBoxPrimitives, GradientLeavesOutItsFirstAndLastPositions)
{
    QImage image = blank(20, 20);
    {
        Canvas canvas(&image);
        fb::drawGradient(canvas, 0x000000, rgbOle(100, 0, 0), 0, 0, 20, 1, true);   // N = 1: nothing
        fb::drawGradient(canvas, 0x000000, rgbOle(100, 0, 0), 0, 5, 15, 10, true);  // N = 10: rows 6..14
    }
    EXPECT_EQ(pixel(image, 3, 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(image, 3, 5), 0xFFFFFFu);
    // Row i of N takes i / N of the way. With N = 10 from row 5, row 6 has 1/10 of the red 100 and
    // row 14 has 9/10, while rows 5 and 15 stay white.
    EXPECT_EQ(pixel(image, 3, 6), rgbOle(10, 0, 0));
    EXPECT_EQ(pixel(image, 3, 14), rgbOle(90, 0, 0));
    EXPECT_EQ(pixel(image, 3, 15), 0xFFFFFFu);
    EXPECT_EQ(pixel(image, 14, 10), rgbOle(50, 0, 0));
    EXPECT_EQ(pixel(image, 15, 10), 0xFFFFFFu);   // each line's end point is not drawn
}

TEST(FrameBoxPrimitives, GradientBoxKindsRunTheirWay)
{
    // Kind 0 with A red and B white: white at the top, reddest at the bottom.
    QImage image = blank(30, 30, Qt::black);
    {
        Canvas canvas(&image);
        fb::drawGradientBox(canvas, vbRed, vbWhite, {0, 0, 20, 20}, 0, false, 0, 2.01);
    }
    // Row y has y / 20 of red over white. Row 1 keeps 255 x 19 / 20 = 242 of green and blue, row
    // 19 keeps 255 / 20 = 12.75, so 13.
    EXPECT_EQ(pixel(image, 5, 1), rgbOle(255, 242, 242));
    EXPECT_EQ(pixel(image, 5, 19), rgbOle(255, 13, 13));
    EXPECT_EQ(pixel(image, 5, 0), 0u);   // the first position is not drawn

    // Kind 1 runs along x, from B at the left towards A at the right.
    image = blank(30, 30, Qt::black);
    {
        Canvas canvas(&image);
        fb::drawGradientBox(canvas, vbRed, vbWhite, {0, 0, 20, 20}, 1, true, vbBlue, 2.01);
    }
    // The same steps as for kind 0, now counted in columns.
    EXPECT_EQ(pixel(image, 1, 5), rgbOle(255, 242, 242));
    EXPECT_EQ(pixel(image, 19, 5), rgbOle(255, 13, 13));
    EXPECT_EQ(pixel(image, 20, 20), vbBlue);   // the outline covers width + 1 by height + 1
    EXPECT_EQ(pixel(image, 0, 0), vbBlue);
}

TEST(FrameBoxPrimitives, MirrorGradientTakesSplitsOfOneOrLessAsJustAboveOne)
{
    const auto draw = [](double split) {
        QImage image = blank(20, 40);
        Canvas canvas(&image);
        fb::drawMirrorGradient(canvas, vbRed, vbBlue, {0, 0, 20, 40}, true, split);
        return image;
    };
    // Without the limit a split of 1 or less would put the turn at or below the lower edge. The
    // third line shows that a larger split does change the picture, so the equal images mean
    // something.
    EXPECT_EQ(draw(1.0), draw(1.01));
    EXPECT_EQ(draw(0.5), draw(1.01));
    EXPECT_NE(draw(2.01), draw(1.01));

    // With 2.01 the turn lies just before the middle: rows 1 to 19 run from
    // A towards B, rows 20 to 39 back towards A.
    const QImage mirrored = draw(2.01);
    EXPECT_EQ(pixel(mirrored, 5, 0), vbWhite);
    // The way out goes in steps of 1/20, so row 1 has 255 x 19 / 20 = 242 of red. The way back
    // goes in steps of 1/21, so row 20 has 255 / 21 = 12 of red where row 19 has 13.
    EXPECT_EQ(pixel(mirrored, 5, 1), rgbOle(242, 0, 13));
    EXPECT_EQ(pixel(mirrored, 5, 19), rgbOle(13, 0, 242));
    EXPECT_EQ(pixel(mirrored, 5, 20), rgbOle(12, 0, 243));
    EXPECT_EQ(pixel(mirrored, 5, 39), rgbOle(243, 0, 12));
}

TEST(FrameBoxPrimitives, RectangleCoversOneMoreThanItsSize)
{
    QImage image = blank(10, 10);
    {
        Canvas canvas(&image);
        fb::drawRectangle(canvas, 2, 2, 1, 1, vbRed);   // a filled 2 x 2 dot
        // The far corner lies at 5 + 3 and 5 + 2, so (8, 7) is blue and (9, 7) is not. At this
        // size there is an inside, and (6, 6) shows that it is left alone.
        fb::drawRectangle(canvas, 5, 5, 3, 2, vbBlue);
    }
    for (const QPoint p : {QPoint(2, 2), QPoint(3, 2), QPoint(2, 3), QPoint(3, 3)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), vbRed);
    EXPECT_EQ(pixel(image, 4, 4), vbWhite);
    EXPECT_EQ(pixel(image, 8, 7), vbBlue);
    EXPECT_EQ(pixel(image, 6, 6), vbWhite);
    EXPECT_EQ(pixel(image, 9, 7), vbWhite);
}

TEST(FrameBoxPrimitives, CornerPixelsRoundOffABox)
{
    QImage image = blank(20, 12);
    {
        Canvas canvas(&image);
        // The pixels lie 4 in from each corner along both edges. In a box of 20 x 12 the right
        // pair is at x = 19 - 4 = 15 and the lower pair at y = 11 - 4 = 7.
        fb::drawCornerPixels(canvas, 20, 12, vbRed);
    }
    for (const QPoint p : {QPoint(0, 4), QPoint(4, 0), QPoint(15, 0), QPoint(19, 4), QPoint(0, 7), QPoint(4, 11),
                           QPoint(15, 11), QPoint(19, 7)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), vbRed) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(image, 0, 0), vbWhite);
}

TEST(FrameBoxPrimitives, FitCaptionShortensWithDotsOrGivesNothing)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Firefox folder");
    // A text that fits to the pixel is not shortened.
    EXPECT_EQ(fb::fitCaption(text, metrics.horizontalAdvance(text), metrics), text);

    // Enough for part of the text with its dots, but not for the whole.
    const int width = metrics.horizontalAdvance(QStringLiteral("Firefox...")) + 1;
    const QString fitted = fb::fitCaption(text, width, metrics);
    EXPECT_TRUE(fitted.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(text.startsWith(fitted.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(fitted), width);
    // One more letter would be too wide, so the result is the longest that fits. Without its three
    // dots the result has size() - 3 letters, which is also the index of the first letter dropped.
    EXPECT_GT(metrics.horizontalAdvance(fitted.chopped(3) + text.at(fitted.size() - 3) + QStringLiteral("...")),
              width);

    // Not even "F..." fits: nothing at all, never a bare "...".
    EXPECT_EQ(fb::fitCaption(text, metrics.horizontalAdvance(QStringLiteral("F...")) - 1, metrics), QString());
}

TEST(FrameBoxPrimitives, TransparentPictureKeysGreysFadesAndPaintsSolid)
{
    // A 16 x 16 picture: black left half, red right half, one white column.
    QImage picture = blank(16, 16, Qt::black);
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x)
            picture.setPixelColor(x, y, Qt::red);
        picture.setPixelColor(15, y, Qt::white);
    }
    const QColor ground(0, 90, 30);
    struct Case { const char* name; int solid; bool darkOnly, grey, fade; OleColor left, right, white; };
    // Black is the key, so the left half shows the ground in each case. Fading takes two thirds of
    // the picture and one third of the ground: red over (0, 90, 30) gives (170, 30, 10). Solid
    // paints what is left in one colour, and dark only skips the white column.
    const Case cases[] = {
        // 0.30 x 255 = 76.5 rounds to the even 76; white gives 254.5, so 254.
        {"greyscale", -1, false, true, false, rgbOle(0, 90, 30), rgbOle(76, 76, 76), rgbOle(254, 254, 254)},
        {"fade", -1, false, false, true, rgbOle(0, 90, 30), rgbOle(170, 30, 10), rgbOle(170, 200, 180)},
        {"solid", 0x00FF00, false, false, false, rgbOle(0, 90, 30), vbGreen, vbGreen},
        {"solid dark only", 0x00FF00, true, false, false, rgbOle(0, 90, 30), vbGreen, rgbOle(0, 90, 30)},
        {"plain", -1, false, false, false, rgbOle(0, 90, 30), vbRed, vbWhite},
    };
    for (const Case& c : cases) {
        QImage surface = blank(40, 40, ground);
        {
            Canvas canvas(&surface);
            fb::drawTransparentPicture(canvas, surface, 10, 10, 16, 16, Picture::icon(picture), 0, c.solid, c.darkOnly,
                                       c.grey,
                                       c.fade);
        }
        // The picture starts at 10, so x = 12 is in its black half, 20 in its red half and 25 is
        // its white column. At 26 the ground begins again.
        EXPECT_EQ(pixel(surface, 12, 12), c.left) << c.name;
        EXPECT_EQ(pixel(surface, 20, 12), c.right) << c.name;
        EXPECT_EQ(pixel(surface, 25, 12), c.white) << c.name;
        EXPECT_EQ(pixel(surface, 26, 12), fromQColor(ground)) << c.name;
    }
}

TEST(FrameBoxPrimitives, TransparentPictureOfNoWidthDrawsNothing)
{
    QImage surface = blank(20, 20);
    // Painting on surface makes it take its own copy of the pixels, so before keeps the old ones.
    const QImage before = surface;
    {
        Canvas canvas(&surface);
        fb::drawTransparentPicture(canvas, surface, 0, 0, 0, 16, Picture::icon(blank(16, 16, Qt::red)), 0, -1, false,
                                   false, false);
    }
    EXPECT_EQ(surface, before);
}

TEST(FrameBoxPrimitives, TransparentPictureOfOddWidthIsProcessedPixelForPixel)
{
    QImage surface = blank(30, 30, Qt::blue);
    {
        Canvas canvas(&surface);
        // A width and height of -1 take the picture's own size. 15 pixels from 5 on end at 19, so
        // 20 is still blue.
        fb::drawTransparentPicture(canvas, surface, 5, 5, -1, -1, Picture::bitmap(blank(15, 15, Qt::red)), 0, -1,
                                   false, true, false);
    }
    EXPECT_EQ(pixel(surface, 5, 5), rgbOle(76, 76, 76));
    EXPECT_EQ(pixel(surface, 19, 19), rgbOle(76, 76, 76));
    EXPECT_EQ(pixel(surface, 20, 19), vbBlue);
}

TEST(FrameBoxPrimitives, TransparentPictureTakesBitmapsAsTheyAreAndScalesIcons)
{
    QImage surface = blank(40, 40, Qt::blue);
    {
        Canvas canvas(&surface);
        // An 8 x 8 bitmap in a 16 x 16 area fills its corner only; an icon fills it all.
        fb::drawTransparentPicture(canvas, surface, 0, 0, 16, 16, Picture::bitmap(blank(8, 8, Qt::red)), 0, -1, false,
                                   false, false);
        fb::drawTransparentPicture(canvas, surface, 20, 20, 16, 16, Picture::icon(blank(8, 8, Qt::red)), 0, -1, false,
                                   false, false);
        // An empty picture object leaves the area as it was.
        fb::drawTransparentPicture(canvas, surface, 20, 0, 16, 16, Picture::empty(), 0, -1, false, false, false);
    }
    // (7, 7) is the bitmap's last pixel, and (12, 12) lies in the part of the area it does not
    // reach. (34, 34) is 14 pixels into the icon's area, beyond the icon's own 8, so it is red
    // only if the icon was scaled.
    EXPECT_EQ(pixel(surface, 7, 7), vbRed);
    EXPECT_EQ(pixel(surface, 12, 12), vbBlue);
    EXPECT_EQ(pixel(surface, 34, 34), vbRed);
    EXPECT_EQ(pixel(surface, 25, 5), vbBlue);
}

// ---- Properties and persistence --------------------------------------------

TEST_F(FrameBoxTest, EmptyBagGivesTheDefaultsAndSavesNothing)
{
    FrameBox* frame = loaded(PropertyBag());
    EXPECT_EQ(frame->Style(), 1);
    EXPECT_TRUE(frame->RoundedCorner());
    EXPECT_TRUE(frame->Enabled());
    EXPECT_EQ(frame->HeaderStyle(), 0);
    EXPECT_EQ(frame->TextBoxColor(), 0xFFFFFFu);
    EXPECT_EQ(frame->BackColor(), Ambient);
    EXPECT_EQ(frame->FillColor(), Ambient);
    EXPECT_EQ(frame->Caption(), QStringLiteral("FrameBox1"));
    EXPECT_EQ(frame->TextBoxHeight(), 22);
    EXPECT_EQ(frame->Alignment(), 2);
    EXPECT_EQ(frame->IconSize(), 16);
    EXPECT_EQ(frame->ColorFrom(), 10395391u);
    EXPECT_EQ(frame->ColorTo(), 15790335u);
    EXPECT_EQ(frame->Font(), container.font());

    PropertyBag saved;
    frame->writeProperties(saved);
    // A value equal to its default is not written, so an empty bag comes back empty.
    EXPECT_EQ(saved.size(), 0);
}

TEST_F(FrameBoxTest, LoadThenSaveWritesBackExactlyWhatWasLoaded)
{
    PropertyBag bag = mainWindowBag(QStringLiteral(" EVENT LOG   "));
    // Each value in the bag has to differ from its default, or it would not be written back and
    // the key lists would not match.
    bag.write(QStringLiteral("Alignment"), 0);
    bag.write(QStringLiteral("GradientHeaderStyle"), 2);
    bag.write(QStringLiteral("ColorFrom"), 0xFFFFFFu);
    bag.write(QStringLiteral("ThemeColor"), 3);
    bag.write(QStringLiteral("Enabled"), false);
    bag.write(QStringLiteral("IconSize"), 24);
    bag.write(QStringLiteral("Picture"), QVariant::fromValue(Picture::icon(blank(16, 16, Qt::red))));
    FrameBox* frame = loaded(bag);

    PropertyBag saved;
    frame->writeProperties(saved);
    // The keys are compared first, because the loop below would not notice a key that was saved in
    // addition.
    EXPECT_EQ(saved.values().keys(), bag.values().keys());
    for (const QString& key : bag.values().keys())
        EXPECT_EQ(saved.values().value(key), bag.values().value(key)) << key.toStdString();
}

TEST_F(FrameBoxTest, LoadingTakesValuesAsTheyAreWithoutStyleDefaults)
{
    PropertyBag bag = mainWindowBag(QStringLiteral("x"));
    bag.write(QStringLiteral("BackColor"), vbWindowBackground);
    FrameBox* frame = loaded(bag);
    QSignalSpy reports(frame, &FrameBox::propertyChanged);
    // The setters store a system colour translated; loading keeps the colour as it stands, so a
    // later save gives back the same system colour.
    EXPECT_EQ(frame->BackColor(), vbWindowBackground);   // stored as read
    EXPECT_EQ(frame->TextBoxColor(), 0u);                  // not the style's &HA60000
    EXPECT_EQ(frame->FrameColor(), 0x808080u);
    EXPECT_EQ(frame->TextColor(), 0xFFFFFFu);
    EXPECT_EQ(reports.count(), 0);
    // The surface takes the translated background.
    EXPECT_EQ(pixel(*frame, frame->width() - 1, frame->height() - 1), translateColor(vbWindowBackground));
}

TEST_F(FrameBoxTest, FreshFrameSavesItsHeaderStyleExplicitly)
{
    auto* frame = new FrameBox(&container);
    frame->setObjectName(QStringLiteral("FrameBox2"));
    frame->initProperties();
    // A new frame starts with 1, but a bag without the key reads as 0. The value has to be
    // written, or the frame would come back with another header.
    EXPECT_EQ(frame->HeaderStyle(), 1);
    EXPECT_EQ(frame->Caption(), QStringLiteral("FrameBox2"));
    EXPECT_EQ(frame->BackColor(), Ambient);
    PropertyBag saved;
    frame->writeProperties(saved);
    EXPECT_EQ(saved.values().keys(), QStringList{QStringLiteral("HeaderStyle")});
    EXPECT_EQ(saved.read<int>(QStringLiteral("HeaderStyle"), 0), 1);
}

TEST_F(FrameBoxTest, ColoursReadBackAsSetAndTranslateSystemColours)
{
    FrameBox* frame = loaded(mainWindowBag(QStringLiteral(" FIREFOX ")));
    for (const OleColor c : {0xFFu, 0u, 0x123456u}) {
        frame->setTextBoxColor(c);
        EXPECT_EQ(frame->TextBoxColor(), c);
    }
    frame->setFillColor(vbButtonFace);
    EXPECT_EQ(frame->FillColor(), translateColor(vbButtonFace));
    // An index without a system colour is not refused by the setter: the property then holds
    // InvalidColor.
    frame->setFrameColor(0x80000077);
    EXPECT_EQ(frame->FrameColor(), fb::InvalidColor);
}

TEST_F(FrameBoxTest, BlinkColoursShowAtOnce)
{
    FrameBox* frame = loaded(mainWindowBag(QStringLiteral(" FIREFOX ")));
    // The tab is as high as the font plus 5. The probe at x = 3 lies in the tab but left of the
    // caption, which starts at 8 or later, so no letter can cover it.
    const int h = QFontMetrics(frame->Font()).height() + 5;
    const QPoint tab(3, h / 2);
    const QPoint outline(0, frame->height() / 2);
    EXPECT_EQ(pixel(*frame, tab.x(), tab.y()), 0u);
    EXPECT_EQ(pixel(*frame, outline.x(), outline.y()), 0x808080u);

    frame->setTextBoxColor(255);
    frame->setFrameColor(255);
    EXPECT_EQ(pixel(*frame, tab.x(), tab.y()), 0xFFu);
    EXPECT_EQ(pixel(*frame, outline.x(), outline.y()), 0xFFu);
    // Painting the widget must show the new colour as well, not just the stored surface.
    EXPECT_EQ(pixel(frame->grab().toImage(), tab.x(), tab.y()), 0xFFu);

    frame->setTextBoxColor(0);
    EXPECT_EQ(pixel(*frame, tab.x(), tab.y()), 0u);
}

TEST_F(FrameBoxTest, SettersReportTheirNames)
{
    FrameBox* frame = loaded(PropertyBag());
    QSignalSpy reports(frame, &FrameBox::propertyChanged);
    frame->setCaption(QStringLiteral("A"));
    // Setting a style changes other properties along with it, yet only Style is reported, so four
    // calls give four reports.
    frame->setStyle(3);
    frame->setThemeColor(2);
    frame->setFont(QFont());
    ASSERT_EQ(reports.count(), 4);
    EXPECT_EQ(reports.at(0).at(0).toString(), QStringLiteral("Caption"));
    EXPECT_EQ(reports.at(1).at(0).toString(), QStringLiteral("Style"));
    EXPECT_EQ(reports.at(2).at(0).toString(), QStringLiteral("ThemeColor"));
    EXPECT_EQ(reports.at(3).at(0).toString(), QStringLiteral("Font"));
}

TEST_F(FrameBoxTest, SettingTheCurrentThemeDoesNothing)
{
    FrameBox* frame = loaded(PropertyBag());
    // The first change is made before the spy exists, so the call below is the only one it could
    // report.
    frame->setThemeColor(2);
    QSignalSpy reports(frame, &FrameBox::propertyChanged);
    const QImage before = frame->image();
    frame->setThemeColor(2);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(frame->image(), before);
}

TEST_F(FrameBoxTest, FrameColourIsTheLineColourOfTheCustomTheme)
{
    PropertyBag bag;
    // Without a caption no text or gap can fall on the pixels read below.
    bag.write(QStringLiteral("Caption"), QString());
    FrameBox* frame = loaded(bag);   // style 1
    frame->setThemeColor(5);
    frame->setFrameColor(vbRed);
    // The top band's outline is drawn in the theme's line colour.
    EXPECT_EQ(pixel(*frame, 0, 0), vbRed);
    EXPECT_EQ(pixel(*frame, 50, 0), vbRed);

    frame->setColorFrom(vbGreen);
    frame->setColorTo(vbBlue);
    // Setting the theme that is already in use does nothing, so the test has to leave theme 5 and
    // come back for the colours to be taken again.
    frame->setThemeColor(1);
    frame->setThemeColor(5);     // the custom theme takes ColorFrom, ColorTo and FrameColor again
    EXPECT_EQ(pixel(*frame, 0, 0), vbRed);
}

TEST_F(FrameBoxTest, StyleSetterAppliesTheStyleDefaults)
{
    FrameBox* frame = loaded(PropertyBag());
    // Values that no style would leave in place: the style must bring the height back to 22 and
    // the fill back to the container's background.
    frame->setTextBoxHeight(30);
    frame->setFillColor(vbRed);
    frame->setStyle(6);
    EXPECT_EQ(frame->TextColor(), 0xFFFFFFu);
    EXPECT_EQ(frame->FrameColor(), 0xA60000u);
    EXPECT_EQ(frame->TextBoxColor(), 0xA60000u);
    EXPECT_EQ(frame->Alignment(), 0);
    EXPECT_EQ(frame->TextBoxHeight(), 22);
    EXPECT_EQ(frame->FillColor(), Ambient);

    frame->setStyle(3);
    EXPECT_EQ(frame->FillColor(), 0xE0FFFFu);
    EXPECT_TRUE(frame->RoundedCorner());
    EXPECT_EQ(frame->GradientHeaderStyle(), 1);
    EXPECT_EQ(frame->HeaderStyle(), 0);

    // Set to 3 first, so that the 0 after the next line is seen to come from style 8.
    frame->setThemeColor(3);
    frame->setStyle(8);
    EXPECT_EQ(frame->ThemeColor(), 0);
    EXPECT_EQ(frame->HeaderStyle(), 1);
    EXPECT_EQ(frame->GradientHeaderStyle(), 2);
}

TEST_F(FrameBoxTest, StyleOutsideTheRangeChangesNothingElse)
{
    for (const int style : {9, -1}) {
        FrameBox* frame = loaded(mainWindowBag(QStringLiteral("x")));
        // A style's defaults would put the height back to 22, so a 30 that survives shows that
        // none were applied.
        frame->setTextBoxHeight(30);
        PropertyBag before;
        frame->writeProperties(before);
        frame->setStyle(style);
        EXPECT_EQ(frame->Style(), style);
        PropertyBag after;
        frame->writeProperties(after);
        QVariantMap expected = before.values();
        // Only the style itself may differ between the two saved bags.
        expected.insert(QStringLiteral("Style"), style);
        EXPECT_EQ(after.values(), expected);
        // No frame is drawn: the surface is its background alone.
        EXPECT_EQ(frame->image(), blank(frame->width(), frame->height(), Qt::white));
    }
}

TEST_F(FrameBoxTest, DisablingCascadesToContainedControlsAndRedraws)
{
    FrameBox* frame = loaded(mainWindowBag(QStringLiteral(" FIREFOX ")));
    // One child of each kind the frame has to deal with: a plain widget, a frame with a timer of
    // its own, a text box and a timer.
    auto* button = new QWidget(frame);
    auto* inner = new FrameBox(frame);
    inner->readProperties(mainWindowBag(QStringLiteral("inner")));
    inner->resize(100, 60);
    auto* innerTimer = new QTimer(inner);
    innerTimer->setInterval(2000);
    innerTimer->start();
    auto* box = new SearchBox(frame);
    auto* timer = new QTimer(frame);
    timer->setInterval(2000);
    timer->start();
    QSignalSpy reports(frame, &FrameBox::propertyChanged);

    QWidget& widget = *frame;   // as any code that holds the frame as a plain widget
    // QWidget::setEnabled() is not virtual, so this call passes by any setter of the frame, which
    // has to notice the change by itself.
    widget.setEnabled(false);
    EXPECT_FALSE(frame->Enabled());
    EXPECT_EQ(reports.count(), 1);
    EXPECT_FALSE(button->isEnabled());
    // Qt disables child widgets along with their parent but lets timers run on, so stopping them
    // is the frame's own work.
    EXPECT_FALSE(timer->isActive());
    // The tab takes the disabled header colour.
    EXPECT_EQ(pixel(*frame, 3, 5), translateColor(vb3DLight));
    // Contained controls apply their own rules: the inner frame redraws and
    // passes it on, the text box drops its buttons.
    EXPECT_FALSE(inner->Enabled());
    EXPECT_EQ(pixel(*inner, 3, 5), translateColor(vb3DLight));
    EXPECT_FALSE(innerTimer->isActive());
    EXPECT_FALSE(box->ButtonIcon());

    widget.setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(inner->Enabled());
    EXPECT_EQ(pixel(*inner, 3, 5), 0u);
    // The inner timer is the inner frame's to restart; the outer frame reaches it only through
    // that child.
    EXPECT_TRUE(innerTimer->isActive());
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(pixel(*frame, 3, 5), 0u);
    // One report for each of the two changes, however many children followed.
    EXPECT_EQ(reports.count(), 2);
}

TEST_F(FrameBoxTest, ADisabledWindowLeavesTheFrameItsOwnState)
{
    FrameBox* frame = loaded(mainWindowBag(QStringLiteral(" FIREFOX ")));
    auto* timer = new QTimer(frame);
    timer->setInterval(2000);
    timer->start();
    QSignalSpy reports(frame, &FrameBox::propertyChanged);
    // A child of a disabled window counts as disabled in Qt, but that state is only inherited. A
    // frame that took it for its own would stop its timers, redraw in grey and save Enabled as
    // false.
    container.setEnabled(false);
    EXPECT_TRUE(frame->Enabled());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(pixel(*frame, 3, 5), 0u);
    container.setEnabled(true);
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(FrameBoxTest, NeverSmallerThan700By400Twips)
{
    FrameBox* frame = loaded(PropertyBag());
    frame->resize(500 / 15, 300 / 15);
    // At 15 twips to the pixel 700 / 15 = 46.7 and 400 / 15 = 26.7, both rounded up so that the
    // size is not below the limit.
    EXPECT_EQ(frame->size(), QSize(47, 27));   // 705 x 405 twips
    frame->resize(60, 30);
    EXPECT_EQ(frame->size(), QSize(60, 30));
}

TEST_F(FrameBoxTest, FontSetterCopiesOnlyBoldItalicNameAndSize)
{
    FrameBox* frame = loaded(PropertyBag());
    QFont own = frame->Font();
    // The setter leaves these two alone, so they are brought in by way of the bag. The source font
    // below has neither, and a setter that took over the whole font would clear them.
    own.setUnderline(true);
    own.setStrikeOut(true);
    frame->readProperties([&] {
        PropertyBag bag;
        bag.write(QStringLiteral("Font"), own);
        return bag;
    }());
    QFont source(QStringLiteral("DejaVu Serif"));
    source.setPointSizeF(14.25);
    source.setBold(true);
    source.setItalic(true);
    frame->setFont(source);
    const QFont result = frame->Font();
    EXPECT_EQ(result.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(result.pointSizeF(), 14.25);
    EXPECT_TRUE(result.bold());
    EXPECT_TRUE(result.italic());
    EXPECT_TRUE(result.underline());
    EXPECT_TRUE(result.strikeOut());
}

TEST_F(FrameBoxTest, MouseMoveReportsThePointButtonsAndShift)
{
    FrameBox* frame = loaded(PropertyBag());
    QSignalSpy moves(frame, &FrameBox::MouseMove);
    moveTo(frame, QPoint(30, 40));
    // The buttons add up as left 1 and right 2, the keys as Shift 1 and Ctrl 2, so both numbers
    // are 3. The position keeps its half pixel.
    QMouseEvent drag(QEvent::MouseMove, QPointF(12.5, 7), frame->mapToGlobal(QPointF(12.5, 7)), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(frame, &drag);
    ASSERT_EQ(moves.count(), 2);
    // The values have the signal's own types, short and float, so each one is compared without a
    // conversion.
    EXPECT_EQ(moves.at(0), (QList<QVariant>{short(0), short(0), 30.0f, 40.0f}));
    EXPECT_EQ(moves.at(1), (QList<QVariant>{short(3), short(3), 12.5f, 7.0f}));
}

// ---- Styles ------------------------------------------------------------------

TEST_F(FrameBoxTest, Style6DrawsTheTabAndTheOutline)
{
    FrameBox* frame = loaded(mainWindowBag(QStringLiteral("EVENT LOG")), 300, 120);
    const QImage image = frame->image();
    const QFontMetrics metrics(frame->Font());
    // The numbers below hold for a tab of 100 pixels; a font that made the caption wider could
    // widen the tab and move them all.
    ASSERT_LT(metrics.horizontalAdvance(frame->Caption()), 90);
    const int h = metrics.height() + 5;
    const int w = 300, ht = 120;

    // The tab is 100 pixels wide; its slanted edge reaches round(h / 2 + 100) at the body's top.
    EXPECT_EQ(pixel(image, 6, 0), 0x808080u);
    EXPECT_EQ(pixel(image, 99, 0), 0x808080u);
    EXPECT_EQ(pixel(image, 3, h / 2), 0u);
    // Row h - 1 is the last one above the body's top line. The search leaves out the outline at
    // both sides. The slant moves one pixel to the right for each two rows, so down here it has
    // gained h / 2.
    const auto [tabFirst, tabLast] = spanOf(image, h - 1, 0u, 1, w - 2);
    EXPECT_EQ(tabFirst, 1);
    EXPECT_NEAR(tabLast, 100 + h / 2, 2);

    // The body: outline in the frame colour at x = 0, x = W - 2 and y = H - 2,
    // its top at y = h; the last column and row keep the background.
    EXPECT_EQ(pixel(image, 0, ht / 2), 0x808080u);
    EXPECT_EQ(pixel(image, w - 2, ht / 2), 0x808080u);
    EXPECT_EQ(pixel(image, w / 2, ht - 2), 0x808080u);
    EXPECT_EQ(pixel(image, w / 2, h), 0x808080u);
    EXPECT_EQ(pixel(image, w - 1, ht / 2), 0xFFFFFFu);
    EXPECT_EQ(pixel(image, w / 2, ht - 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(image, w / 2, ht / 2), 0xFFFFFFu);
    // Square top-left corner where the tab joins the body.
    EXPECT_EQ(pixel(image, 0, h), 0x808080u);
    EXPECT_EQ(pixel(image, 1, h + 1), 0xFFFFFFu);

    // The white caption is centred between x = 8 and x = 100.
    const QRect ink = inkBox(image, QRect(8, 1, 92, h - 2), bright);
    ASSERT_FALSE(ink.isEmpty());
    // 92 is the room from 8 to 100; half of what the text leaves free stands on each side.
    const int textLeft = 8 + (92 - metrics.horizontalAdvance(frame->Caption())) / 2;
    EXPECT_NEAR(ink.left(), textLeft, 2);
    EXPECT_NEAR(ink.right(), textLeft + metrics.horizontalAdvance(QStringLiteral("EVENT LOG")), 3);
}

TEST_F(FrameBoxTest, Style6NarrowsATabWiderThanTheFrame)
{
    const QString caption(60, QLatin1Char('W'));
    FrameBox* frame = loaded(mainWindowBag(caption), 200, 80);
    const QImage image = frame->image();
    const int h = QFontMetrics(frame->Font()).height() + 5;
    // The slant adds h / 2 to the tab, so the width is cut until the slant ends 16 pixels before
    // column 199. With h = 21 that is 199 - 10.5 - 16 = 172.5, which nearbyint() rounds to the
    // even 172.
    const int tabWidth = static_cast<int>(std::nearbyint(199 - h / 2.0 - 16));
    // The top edge runs to the narrowed tab width, the slant ends 16 pixels inside.
    EXPECT_EQ(pixel(image, tabWidth - 1, 0), 0x808080u);
    EXPECT_EQ(pixel(image, tabWidth + 2, 0), 0xFFFFFFu);
    EXPECT_NEAR(spanOf(image, h - 1, 0u, 1, 198).second, 199 - 16, 2);
    // The shortened caption is written and stays left of the tab width.
    EXPECT_FALSE(inkBox(image, QRect(8, 1, tabWidth - 8, h - 1), bright).isEmpty());
    // In row y the tab reaches y / 2 pixels past its width. The strip stays one pixel short of
    // that, so the white outside is not taken for text; in rows 2 and 3 it has no width.
    for (int y = 2; y < h; ++y)
        EXPECT_TRUE(inkBox(image, QRect(tabWidth, y, y / 2 - 1, 1), bright).isEmpty()) << y;
}

TEST_F(FrameBoxTest, Style6WithAPictureMovesTheCaptionButDrawsNoPicture)
{
    PropertyBag bag = mainWindowBag(QStringLiteral("EVENT LOG"));
    bag.write(QStringLiteral("Alignment"), 0);
    FrameBox* frame = loaded(bag);
    const int h = QFontMetrics(frame->Font()).height() + 5;
    const QImage without = frame->image();
    frame->setPicture(Picture::icon(blank(16, 16, Qt::red)));
    const QImage with = frame->image();
    const QRect tab(2, 1, 98, h - 2);
    // The caption starts at the left, so it moves by the whole space kept for the picture: a gap
    // of 6 and the icon's 16.
    EXPECT_EQ(inkBox(with, tab, bright).left() - inkBox(without, tab, bright).left(), 6 + 16);
    EXPECT_TRUE(inkBox(with, with.rect(), [](QRgb p) { return p == qRgb(255, 0, 0); }).isEmpty());
}

TEST_F(FrameBoxTest, Style0WithoutCaptionStartsAtTheTop)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 0);
    bag.write(QStringLiteral("Caption"), QString());
    bag.write(QStringLiteral("RoundedCorner"), false);
    bag.write(QStringLiteral("FrameColor"), vbBlue);
    FrameBox* frame = loaded(bag, 100, 60);
    EXPECT_EQ(pixel(*frame, 0, 0), vbBlue);
    // The frame leaves its last column and row free: the border ends at 100 - 2 = 98, and the
    // lower one lies at 60 - 2 = 58.
    EXPECT_EQ(spanOf(frame->image(), 0, vbBlue), std::make_pair(0, 98));
    EXPECT_EQ(pixel(*frame, 0, 58), vbBlue);

    // With a caption the top border has a gap under it.
    frame->setCaption(QStringLiteral("Options"));
    // With a caption the top border moves down to the middle of the text line. There x = 30 falls
    // into the gap and 95 lies beyond it.
    const int half = static_cast<int>(std::nearbyint(QFontMetrics(frame->Font()).height() / 2.0));
    EXPECT_EQ(pixel(*frame, 0, half), vbBlue);
    EXPECT_NE(pixel(*frame, 30, half), vbBlue);
    EXPECT_EQ(pixel(*frame, 95, half), vbBlue);
}

TEST_F(FrameBoxTest, CaptionFollowsTheAlignment)
{
    // Style 3's caption rectangle runs from IconGap to W - IconGap over the header.
    const QString caption = QStringLiteral("Options");
    // 7 is not an alignment and must be treated like 2, centred.
    for (const int alignment : {0, 1, 2, 7}) {
        PropertyBag bag;
        bag.write(QStringLiteral("Style"), 3);
        bag.write(QStringLiteral("HeaderStyle"), 0);
        bag.write(QStringLiteral("TextBoxColor"), 0xFFFFFFu);
        bag.write(QStringLiteral("Caption"), caption);
        bag.write(QStringLiteral("Alignment"), alignment);
        FrameBox* frame = loaded(bag, 200, 80);
        const int textWidth = QFontMetrics(frame->Font()).horizontalAdvance(caption);
        // The rectangle runs from 6 to 194 and is 188 wide. A text of 44 pixels starts at 6 on the
        // left, at 150 on the right and at 6 + 72 = 78 in the centre.
        const int expectedLeft = alignment == 0 ? 6 : alignment == 1 ? 194 - textWidth : 6 + (188 - textWidth) / 2;
        const QRect ink = inkBox(frame->image(), QRect(2, 1, 196, 20), dark);
        EXPECT_NEAR(ink.left(), expectedLeft, 2) << alignment;
        EXPECT_NEAR(ink.center().y(), 11, 3) << alignment;
    }
}

TEST_F(FrameBoxTest, Style7BreaksTheEtchedLineUnderTheCaption)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 7);
    bag.write(QStringLiteral("FillColor"), vbYellow);
    bag.write(QStringLiteral("Caption"), QStringLiteral("Options"));
    bag.write(QStringLiteral("Alignment"), 0);
    FrameBox* frame = loaded(bag, 200, 40);
    const QFontMetrics metrics(frame->Font());
    const int half = static_cast<int>(std::nearbyint(metrics.height() / 2.0));
    // The line is left out from x = 0 for the text's width plus 6. At gapEnd - 1 the fill still
    // shows; at gapEnd the line begins, dark in one row and white in the row below.
    const int gapEnd = metrics.horizontalAdvance(QStringLiteral("Options")) + 6;
    EXPECT_EQ(pixel(*frame, 0, half), vbYellow);
    EXPECT_EQ(pixel(*frame, gapEnd - 1, half + 1), vbYellow);
    EXPECT_EQ(pixel(*frame, gapEnd, half), translateColor(vb3DDKShadow));
    EXPECT_EQ(pixel(*frame, gapEnd, half + 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(*frame, 199, half), translateColor(vb3DDKShadow));
    frame->setEnabled(false);
    EXPECT_EQ(pixel(*frame, 199, half), translateColor(vbGrayText));
}

TEST_F(FrameBoxTest, Style2ShadowSitsBehindTheCaptionBox)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 2);
    bag.write(QStringLiteral("FrameColor"), vbBlue);
    bag.write(QStringLiteral("TextBoxColor"), vbYellow);
    bag.write(QStringLiteral("FillColor"), 0xFFFFFFu);
    bag.write(QStringLiteral("Caption"), QString());
    FrameBox* frame = loaded(bag, 200, 100);
    const int w = 200;
    // The caption box spans x = 15 .. W - 17, y = 0 .. 21.
    EXPECT_EQ(pixel(*frame, 15, 5), vbBlue);
    EXPECT_EQ(pixel(*frame, w - 17, 5), vbBlue);
    EXPECT_EQ(pixel(*frame, 50, 5), vbYellow);
    // Two pixels to the right of the caption box, where the shadow will fall; without one the fill
    // shows.
    EXPECT_EQ(pixel(*frame, w - 15, 16), 0xFFFFFFu);

    frame->setTxtBoxShadow(1);
    // The shadow is mixed with the fill colour and not painted in full. It shows right of the box
    // and, in row 23, below it, while the box itself covers the rest.
    const OleColor shadow = fb::averageColors(0xFFFFFF, 10987431);
    EXPECT_EQ(pixel(*frame, w - 15, 16), shadow);
    EXPECT_EQ(pixel(*frame, 50, 23), shadow);
    EXPECT_EQ(pixel(*frame, 50, 5), vbYellow);
}

TEST_F(FrameBoxTest, Style4DisabledDrawsTheHeaderGradient)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 4);
    bag.write(QStringLiteral("Caption"), QString());
    FrameBox* frame = loaded(bag, 200, 100);
    // Enabled: one line under the header, the header keeps the body colour.
    const OleColor body = fb::averageColors(rgbOle(129, 169, 226), 0xFFFFFF);
    EXPECT_EQ(pixel(*frame, 50, 29), rgbOle(0, 0, 128));
    EXPECT_EQ(pixel(*frame, 50, 15), body);

    frame->setEnabled(false);
    // In a disabled frame the header gets a fill of its own, and the line under it changes colour
    // too.
    EXPECT_EQ(pixel(*frame, 50, 15), translateColor(vbButtonFace));
    EXPECT_EQ(pixel(*frame, 50, 29), translateColor(vbInactiveBorder));
}

TEST_F(FrameBoxTest, Style8WithRoundedCornersCutsTheWindowRegion)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 8);
    bag.write(QStringLiteral("HeaderStyle"), 1);
    bag.write(QStringLiteral("Caption"), QStringLiteral("one two three four five six seven eight"));
    FrameBox* frame = loaded(bag, 120, 80);
    const QRegion mask = frame->mask();
    // A pixel outside the mask belongs to what lies behind the frame, so clicks there go past it.
    // Only the corners are cut: the middles of the edges and (4, 4) stay inside.
    for (const QPoint corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 79), QPoint(119, 79)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(60, 0), QPoint(0, 40), QPoint(119, 40), QPoint(60, 79), QPoint(4, 4)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();

    // The caption wraps: its text covers more than one line, centred.
    const int lineHeight = QFontMetrics(frame->Font()).height();
    // The area keeps clear of the outline, which would otherwise count as dark text.
    const QRect ink = inkBox(frame->image(), QRect(6, 1, 108, 77), dark);
    EXPECT_GT(ink.height(), lineHeight);
    EXPECT_NEAR(ink.center().y(), 39, 4);
    EXPECT_NEAR(ink.center().x(), 60, 4);

    frame->setRoundedCorner(false);
    // A region left over from the rounded state would go on cutting the corners, so it has to be
    // set back to the whole frame. The same holds below for style 1, which stays rectangular even
    // with RoundedCorner on.
    EXPECT_EQ(frame->mask(), QRegion(0, 0, 120, 80));
    frame->setRoundedCorner(true);
    frame->setStyle(1);
    EXPECT_EQ(frame->mask(), QRegion(0, 0, 120, 80));
}

TEST_F(FrameBoxTest, DisabledPictureIsGreyWithBlackTransparent)
{
    QImage picture = blank(16, 16, Qt::black);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            picture.setPixelColor(x, y, Qt::red);
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 3);
    bag.write(QStringLiteral("HeaderStyle"), 0);
    bag.write(QStringLiteral("TextBoxColor"), vbYellow);
    // Far wider than the frame, so the caption fills the header after the picture and the search
    // for grey text below is sure to meet letters.
    bag.write(QStringLiteral("Caption"), QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    bag.write(QStringLiteral("Alignment"), 0);
    bag.write(QStringLiteral("Picture"), QVariant::fromValue(Picture::icon(picture)));
    FrameBox* frame = loaded(bag, 200, 100);
    // Enabled: the icon as it is at (IconGap, round((22 - 16) / 2)).
    EXPECT_EQ(pixel(*frame, 6, 3), 0u);
    EXPECT_EQ(pixel(*frame, 14, 3), vbRed);
    EXPECT_EQ(pixel(*frame, 22, 3), vbYellow);

    frame->setEnabled(false);
    EXPECT_EQ(pixel(*frame, 6, 3), translateColor(vb3DLight));   // black stays transparent
    // 0.30 x 255 = 76.5, rounded to the even 76.
    EXPECT_EQ(pixel(*frame, 14, 3), rgbOle(76, 76, 76));
    // The caption is in the grey-text colour.
    bool greyText = false;
    // Starts behind the icon and its two gaps, 6 + 16 + 6 = 28. One pixel of the exact colour is
    // enough, as smoothed edges have other shades.
    for (int x = 28; x < 190 && !greyText; ++x)
        for (int y = 1; y < 21 && !greyText; ++y)
            greyText = pixel(*frame, x, y) == translateColor(vbGrayText);
    EXPECT_TRUE(greyText);
}

TEST_F(FrameBoxTest, UnknownThemesDrawWithTheme1)
{
    PropertyBag bag;
    bag.write(QStringLiteral("ThemeColor"), 9);
    FrameBox* odd = loaded(bag);
    bag.write(QStringLiteral("ThemeColor"), 1);
    FrameBox* theme1 = loaded(bag);
    EXPECT_EQ(odd->image(), theme1->image());
    bag.write(QStringLiteral("ThemeColor"), 2);
    // Shows that a theme does change this picture; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(loaded(bag)->image(), theme1->image());
}

// Every style, enabled and disabled, with and without rounded corners and a
// picture, saved side by side for a look.
TEST_F(FrameBoxTest, SavesAGalleryOfEveryStyle)
{
    // The pictures go next to the test program, and a later run writes over them.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage icon = blank(16, 16, Qt::black);
    {
        QPainter painter(&icon);
        painter.fillRect(3, 3, 10, 10, QColor(30, 140, 60));
    }
    // Nine styles, each enabled or not and rounded or not, make 36 pictures. No pixel is compared,
    // so the test fails only if the folder or a picture cannot be written.
    for (int style = 0; style <= 8; ++style) {
        for (const bool enabled : {true, false}) {
            for (const bool rounded : {false, true}) {
                PropertyBag bag;
                if (style == 6)
                    bag = mainWindowBag(QStringLiteral(" EVENT LOG   "));
                bag.write(QStringLiteral("Style"), style);
                bag.write(QStringLiteral("HeaderStyle"), 1);
                bag.write(QStringLiteral("RoundedCorner"), rounded);
                bag.write(QStringLiteral("Enabled"), enabled);
                bag.write(QStringLiteral("TxtBoxShadow"), 1);
                bag.write(QStringLiteral("Caption"), style == 6 ? QStringLiteral(" EVENT LOG   ")
                                                                 : QStringLiteral("Firefox edition"));
                // Style 6 draws no picture but would still move its caption to make room for one.
                if (style != 6)
                    bag.write(QStringLiteral("Picture"), QVariant::fromValue(Picture::icon(icon)));
                FrameBox* frame = loaded(bag, 240, 110);
                const QString name = QStringLiteral("%1/framebox_style%2_%3_%4.png")
                                         .arg(folder)
                                         .arg(style)
                                         .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                                         .arg(rounded ? QStringLiteral("rounded") : QStringLiteral("square"));
                EXPECT_TRUE(frame->image().save(name)) << name.toStdString();
            }
        }
    }
}
