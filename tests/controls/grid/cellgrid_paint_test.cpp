/*
 * Checks what a CellGrid draws by reading single pixels from its back buffer, and covers its cell
 * tooltip and drawing at two device pixels a unit. The fixture sets a custom theme with two known
 * colours and fills two columns with one row; tests change one setting and compare the colour at a
 * chosen point. Tooltip tests run on real time and wait past the delay. The pixel ratio test
 * stands outside the fixture and builds its own grid.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "twopixelsaunit.h"
#include "controls/grid/gridpaintcolor.h"
#include "controls/grid/gridtheme.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using namespace vantrel::platform;

namespace {

// Red is in the lowest byte and blue in the highest, the reverse of QColor's argument order. A
// colour set as 0xFF0000 is therefore expected as QColor(0, 0, 255) in these tests.
constexpr Rgb From = 0x204060;   // RGB(96, 64, 32)
constexpr Rgb To = 0xC0A080;     // RGB(128, 160, 192)

class GridPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 200));
        grid.setThemeColor(ThemeCustom);
        grid.setThemeCustomColorFrom(From);
        grid.setThemeCustomColorTo(To);
        grid.setRedraw(false);
        grid.model().AddColumn(QStringLiteral("A"), 1500);
        // The heading stays empty so that no letter can cover a sampled pixel of the header face.
        grid.model().AddColumn(QString(), 1500);
        grid.model().AddRow(QStringLiteral("x\ty"));
        grid.setRedraw(true);
    }

    // Coordinates count from the drawing surface and are used as image pixels directly, which
    // holds at one pixel a unit.
    QColor at(int x, int y) const { return QColor(grid.backBuffer().pixel(x, y)); }
    static QColor rgb(Rgb c) { return rgbToQColor(c); }

    // The header of display position 1 (it has no heading text).
    QRect header() const
    {
        // The header starts one pixel left of its column, hence the -1 here and the extra pixel of
        // width below.
        const int left = grid.model().ColLeftPx(1) + grid.RowNumberWidth() - 1;
        return QRect(left, 0, grid.model().ColWidthPx(1) + 1, grid.HeaderBottom());
    }

    // The grid's tooltip window.
    QWidget* toolTip() const
    {
        // The tooltip is a top-level window, so it is found by its flags and its parent. The
        // result is null when the grid has no such window, and callers must check for that.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowFlags() & Qt::ToolTip && w->parentWidget() == &grid)
                return w;
        return nullptr;
    }
    // A point in a cell of the first row, clear of its edges.
    QPoint inCell(int pos) { return grid.surfaceOrigin() + QPoint(grid.ColExtent(pos).left() + 10, grid.RowTop(0) + 5); }
    // The pointer comes from the first cell and rests on the second for the delay.
    void restOnSecondCell()
    {
        QTest::mouseMove(&grid, inCell(0));
        QTest::mouseMove(&grid, inCell(1));
        // The wait is longer than the tooltip delay, which lies between the 700 and 1900 ms that
        // the truncation test checks.
        QTest::qWait(1700);
    }

    CellGrid grid;
};

} // namespace

TEST_F(GridPaint, EachHeaderLookHasItsColours)
{
    const Rgb face = oleColorToRGB(vbButtonFace);
    // dx and dy count from the top left corner. With fromBottom dy counts up from below, so 1 is
    // the last line: in a header 28 pixels high that is y = 27.
    struct Sample { int style; int dx, dy; bool fromBottom; QColor expected; };
    const Sample samples[] = {
        {0, 0, 0, false, rgb(oleColorToRGB(vb3DHighlight))},
        {0, 1, 1, false, rgb(oleColorToRGB(vb3DLight))},
        {1, 0, 0, false, rgb(oleColorToRGB(vbButtonShadow))},
        {1, 1, 1, false, rgb(face)},
        {3, 1, 0, false, rgb(From)},
        {3, 1, 1, true, rgb(From)},
        {4, 1, 1, false, rgb(face)},
        {4, 1, 1, true, QColor(197, 194, 178)},
        {5, 1, 1, false, rgb(blendColors(From, To, 128))},
        {5, 1, 1, true, rgb(From)},
        {6, 1, 0, false, rgb(colorShift(To, 30))},
        {7, 1, 0, false, rgb(colorShift(colorShift(face, -20), 30))},
    };
    for (const Sample& s : samples) {
        grid.setThemeStyle(s.style);
        const QRect h = header();
        const int y = s.fromBottom ? h.top() + h.height() - s.dy : h.top() + s.dy;
        EXPECT_EQ(at(h.left() + s.dx, y), s.expected) << "ThemeStyle " << s.style << " at " << s.dx << "," << s.dy
                                                      << (s.fromBottom ? " from the bottom" : "");
    }
}

TEST_F(GridPaint, UnknownStyleDrawsNoFace)
{
    // No look belongs to 9, so the grid's background must show through where a header face would
    // be.
    grid.setThemeStyle(9);
    const QRect h = header();
    EXPECT_EQ(at(h.left() + 2, h.top() + 2), rgb(oleColorToRGB(grid.BackColorBkg())));
}

TEST_F(GridPaint, SortArrowOfThePrimaryColumn)
{
    grid.setThemeStyle(4);
    grid.model().Sort(1, 1);
    grid.Refresh();
    const QRect h = header();
    // This is the left end of the arrow's widest line, 12 pixels in from the right edge of the
    // column.
    const int x = grid.model().ColLeftPx(1) + grid.model().ColWidthPx(1) + grid.RowNumberWidth() - 12;
    const QColor ink = rgb(oleColorToRGB(vb3DDKShadow));
    // Direction 1 points down: the widest line (9 pixels) is at the top.
    EXPECT_EQ(at(x, h.top() + 6), ink);
    EXPECT_EQ(at(x + 8, h.top() + 6), ink);
    EXPECT_NE(at(x + 9, h.top() + 6), ink);
    // Each line loses a pixel at both ends, so four lines further down 9 - 8 = 1 pixel is left, at
    // x + 4.
    EXPECT_EQ(at(x + 4, h.top() + 10), ink);
}

TEST_F(GridPaint, CaptionBarSitsAboveTheHeaders)
{
    const int before = grid.HeaderBottom();
    grid.setThemeStyle(3);
    grid.setCaption(QStringLiteral("Rules"));
    EXPECT_GT(grid.HeaderBottom(), before);
    EXPECT_EQ(at(5, 0), rgb(From));
}

TEST_F(GridPaint, GridLinesByMode)
{
    grid.setGridColor(0x0000FF);
    // The first pixel line of a row and the first pixel column of a cell carry the grid lines. The
    // samples lie 20 pixels along one and 5 along the other, clear of the crossing, so each sees
    // one direction only.
    const int y = grid.RowTop(0);
    const int xMid = grid.ColExtent(1).left() + 20;
    const int xLine = grid.ColExtent(1).left();
    struct Case { int mode; bool horizontal, vertical; };
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}, Case{3, true, false}}) {
        grid.setGridLines(c.mode);
        EXPECT_EQ(at(xMid, y) == QColor(255, 0, 0), c.horizontal) << "GridLines " << c.mode;
        EXPECT_EQ(at(xLine, y + 5) == QColor(255, 0, 0), c.vertical) << "GridLines " << c.mode;
    }
}

TEST_F(GridPaint, SelectedRowTakesTheSelectionColour)
{
    grid.setBackColorSel(0x00FF00);
    grid.model().RowColSet(0, -1);
    const QRect e = grid.ColExtent(1);
    // Three pixels in from the right edge is clear of the short text at the left of the cell.
    EXPECT_EQ(at(e.left() + e.width() - 3, grid.RowTop(0) + 4), QColor(0, 255, 0));
    grid.setFocusRowHighlight(false);
    EXPECT_NE(at(e.left() + e.width() - 3, grid.RowTop(0) + 4), QColor(0, 255, 0));
}

TEST_F(GridPaint, ProgressBarFillsItsShare)
{
    grid.setRedraw(false);
    grid.model().setColType(1, ColTypeProgress);
    grid.model().setCellProgressValue(0, 1, 50);
    grid.setCellProgressBarColor(0xFF0000);
    grid.setRedraw(true);
    grid.Refresh();
    const QRect e = grid.ColExtent(1);
    // A value of 50 fills about half the cell, so a point near the left edge has the bar's colour
    // and one near the right edge does not.
    const int y = grid.RowTop(0) + 6;
    EXPECT_EQ(at(e.left() + 4, y), QColor(0, 0, 255));
    EXPECT_NE(at(e.left() + e.width() - 6, y), QColor(0, 0, 255));
}

TEST_F(GridPaint, CellToolTipShowsOnlyForTruncatedTextAfterTheDelay)
{
    grid.model().setCellText(0, 1, QStringLiteral("a text that is much wider than its narrow column"));
    QTest::mouseMove(&grid, inCell(1));
    QWidget* tip = toolTip();
    ASSERT_NE(tip, nullptr);
    // The two waits bracket the delay: still hidden after 700 ms, visible by 1900 ms.
    QTest::qWait(700);
    EXPECT_FALSE(tip->isVisible()) << "not before the delay";
    QTest::qWait(1200);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_GE(tip->height(), grid.model().rowHeightPx(0));
    // Hidden by hand, so that the check below can only fail if the first cell brings the tooltip
    // up again.
    tip->hide();

    const QRect first = grid.ColExtent(0);
    QTest::mouseMove(&grid, grid.surfaceOrigin() + QPoint(first.left() + 20, grid.RowTop(0) + 5));
    QTest::qWait(1700);
    EXPECT_FALSE(tip->isVisible()) << "x fits its column";
}

// In this face the text is a fraction of a pixel wider than its whole-pixel
// width: measured with word breaks in a box that narrow, its last word would
// go to a second line that the one-line tooltip never shows.
TEST_F(GridPaint, CellToolTipShowsItsWholeText)
{
    const QString text = QStringLiteral("alpha alpha beta");
    grid.model().setCellText(0, 1, text);
    restOnSecondCell();
    QWidget* tip = toolTip();
    ASSERT_TRUE(tip && tip->isVisible());
    const QImage shown = tip->grab().toImage();
    // The scan skips the one-pixel frame and goes from left to right, so the last dark pixel found
    // gives the right end of the text.
    int lastInk = -1;
    for (int x = 1; x < shown.width() - 1; ++x)
        for (int y = 1; y < shown.height() - 1; ++y)
            if (qGray(shown.pixel(x, y)) < 128)
                lastInk = x;
    const int textLeft = 3;
    // The 3 pixels taken off allow for the last letter's ink ending before its full advance. A
    // missing last word would fall short by far more.
    EXPECT_GE(lastInk, textLeft + QFontMetrics(test::gridTestFont()).horizontalAdvance(text) - 3)
        << "the last word is drawn";
    EXPECT_LE(tip->height(), grid.model().rowHeightPx(0) + 1) << "one line: the row's height and its frame";
}

// The tooltip lies over the cell under the pointer, and on X11 it takes the
// pointer from the grid: the grid is left and the tooltip gets the moves.
TEST_F(GridPaint, PointerOnTheToolTipStillPointsAtTheGrid)
{
    grid.model().setCellText(0, 1, QStringLiteral("a text that is much wider than its narrow column"));
    restOnSecondCell();
    QWidget* tip = toolTip();
    ASSERT_TRUE(tip && tip->isVisible());
    int leaves = 0, moves = 0;
    QObject::connect(&grid, &CellGrid::MouseLeave, [&] { ++leaves; });
    QObject::connect(&grid, &CellGrid::MouseMove, [&](int&, int&, float&, float&) { ++moves; });

    // The real cursor is put on the tooltip before the Leave is sent, so that the grid can tell
    // where the pointer went.
    QCursor::setPos(tip->geometry().center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    EXPECT_TRUE(tip->isVisible()) << "onto the tooltip is not off the grid";
    QEvent offTip(QEvent::Leave);
    QApplication::sendEvent(tip, &offTip);
    EXPECT_EQ(leaves, 0) << "off the tooltip, still on the grid";

    // The target is a point in the first cell, given in the tooltip's own coordinates, where it
    // may lie outside the tooltip. MouseCol being 0 proves that it was converted back for the
    // grid.
    const QPoint other = grid.mapToGlobal(inCell(0));
    QMouseEvent move(QEvent::MouseMove, tip->mapFromGlobal(other), other, Qt::NoButton, {}, {});
    QApplication::sendEvent(tip, &move);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(grid.MouseCol(), 0);
    EXPECT_FALSE(tip->isVisible()) << "the move onto another cell reached the grid";
}

TEST_F(GridPaint, PressDuringTheDelayCancelsTheToolTip)
{
    grid.model().setCellText(0, 1, QStringLiteral("a text that is much wider than its narrow column"));
    QTest::mouseMove(&grid, inCell(0));
    QTest::mouseMove(&grid, inCell(1));
    // The button goes down before the delay has run out, and nothing may appear afterwards
    // although the pointer stays on the truncated cell.
    QTest::mousePress(&grid, Qt::LeftButton, {}, inCell(1));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, inCell(1));
    QTest::qWait(1700);
    ASSERT_NE(toolTip(), nullptr);
    EXPECT_FALSE(toolTip()->isVisible());
}

TEST_F(GridPaint, FocusFrameAroundTheCurrentCellOrRow)
{
    grid.setRedraw(false);
    grid.model().AddRow(QStringLiteral("p\tq"));
    grid.setRedraw(true);
    grid.setFocusRectColor(0xFF0000);
    grid.setFocusRectStyle(2);
    grid.setFocusRectMode(2);
    grid.model().RowColSet(1, 1);
    const QRect e = grid.ColExtent(1);
    // The frame's upper edge is drawn one pixel below the top of the row, under the grid line
    // position.
    const int top = grid.RowTop(1) + 1;
    EXPECT_EQ(at(e.left() + 5, top), QColor(0, 0, 255));
    const QRect first = grid.ColExtent(0);
    EXPECT_NE(at(first.left() + 5, top), QColor(0, 0, 255)) << "only the current cell is framed";
    // Changing the mode repaints by itself: the same pixel is read again with no Refresh in
    // between.
    grid.setFocusRectMode(1);
    EXPECT_EQ(at(first.left() + 5, top), QColor(0, 0, 255)) << "the whole row";
    grid.setFocusRectMode(0);
    EXPECT_NE(at(first.left() + 5, top), QColor(0, 0, 255));
}

TEST_F(GridPaint, MultiSelectZeroLeavesOnlyTheCurrentRowSelected)
{
    grid.setRedraw(false);
    for (int r = 0; r < 3; ++r)
        grid.model().AddRow(QStringLiteral("r%1").arg(r));
    grid.setRedraw(true);
    grid.setMultiSelect(1);
    // Rows 1, 2 and 3 end up selected with row 1 current. Going from 1 to 2 keeps all three, while
    // going to 0 keeps row 1 alone.
    grid.model().RowColSet(1, 0);
    grid.model().setRowSelected(2, true);
    grid.model().setRowSelected(3, true);
    grid.setMultiSelect(2);
    EXPECT_EQ(grid.model().SelectedCount(), 3);
    grid.setMultiSelect(0);
    EXPECT_EQ(grid.model().SelectedCount(), 1);
    EXPECT_TRUE(grid.model().RowSelected(1));
}

// At two pixels a unit text is drawn in every pixel (a picture of one pixel
// a unit shown twice as large is made of blocks of 2 x 2 alike pixels) and a
// scroll moves whole device pixels.
TEST(GridPixelRatio, TwoPixelsAUnitDrawSharpAndScroll)
{
    // The rest runs only where the helper returns false, and the check on devicePixelRatio below
    // then insists on a ratio of 2. The grid is created after this point for the same reason.
    if (test::rerunAtTwoPixelsAUnit())
        return;
    CellGrid grid;
    test::showGridForTest(grid, QSize(300, 200));
    grid.setRedraw(false);
    grid.model().AddColumn(QStringLiteral("A"), 3000);
    for (int r = 0; r < 40; ++r)
        grid.model().AddRow(QStringLiteral("WAVE sharp %1").arg(r));
    grid.setRedraw(true);
    EXPECT_EQ(grid.backBuffer().size(), grid.surfaceSize() * 2);

    const QImage shown = grid.grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), 2);
    const QRect e = grid.ColExtent(0);
    const QRect cell = QRect(grid.surfaceOrigin() + QPoint(e.left(), grid.RowTop(0)),
                             QSize(e.width(), grid.model().rowHeightPx(0)));
    int unlike = 0;
    // The cell is measured in units, so its edges are doubled to get device pixels. Steps of 2
    // visit one block of 2 x 2 pixels per unit, and a block counts when its first pixel differs
    // from the one to its right or below.
    for (int y = 2 * cell.top(); y < 2 * cell.bottom(); y += 2)
        for (int x = 2 * cell.left(); x < 2 * cell.right(); x += 2)
            if (shown.pixel(x, y) != shown.pixel(x + 1, y) || shown.pixel(x, y) != shown.pixel(x, y + 1))
                ++unlike;
    EXPECT_GT(unlike, 20) << "the text has detail finer than a unit";

    const QPoint at(50, 100);
    // An angle of -120 is one notch downwards, which moves the grid three rows.
    QWheelEvent down(at, grid.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &down);
    ASSERT_EQ(grid.ScrollValue(1), 3);
    // The copy keeps the picture left by the scroll, because DrawGrid paints the buffer afresh.
    // Pixels shifted wrongly or left stale by the scroll would make the two differ.
    const QImage scrolled = grid.backBuffer().copy();
    grid.DrawGrid(true, false);
    EXPECT_TRUE(scrolled == grid.backBuffer()) << "a scroll gives what a whole paint gives";
}
