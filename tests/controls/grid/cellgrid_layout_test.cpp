/*
 * Checks how a CellGrid derives its sizes: row and header heights, check box size, automatic and
 * fitted column widths, and the scroll position after a resize. Expected values are computed from
 * the metrics of the grid's own fonts, so they hold for whatever font is in use. The fixture fills
 * a text, a check box and a progress column with four rows, and tests change one setting or cell
 * and read the size back at once. Picture drawing and palette changes are covered as well.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "platform/picture.h"

#include <QLocale>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

class GridLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 240));
        grid.setRedraw(false);
        grid.model().AddColumn(QStringLiteral("Text"), 1500);
        grid.model().AddColumn(QStringLiteral("On"), 600, 5, ColTypeBoolean);
        grid.model().AddColumn(QStringLiteral("Bar"), 900, 4, ColTypeProgress);
        for (int r = 0; r < 4; ++r)
            grid.model().AddRow(QStringLiteral("row %1\t1\t30").arg(r));
        grid.setRedraw(true);
    }

    CellGrid grid;
};

} // namespace

TEST_F(GridLayout, RowHeightAndCheckBoxSizeFollowTheHeaderFont)
{
    const int line = QFontMetrics(grid.FontHeader()).height();
    // For a text line of 14 pixels and an offset of 3 the row is 14 + 6 + 2 = 22 pixels high and
    // the box stops at 16; a row of 14 pixels would get a box of 10.
    EXPECT_EQ(grid.BaseRowHeight(), line + 2 * grid.MinVerticalOffset() + 2);
    EXPECT_EQ(grid.CheckBoxSize(), grid.BaseRowHeight() > 16 ? 16 : grid.BaseRowHeight() - 4);
    grid.setMinVerticalOffset(1);
    EXPECT_GT(grid.CheckBoxSize(), 0) << "never the negative size of a zero row height";
    // One line is added to the header lines themselves, so a single header line gives a header two
    // lines high.
    EXPECT_EQ(grid.HeaderBottom(), line + line * grid.ColumnHeaderLines());
}

TEST_F(GridLayout, SmallHeadersAreAThirdOfALinePerHeaderLine)
{
    const int line = QFontMetrics(grid.FontHeader()).height();
    grid.setColumnHeaderSmall(true);
    grid.setColumnHeaderLines(3);
    // Three small lines make one full line, and the extra line is added unchanged.
    EXPECT_EQ(grid.HeaderBottom(), line + line);
}

TEST_F(GridLayout, WordWrappedRowsGrowUpToMaxLineCount)
{
    grid.setAllowWordWrap(true);
    grid.setMaxLineCount(2);
    // This turns the row height formula round to get the height of one text line.
    const int b = grid.BaseRowHeight() - 2 * grid.MinVerticalOffset() - 2;
    grid.model().setCellWordWrap(0, 0, true);
    grid.model().setCellText(0, 0, QStringLiteral("one two three four five six seven eight nine ten eleven"));
    // The text needs more than two lines in this column, but MaxLineCount stops the row at two.
    // The short cell below follows the same sum with one line, which equals the base height less
    // 2.
    EXPECT_EQ(grid.model().rowHeightPx(0), 2 * grid.MinVerticalOffset() + 2 * b);
    grid.model().setCellText(1, 0, QStringLiteral("short"));
    EXPECT_EQ(grid.model().rowHeightPx(1), grid.BaseRowHeight() - 2);
}

TEST_F(GridLayout, AutomaticWidths)
{
    grid.ColWidthAutoSize(1);
    EXPECT_DOUBLE_EQ(grid.model().ColWidth(1), 480);
    const int barWidth = grid.model().ColWidthPx(2);
    grid.ColWidthAutoSize(2);
    // A progress column has no text to measure, so automatic sizing leaves its width alone.
    EXPECT_EQ(grid.model().ColWidthPx(2), barWidth);
    grid.model().setCellText(2, 0, QStringLiteral("a much longer text than the others"));
    grid.ColWidthAutoSize(0);
    const int text = QFontMetrics(grid.Font()).horizontalAdvance(QStringLiteral("a much longer text than the others"));
    // The widest text decides, here the one in row 2, plus 15 pixels.
    EXPECT_EQ(grid.model().ColWidthPx(0), text + 15);
}

TEST_F(GridLayout, ForceFitFillsTheVisibleWidth)
{
    grid.ColForceFit();
    double total = 0;
    for (int c = 0; c < grid.model().Cols(); ++c)
        total += grid.model().ColWidth(c);
    EXPECT_NEAR(total, grid.VisibleWidth(), 3);
}

TEST_F(GridLayout, ForceFitWithoutVisibleColumnsChangesNoWidth)
{
    for (int c = 0; c < grid.model().Cols(); ++c)
        grid.model().setColVisible(c, false);
    const double before = grid.model().ColWidth(0);
    int paints = 0;
    // RequestRowData serves as the sign that the grid painted: with no visible column there is no
    // width to share out, yet the call must still repaint.
    QObject::connect(&grid, &CellGrid::RequestRowData, [&](int) { ++paints; });
    grid.ColForceFit();
    EXPECT_DOUBLE_EQ(grid.model().ColWidth(0), before);
    EXPECT_GE(paints, 1);
}

TEST_F(GridLayout, ResizeBringsTheCurrentRowToTheTop)
{
    grid.setRedraw(false);
    for (int r = 0; r < 60; ++r)
        grid.model().AddRow(QStringLiteral("more %1").arg(r));
    grid.setRedraw(true);
    grid.model().RowColSet(40, 0);
    // Growing by 20 pixels is enough to trigger the move; row 40 is one of 64 rows, so it can
    // reach the top.
    grid.resize(420, 260);
    EXPECT_EQ(grid.ScrollValue(1), 40);
}

TEST_F(GridLayout, PictureIsScaledIntoItsCell)
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    grid.model().CellPicture(QVariant::fromValue(vantrel::platform::Picture::bitmap(red)), 1, 0);
    grid.Refresh();
    const QRect e = grid.ColExtent(0);
    const int y = grid.RowTop(1) + grid.model().rowHeightPx(1) / 2;
    // Four pixels in from the left and halfway down the row lies inside the scaled picture.
    EXPECT_EQ(QColor(grid.backBuffer().pixel(e.left() + 4, y)), QColor(255, 0, 0));
}

TEST_F(GridLayout, APaletteChangeReportsAThemeChange)
{
    int changes = 0;
    QObject::connect(&grid, &CellGrid::ThemeChanged, [&] { ++changes; });
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Window, Qt::darkGray);
    grid.setPalette(palette);
    EXPECT_EQ(changes, 1);
}

TEST_F(GridLayout, AutomaticWidthMeasuresTheFormattedText)
{
    grid.model().setColFormat(0, QStringLiteral("0.000"));
    for (int r = 0; r < grid.model().ItemCount(); ++r)
        grid.model().setCellText(r, 0, QStringLiteral("6"));
    grid.ColWidthAutoSize(0);
    // The cell stores "6" but shows three decimals with the locale's separator. Measuring the
    // stored text would make the column too narrow.
    const QString shown = QLocale().toString(6.0, 'f', 3);
    EXPECT_EQ(grid.model().ColWidthPx(0), QFontMetrics(grid.Font()).horizontalAdvance(shown) + 15);
}
