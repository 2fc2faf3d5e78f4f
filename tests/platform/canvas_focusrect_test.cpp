/*
 * Checks that drawFocusRect inverts alternate pixels along a rectangle's outline and that drawing
 * the same rectangle again restores the image.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(CanvasFocusRect, DotsEveryOtherOutlinePixelAndUndoesItself)
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // Covers x 2 to 9 and y 2 to 5, since right and bottom are excluded.
    const QRect rect = fromLTRB(2, 2, 10, 6);   // 8 x 4 pixels
    {
        Canvas canvas(&image);
        canvas.drawFocusRect(rect);
    }
    // 255 minus each channel of the fill: 10, 20, 30 become 245, 235, 225.
    const QColor inverted(245, 235, 225);
    EXPECT_EQ(image.pixelColor(2, 2), inverted);       // the corner is a dot
    EXPECT_EQ(image.pixelColor(3, 2), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(4, 2), inverted);
    EXPECT_EQ(image.pixelColor(9, 3), inverted);       // right edge x = right - 1
    EXPECT_EQ(image.pixelColor(2, 4), inverted);       // left edge
    EXPECT_EQ(image.pixelColor(3, 5), inverted);       // bottom edge y = bottom - 1
    // Here and at the next point x + y is even, as at every dot checked above, so it is their
    // place off the outline that leaves them unchanged.
    EXPECT_EQ(image.pixelColor(10, 2), QColor(10, 20, 30));   // right edge excluded
    EXPECT_EQ(image.pixelColor(5, 3), QColor(10, 20, 30));    // inside untouched
    {
        Canvas canvas(&image);
        canvas.drawFocusRect(rect);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
}
