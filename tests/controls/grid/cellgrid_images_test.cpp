/*
 * Checks the pictures shown in rows and cells by reading pixels from the grid's back buffer, and
 * the properties that take a picture by number or key. The fixture registers a red and a blue
 * square, so the colour at a point tells which one was drawn there.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "controls/grid/cellgridimagelist.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

QImage solid(QColor colour)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class GridImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Numbers start at 1 in the order of adding: red is 1 and blue is 2, while 0 stands for no
        // image.
        images.add(solid(Qt::red), QStringLiteral("red"));
        images.add(solid(Qt::blue), QStringLiteral("blue"));
        test::showGridForTest(grid, QSize(420, 240));
        grid.setImageList(&images);
        grid.setRedraw(false);
        grid.model().AddColumn(QStringLiteral("Name"), 1800);
        grid.model().AddColumn(QStringLiteral("Icon"), 1800, 4, 0, {}, {}, 4);
        for (int r = 0; r < 3; ++r)
            grid.model().AddRow(QStringLiteral("row %1\tcell %1").arg(r));
        grid.setRedraw(true);
    }

    // Takes coordinates of the drawing surface, so surfaceOrigin is not added here as it is for
    // mouse positions.
    QColor at(int x, int y) const { return QColor(grid.backBuffer().pixel(x, y)); }

    // Declared before the grid, which is given its address, so that it is destroyed after the
    // grid.
    CellGridImageList images{QSize(12, 12)};
    CellGrid grid;
};

} // namespace

TEST_F(GridImages, RowImageByKeySitsInTheRowArea)
{
    grid.model().setRowImage(1, QStringLiteral("blue"));
    EXPECT_EQ(grid.model().RowImage(1).toString(), QStringLiteral("blue"));
    // Draws the grid again, so that the pixel read below shows the new image.
    grid.Refresh();
    const int y = grid.RowTop(1) + grid.model().rowHeightPx(1) / 2;
    EXPECT_EQ(at(3 + 2, y), QColor(0, 0, 255));
    grid.model().setRowImage(2, QStringLiteral("missing"));
    // A key the list does not know sets no image.
    EXPECT_EQ(grid.model().RowImage(2).toInt(), 0);
}

TEST_F(GridImages, CellImageIsLeftOfTheTextAndReportsClicks)
{
    grid.model().setCellImage(0, 1, 1);
    grid.Refresh();
    const QRect e = grid.ColExtent(1);
    const int y = grid.RowTop(0) + grid.model().rowHeightPx(0) / 2;
    EXPECT_EQ(at(e.left() + 4, y), QColor(255, 0, 0));
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &CellGrid::CellImageClick, [&](int r, int c) { clicks.emplace_back(r, c); });
    // Past the 4 pixels after the border, which belong to the column on its left.
    const QPoint p = grid.surfaceOrigin() + QPoint(e.left() + 8, y);
    QTest::mouseMove(&grid, p);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, p);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(0, 1));
}

TEST_F(GridImages, ExpandRowImageTakesANumberOrAKnownKey)
{
    grid.setExpandRowImage(QStringLiteral("blue"));
    EXPECT_EQ(grid.ExpandRowImage().toString(), QStringLiteral("blue"));
    grid.setExpandRowImage(QStringLiteral("missing"));
    // Unlike a row's image, an unknown key leaves the earlier value in place.
    EXPECT_EQ(grid.ExpandRowImage().toString(), QStringLiteral("blue"));
    grid.setExpandRowImage(1);
    EXPECT_EQ(grid.ExpandRowImage().toInt(), 1);
}
