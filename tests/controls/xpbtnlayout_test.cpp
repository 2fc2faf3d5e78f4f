/*
 * Checks the pure geometry of the button: CalcLayout takes the face, caption and picture sizes
 * plus a position number, and returns the rectangles to draw in. Its second argument is the
 * previous layout, from which a rectangle is carried over when the input gives no new place for
 * it. Expected values are mostly spelled out as sums, so the margin of 4, the gap of 4 and the
 * halving stay visible.
 */
#include "controls/xpbtnlayout.h"

#include "platform/canvas.h"

#include <gtest/gtest.h>

using namespace vantrel::controls;
using vantrel::platform::fromLTRB;

namespace {
// Derives hasCaption from the size, so passing {} means a button without a caption.
XPbtnLayoutInput input(QSize face, bool picture, QSize caption, int position = 1, QSize pictureSize = {16, 16})
{
    XPbtnLayoutInput in;
    in.face = face;
    in.hasPicture = picture;
    in.hasCaption = !caption.isEmpty();
    in.picture = pictureSize;
    in.picturePosition = position;
    in.caption = caption;
    return in;
}
} // namespace

TEST(XPbtnLayout, FixedRectangles)
{
    const XPbtnLayout layout = CalcLayout(input({75, 23}, false, {30, 13}), {});
    // Right and bottom are exclusive: the button rectangle is 74 x 22, one less than the face each
    // way, and the inner area is 67 x 15.
    EXPECT_EQ(layout.button, fromLTRB(0, 0, 74, 22));
    EXPECT_EQ(layout.inner, fromLTRB(4, 4, 71, 19));
    EXPECT_EQ(layout.caption, QRect(4 + (67 - 30) / 2, 4 + (15 - 13) / 2, 30, 13));
}

// Picture and caption are centred as one block with a gap of 4. Side by side it is 16 + 4 + 30 =
// 50 wide and starts at 4 + 42 / 2 = 25; stacked it is 16 + 4 + 13 = 33 high and starts at 4 + 19
// / 2 = 13. Positions 0 to 3 put the picture above, left, right and below.
TEST(XPbtnLayout, PicturePositions)
{
    // Inner area of a 100 x 60 button: (4, 4) 92 x 52. Caption 30 x 13, picture 16 x 16.
    const struct { int position; QRect picture, caption; } cases[] = {
        {0, QRect(4 + 38, 4 + (52 - 33) / 2, 16, 16), QRect(4 + 31, 4 + 9 + 16 + 4, 30, 13)},
        {1, QRect(4 + (92 - 50) / 2, 4 + 18, 16, 16), QRect(25 + 16 + 4, 4 + 19, 30, 13)},
        {2, QRect(25 + 30 + 4, 4 + 18, 16, 16), QRect(25, 4 + 19, 30, 13)},
        {3, QRect(4 + 38, 4 + 9 + 13 + 4, 16, 16), QRect(4 + 31, 4 + 9, 30, 13)},
    };
    for (const auto& c : cases) {
        const XPbtnLayout layout = CalcLayout(input({100, 60}, true, {30, 13}, c.position), {});
        EXPECT_EQ(layout.picture, c.picture) << c.position;
        EXPECT_EQ(layout.caption, c.caption) << c.position;
    }
}

TEST(XPbtnLayout, ApplyButtonWithBigPictureAbove)
{
    // 855 x 1815 twips: 57 x 121 pixels; 48 x 48 picture above a one-line caption.
    const QSize caption(40, 13);
    const XPbtnLayout layout = CalcLayout(input({57, 121}, true, caption, 0, {48, 48}), {});
    EXPECT_EQ(layout.picture.left(), 4);   // 4 + (49 - 48) / 2
    // The block is 65 high in an inner height of 113, so the picture starts at 4 + 24 = 28 and the
    // caption at 80.
    EXPECT_EQ(layout.picture.top(), 4 + (113 - (48 + 4 + 13)) / 2);
    EXPECT_EQ(layout.caption.top(), layout.picture.top() + 48 + 4);
    EXPECT_EQ(layout.caption.left(), 4 + (49 - 40) / 2);
}

TEST(XPbtnLayout, PictureAloneIsCentredAndCaptionKept)
{
    XPbtnLayout previous;
    previous.caption = QRect(1, 2, 3, 4);
    const XPbtnLayout layout = CalcLayout(input({40, 30}, true, {}, 1, {16, 16}), previous);
    EXPECT_EQ(layout.picture, QRect(4 + (32 - 16) / 2, 4 + (22 - 16) / 2, 16, 16));
    // Without a caption its rectangle is not recomputed but copied from the previous layout.
    EXPECT_EQ(layout.caption, previous.caption);
}

TEST(XPbtnLayout, UnknownPositionCentresCaptionAndKeepsLastPicture)
{
    XPbtnLayout previous;
    previous.picture = QRect(7, 8, 16, 16);
    const XPbtnLayout layout = CalcLayout(input({100, 60}, true, {30, 13}, 5), previous);
    EXPECT_EQ(layout.picture, previous.picture);
    // The caption is centred as if there were no picture, at (35, 23).
    EXPECT_EQ(layout.caption, QRect(4 + 31, 4 + 19, 30, 13));
    EXPECT_EQ(CalcLayout(input({100, 60}, true, {30, 13}, 5), {}).picture, QRect());
}

TEST(XPbtnLayout, CaptionWiderThanInnerAreaMovesLeftOfIt)
{
    // (52 - 61) / 2 truncates toward zero: -4.
    const XPbtnLayout layout = CalcLayout(input({60, 23}, false, {61, 13}), {});
    // The inner width is 60 - 8 = 52. Rounding down would give -5 and shift the caption one pixel
    // further left.
    EXPECT_EQ(layout.caption.left(), 4 - 4);
}
