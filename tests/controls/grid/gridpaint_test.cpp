/*
 * Checks the grid's drawing helpers: text wrapping, text measuring, placing an element in a cell
 * and drawing lines. Expected widths are computed from the metrics of the same test font that the
 * helpers use, so no pixel widths of text are written down. Where drawing matters, a canvas paints
 * into an image whose pixels are then read.
 */
#include "controls/grid/gridpaint.h"
#include "gridtestfont.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using namespace vantrel::platform;

TEST(GridTextWrap, BreaksAtTheLastBreakPointBeforeTheWidth)
{
    const QFontMetrics fm(test::gridTestFont());
    // The width has room for the "g" of gamma but not for the whole word, so the break goes back
    // to the last space, which the CR LF replaces. The -1 sets no limit on the lines.
    const int w = fm.horizontalAdvance(QStringLiteral("alpha beta g"));
    EXPECT_EQ(textWrap(QStringLiteral("alpha beta gamma"), w, -1, fm), QStringLiteral("alpha beta\r\ngamma"));
}

TEST(GridTextWrap, CutsAfterMaxLinesWithAnEllipsis)
{
    const QFontMetrics fm(test::gridTestFont());
    const int w = fm.horizontalAdvance(QStringLiteral("alpha "));
    const QString out = textWrap(QStringLiteral("alpha beta gamma delta"), w, 2, fm);
    // One line break means two lines, the limit passed in. The ellipsis stands for the text that
    // found no room.
    EXPECT_EQ(out.count(QStringLiteral("\r\n")), 1) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("..."))) << out.toStdString();
}

// A word wider than the limit stays whole and runs over it. At the width of "perch" the accented
// letter is the first that does not fit, yet it is no break point, so the break comes at the
// space.
TEST(GridTextWrap, AWordIsNeverSplitAccentsAndDigitsIncluded)
{
    const QFontMetrics fm(test::gridTestFont());
    EXPECT_EQ(textWrap(QStringLiteral("lettersonly"), 5, -1, fm), QStringLiteral("lettersonly"));
    EXPECT_EQ(textWrap(QStringLiteral("perché città"), fm.horizontalAdvance(QStringLiteral("perch")), -1, fm),
              QStringLiteral("perché\r\ncittà"));
    EXPECT_EQ(textWrap(QStringLiteral("abc123def"), 5, -1, fm), QStringLiteral("abc123def"));
}

TEST(GridPaintText, CalcRectMeasuresWithoutDrawing)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(&image);
        canvas.setFont(test::gridTestFont());
        QRect r(0, 0, 100, 40);
        // With CalcRect the rectangle is also the result: its width shrinks from 100 to the text's
        // width and its left edge stays. With WordBreak the width of 30 limits the lines and the
        // height grows from 0 to more than one line.
        paintText(canvas, QStringLiteral("Wide"), r, dt::CalcRect | dt::SingleLine, 0);
        EXPECT_EQ(r.left(), 0);
        EXPECT_EQ(r.width(), QFontMetrics(test::gridTestFont()).horizontalAdvance(QStringLiteral("Wide")));
        QRect wrap(0, 0, 30, 0);
        paintText(canvas, QStringLiteral("one two three"), wrap, dt::CalcRect | dt::WordBreak, 0);
        EXPECT_GT(wrap.height(), QFontMetrics(test::gridTestFont()).height());
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb());
}

TEST(GridPaintText, AmpersandIsDrawnAsItself)
{
    QImage image(60, 20, QImage::Format_RGB32);
    Canvas canvas(&image);
    canvas.setFont(test::gridTestFont());
    QRect a(0, 0, 60, 20), b(0, 0, 60, 20);
    paintText(canvas, QStringLiteral("A&B"), a, dt::CalcRect | dt::SingleLine, 0);
    paintText(canvas, QStringLiteral("AB"), b, dt::CalcRect | dt::SingleLine, 0);
    // If the ampersand were taken as a shortcut mark, it would take no room and both widths would
    // be equal.
    EXPECT_GT(a.width(), b.width());
}

TEST(GridCellElementRect, PlacesByAlignment)
{
    // A 12-pixel check box, column at 0 of width 40, row at 20 of height 20.
    EXPECT_EQ(cellElementRect(4, 0, 40, 20, 20, 12, 12, 0), fromLTRB(1, 24, 13, 36));
    // Centred both ways: (40 - 12) / 2 = 14 across and 20 + (20 - 12) / 2 = 24 down. Alignment 4
    // differs only in its left edge, 1 pixel inside the column.
    EXPECT_EQ(cellElementRect(5, 0, 40, 20, 20, 12, 12, 0), fromLTRB(14, 24, 26, 36));
    // Right and bottom: 40 - 12 - 1 = 27, moved by the last argument 5 to 32, and 40 - 12 - 2 = 26
    // down. The result may pass the column's right edge at 40.
    EXPECT_EQ(cellElementRect(10, 0, 40, 20, 20, 12, 12, 5), fromLTRB(32, 26, 44, 38));
    EXPECT_EQ(cellElementRect(0, 10, 40, 20, 20, 12, 12, 0), fromLTRB(11, 22, 23, 34));
}

TEST(GridDrawLine, EndPointIsNotDrawnAndWidthGrowsAroundTheAxis)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(&image);
        // Colours keep red in the low byte, so 0xFF is red and 0xFF0000 blue. The line covers x
        // from 2 to 9 and leaves out its end point 10.
        drawLine(canvas, 2, 5, 10, 5, 0xFF, 1);
        // Two pixels wide at y = 12 covers rows 11 and 12, so the extra row lies above the axis.
        drawLine(canvas, 2, 12, 10, 12, 0xFF0000, 2);
    }
    EXPECT_EQ(QColor(image.pixel(2, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(9, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(10, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(5, 11)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(5, 12)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(5, 13)), QColor(Qt::white));
}
