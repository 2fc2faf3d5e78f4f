/*
 * Draws on small white images through Canvas and reads single pixels back, fixing where shapes
 * end. Rectangles stop before their right and bottom edges, and lines stop before their end point.
 * In the drawing tests the canvas lives in an inner block, so it is destroyed before the pixels
 * are checked. The later tests cover the translation of Windows text flags to Qt flags and the
 * rectangles that drawText returns.
 */
#include "platform/canvas.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace vantrel::platform;

namespace {
QImage blank(int w = 20, int h = 20)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
bool isColor(const QImage& image, int x, int y, QColor c) { return image.pixelColor(x, y) == c; }
} // namespace

TEST(Canvas, RectanglesLeaveRightAndBottomEdgesOut)
{
    QImage image = blank();
    {
        Canvas canvas(&image);
        // Covers columns 2 to 5 and rows 3 to 7: (5, 7) is the last red pixel, while column 6 and
        // row 8 stay white.
        canvas.fillRect(fromLTRB(2, 3, 6, 8), Qt::red);
    }
    EXPECT_TRUE(isColor(image, 2, 3, Qt::red));
    EXPECT_TRUE(isColor(image, 5, 7, Qt::red));
    EXPECT_TRUE(isColor(image, 6, 7, Qt::white));
    EXPECT_TRUE(isColor(image, 5, 8, Qt::white));
}

TEST(Canvas, FrameRectDrawsInside)
{
    QImage image = blank();
    {
        Canvas canvas(&image);
        canvas.frameRect(fromLTRB(0, 0, 10, 10), Qt::blue);
    }
    EXPECT_TRUE(isColor(image, 0, 0, Qt::blue));
    // The frame lies inside the rectangle, so for a right edge of 10 the last blue column is 9,
    // and the middle stays unfilled.
    EXPECT_TRUE(isColor(image, 9, 9, Qt::blue));
    EXPECT_TRUE(isColor(image, 9, 0, Qt::blue));
    EXPECT_TRUE(isColor(image, 10, 0, Qt::white));
    EXPECT_TRUE(isColor(image, 5, 5, Qt::white));
}

TEST(Canvas, LinesStopShortOfTheEndPoint)
{
    // One line for each direction: right, left, down, up and diagonal. The pixel left out is the
    // end point as given, not the larger coordinate: from (5, 2) to (1, 2), x = 5 to 2 are painted
    // and x = 1 is not.
    struct Case { int x1, y1, x2, y2; QPoint painted, notPainted; };
    const Case cases[] = {
        {1, 1, 5, 1, {4, 1}, {5, 1}},
        {5, 2, 1, 2, {2, 2}, {1, 2}},
        {3, 1, 3, 6, {3, 5}, {3, 6}},
        {3, 6, 3, 1, {3, 2}, {3, 1}},
        {0, 0, 4, 4, {3, 3}, {4, 4}},
    };
    for (const Case& c : cases) {
        QImage image = blank();
        {
            Canvas canvas(&image);
            canvas.line(c.x1, c.y1, c.x2, c.y2, Qt::black);
        }
        EXPECT_TRUE(isColor(image, c.x1, c.y1, Qt::black)) << c.x1 << "," << c.y1;
        EXPECT_TRUE(isColor(image, c.painted.x(), c.painted.y(), Qt::black)) << c.x2;
        EXPECT_TRUE(isColor(image, c.notPainted.x(), c.notPainted.y(), Qt::white)) << c.x2;
    }
}

TEST(Canvas, LineToMovesTheCurrentPosition)
{
    QImage image = blank();
    {
        Canvas canvas(&image);
        canvas.moveTo(0, 0);
        canvas.lineTo(5, 0, Qt::black);
        // The first line leaves out its end (5, 0), but the position still moves there, so the
        // second line paints that corner as its start. Joined lines therefore show no gap.
        canvas.lineTo(5, 5, Qt::black);
        EXPECT_EQ(canvas.currentPosition(), QPoint(5, 5));
    }
    EXPECT_TRUE(isColor(image, 5, 0, Qt::black)); // start of the second line
    EXPECT_TRUE(isColor(image, 5, 4, Qt::black));
    EXPECT_TRUE(isColor(image, 5, 5, Qt::white));
}

TEST(Canvas, GradientStepsFromTheFirstColour)
{
    QImage image = blank(4, 2);
    {
        Canvas canvas(&image);
        canvas.gradientFill(fromLTRB(0, 0, 4, 2), QColor(0, 0, 0), QColor(200, 100, 40), GradientDirection::Horizontal);
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    // A column's colour is first + (last - first) * x / width. With width 4, column 2 gets half of
    // (200, 100, 40) and column 3 three quarters, so the last colour itself is not reached.
    EXPECT_EQ(image.pixelColor(2, 1), QColor(100, 50, 20));
    EXPECT_EQ(image.pixelColor(3, 0), QColor(150, 75, 30));
}

TEST(Canvas, TextFlagsFollowWindows)
{
    const int center = qtTextFlags(dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix);
    EXPECT_TRUE(center & Qt::AlignHCenter);
    EXPECT_TRUE(center & Qt::AlignVCenter);
    EXPECT_FALSE(center & Qt::TextShowMnemonic);
    // Without a single line Windows ignores vertical centring.
    const int multi = qtTextFlags(dt::VCenter | dt::WordBreak);
    EXPECT_TRUE(multi & Qt::AlignTop);
    EXPECT_TRUE(multi & Qt::TextWordWrap);
    // Handling of "&" is on unless NoPrefix or HidePrefix says otherwise, so flags that don't
    // mention prefixes must yield TextShowMnemonic.
    EXPECT_TRUE(multi & Qt::TextShowMnemonic);
    EXPECT_TRUE(qtTextFlags(dt::HidePrefix) & Qt::TextHideMnemonic);
}

TEST(Canvas, EndEllipsisShortensTextThatDoesNotFit)
{
    QImage image = blank(200, 30);
    Canvas canvas(&image);
    const QString text = QStringLiteral("A rather long line of text that cannot fit");
    const QRect narrow(0, 0, 60, 20);
    const QRect used = canvas.drawText(text, narrow, dt::SingleLine | dt::EndEllipsis | dt::NoPrefix);
    EXPECT_LE(used.width(), 60);
    // CalcRect gives back the measured text width, not the 1000 pixels offered.
    const QRect measured = canvas.drawText(text, QRect(0, 0, 1000, 20), dt::SingleLine | dt::CalcRect | dt::NoPrefix);
    EXPECT_EQ(measured.width(), canvas.textExtent(text).width());
    // Without NoPrefix the "&" marks the mnemonic and takes no room, so "&Save" measures like
    // "Save".
    const QRect prefixed = canvas.drawText(QStringLiteral("&Save"), QRect(0, 0, 1000, 20), dt::SingleLine | dt::CalcRect);
    EXPECT_EQ(prefixed.width(), canvas.textExtent(QStringLiteral("Save")).width());
}
