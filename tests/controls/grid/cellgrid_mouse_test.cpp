/*
 * Plays mouse input on a CellGrid and checks toggling, selection, sorting, column moves, resizing,
 * editing and scrolling. The fixture shows six rows and logs the grid's signals as text in the
 * order they arrive, so a test can compare a whole sequence. Helper methods turn a cell or header
 * position into widget coordinates, and click() moves the pointer there before pressing. Features
 * such as sorting or editing are switched on by the test that needs them.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

class GridMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 300));
        auto& m = grid.model();
        grid.setRedraw(false);
        m.AddColumn(QStringLiteral("Rule"), 1500);
        m.AddColumn(QStringLiteral("On"), 600, 5, ColTypeBoolean);
        m.AddColumn(QStringLiteral("Value"), 1500);
        for (int r = 0; r < 6; ++r)
            m.AddRow(QStringLiteral("rule%1\t0\tv%1").arg(r));
        grid.setRedraw(true);
        // The handlers are connected after the rows are filled in, so nothing raised during the
        // setup ends up in the log.
        record();
    }

    void record()
    {
        QObject::connect(&grid, &CellGrid::BeforeEdit, [this](int r, int c, bool&) { log << QStringLiteral("BeforeEdit %1 %2").arg(r).arg(c); });
        QObject::connect(&grid, &CellGrid::AfterEdit, [this](int r, int c, QString& v, bool& cancel) {
            log << QStringLiteral("AfterEdit %1 %2 %3").arg(r).arg(c).arg(v);
            // A test sets cancelAfterEdit before its click to make this handler refuse the new
            // value.
            cancel = cancelAfterEdit;
        });
        QObject::connect(&grid, &CellGrid::MouseUp, [this](int&, int&, float&, float&) {
            // The text of the check box column is read at the moment of the release, so the log
            // shows whether the toggle had already happened by then.
            log << QStringLiteral("MouseUp %1").arg(grid.model().CellText(grid.model().Row(), 1));
        });
        QObject::connect(&grid, &CellGrid::ColumnClick, [this](int c) { log << QStringLiteral("ColumnClick %1").arg(c); });
        QObject::connect(&grid, &CellGrid::ColumnOrderChanged,
                         [this](int to, int from) { log << QStringLiteral("ColumnOrderChanged %1 %2").arg(to).arg(from); });
        QObject::connect(&grid, &CellGrid::SortComplete, [this] { log << QStringLiteral("SortComplete"); });
    }

    // Widget coordinates of a point in a cell (display row, display position).
    QPoint cellPoint(int row, int pos, int dx = -1)
    {
        // ColExtent and RowTop count from the drawing surface, so surfaceOrigin is added to get
        // widget coordinates. A negative dx means the middle of the cell; otherwise dx counts from
        // its left edge.
        const QRect e = grid.ColExtent(pos);
        const int x = dx < 0 ? e.left() + e.width() / 2 : e.left() + dx;
        return grid.surfaceOrigin() + QPoint(x, grid.RowTop(row) + grid.model().rowHeightPx(row) / 2);
    }
    QPoint headerPoint(int pos)
    {
        const QRect e = grid.ColExtent(pos);
        return grid.surfaceOrigin() + QPoint(e.left() + e.width() / 2, grid.HeaderBottom() / 2);
    }
    void click(const QPoint& p, Qt::KeyboardModifiers mods = {})
    {
        // The move comes first so that the grid knows what lies under the pointer before the
        // button goes down, as with a real mouse.
        QTest::mouseMove(&grid, p);
        QTest::mouseClick(&grid, Qt::LeftButton, mods, p);
    }

    CellGrid grid;
    QStringList log;
    bool cancelAfterEdit = false;
};

} // namespace

TEST_F(GridMouse, CheckBoxClickTogglesBeforeMouseUp)
{
    grid.setAllowEdit(true);
    click(cellPoint(2, 1));
    EXPECT_TRUE(grid.model().CellChecked(2, 1));
    EXPECT_EQ(grid.model().CellText(2, 1), QStringLiteral("True"));
    // The order matters here: the edit signals come before ColumnClick, and MouseUp already sees
    // "True" in the cell.
    EXPECT_EQ(log, (QStringList{QStringLiteral("BeforeEdit 2 1"), QStringLiteral("AfterEdit 2 1 True"),
                                QStringLiteral("ColumnClick 1"), QStringLiteral("MouseUp True")}));
    EXPECT_EQ(grid.model().Row(), 2);
    EXPECT_TRUE(grid.model().CellChanged(2, 1));
    EXPECT_TRUE(grid.model().RowChanged(2));
}

TEST_F(GridMouse, CancelledAfterEditKeepsTheOldState)
{
    grid.setAllowEdit(true);
    cancelAfterEdit = true;
    // The box starts unchecked and AfterEdit says no, so it must still be unchecked after the
    // click.
    click(cellPoint(1, 1));
    EXPECT_FALSE(grid.model().CellChecked(1, 1));
}

TEST_F(GridMouse, CheckBoxIsNotToggledWithoutAllowEditOrOutsideTheBox)
{
    click(cellPoint(2, 1));
    EXPECT_FALSE(grid.model().CellChecked(2, 1));
    grid.setAllowEdit(true);
    // Two pixels from the left edge is inside the cell but beside the box, which sits in the
    // middle. The first click hit the box itself and failed only because editing was off.
    click(cellPoint(2, 1, 2));
    EXPECT_FALSE(grid.model().CellChecked(2, 1));
}

TEST_F(GridMouse, SelectionByMultiSelectAndKeys)
{
    // `preselect` marks row 3 before the click, so that a Ctrl click has something to take away.
    // Row 1 is current in each case: a Shift click on row 3 with MultiSelect 1 then gives 1, 2, 3.
    struct Case { int multi; Qt::KeyboardModifiers mods; bool preselect; std::vector<int> expected; };
    const Case cases[] = {
        {0, {}, false, {3}},
        {0, Qt::ControlModifier, true, {}},          // Ctrl inverts the clicked row alone
        {1, {}, false, {3}},
        {1, Qt::ControlModifier, false, {1, 3}},
        {1, Qt::ShiftModifier, false, {1, 2, 3}},
        {2, {}, false, {1, 3}},                      // a plain click toggles
    };
    for (const Case& c : cases) {
        grid.setMultiSelect(c.multi);
        grid.model().RowColSet(1, -1);
        if (c.preselect)
            grid.model().setRowSelected(3, true);
        click(cellPoint(3, 0), c.mods);
        std::vector<int> selected;
        for (int r = 0; r < grid.model().ItemCount(); ++r)
            if (grid.model().RowSelected(r))
                selected.push_back(r);
        EXPECT_EQ(selected, c.expected) << "MultiSelect " << c.multi << " mods " << int(c.mods);
        // Returning to 0 cuts the selection back before the next case sets its own mode.
        grid.setMultiSelect(0);
    }
}

TEST_F(GridMouse, RightClickKeepsAMultipleSelection)
{
    grid.setMultiSelect(1);
    grid.model().setRowSelected(1, true);
    grid.model().setRowSelected(2, true);
    // Row 2 belongs to the selection, so a right click on it keeps both rows. Row 4 does not, so
    // the second right click replaces the selection and moves the current row.
    const QPoint p = cellPoint(2, 0);
    QTest::mouseMove(&grid, p);
    QTest::mouseClick(&grid, Qt::RightButton, {}, p);
    EXPECT_EQ(grid.model().SelectedCount(), 2);
    const QPoint q = cellPoint(4, 0);
    QTest::mouseMove(&grid, q);
    QTest::mouseClick(&grid, Qt::RightButton, {}, q);
    EXPECT_EQ(grid.model().SelectedCount(), 1);
    EXPECT_EQ(grid.model().Row(), 4);
}

TEST_F(GridMouse, HeaderSortsOnlyWhenPressAndReleaseHitTheSameHeader)
{
    grid.setAllowColumnSort(true);
    click(headerPoint(0));
    EXPECT_TRUE(log.contains(QStringLiteral("SortComplete")));
    EXPECT_EQ(grid.model().SortCol1(), 0);
    // The first click has already logged a SortComplete, which would hide the result of the second
    // half.
    log.clear();
    QTest::mouseMove(&grid, headerPoint(0));
    QTest::mousePress(&grid, Qt::LeftButton, {}, headerPoint(0));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, headerPoint(2));
    EXPECT_FALSE(log.contains(QStringLiteral("SortComplete")));
}

TEST_F(GridMouse, CtrlClickAddsASecondarySortThatAPlainClickOnAnotherHeaderDrops)
{
    grid.setAllowColumnSort(true);
    click(headerPoint(0));
    click(headerPoint(2), Qt::ControlModifier);
    EXPECT_EQ(grid.model().SortCol1(), 0);
    EXPECT_EQ(grid.model().SortCol2(), 2);
    click(headerPoint(0));
    EXPECT_EQ(grid.model().SortCol2(), 2) << "the primary's own header keeps the secondary";
    click(headerPoint(1));
    EXPECT_EQ(grid.model().SortCol1(), 1);
    // -1 means no secondary sort. It is dropped only here, where a plain click picks a new primary
    // column; the click on the primary's own header kept it.
    EXPECT_EQ(grid.model().SortCol2(), -1);
}

TEST_F(GridMouse, SwapExchangesAndDragMovesColumns)
{
    grid.setAllowColumnSwap(true);
    QTest::mouseMove(&grid, headerPoint(0));
    QTest::mousePress(&grid, Qt::LeftButton, {}, headerPoint(0));
    QTest::mouseMove(&grid, headerPoint(2));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, headerPoint(2));
    // The order lists columns by display position: exchanging the ends of 0, 1, 2 gives 2, 1, 0,
    // and the middle column stays put.
    EXPECT_EQ(grid.model().colOrder(), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(log.contains(QStringLiteral("ColumnOrderChanged 2 0")));

    // Swapping is still allowed, so this also shows that dragging wins when both are on. Column 2
    // is taken from the front of 2, 1, 0 and put at the end, giving 1, 0, 2; a swap would have
    // given 0, 1, 2.
    grid.setAllowColumnDrag(true);
    QTest::mouseMove(&grid, headerPoint(0));
    QTest::mousePress(&grid, Qt::LeftButton, {}, headerPoint(0));
    QTest::mouseMove(&grid, headerPoint(2));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, headerPoint(2));
    EXPECT_EQ(grid.model().colOrder(), (std::vector<int>{1, 0, 2}));
}

TEST_F(GridMouse, ColumnBorderResizeStopsAboveFourPixels)
{
    grid.setAllowColumnResizing(true);
    const QRect e = grid.ColExtent(0);
    // The border is the first x past the column. QRect::right() would be one pixel less.
    const int border = e.left() + e.width();
    const QPoint at = grid.surfaceOrigin() + QPoint(border, grid.HeaderBottom() / 2);
    QTest::mouseMove(&grid, at);
    QTest::mousePress(&grid, Qt::LeftButton, {}, at);
    QTest::mouseMove(&grid, at + QPoint(30, 0));
    EXPECT_EQ(grid.model().ColWidthPx(0), e.width() + 30);
    // The left button is still held, and the pointer goes almost to the left edge of the surface.
    // That asks for a column of a few pixels at most, so the lower limit has to step in.
    QMouseEvent shrink(QEvent::MouseMove, QPointF(grid.surfaceOrigin() + QPoint(3, 5)), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &shrink);
    EXPECT_GT(grid.model().ColWidthPx(0), 4);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, grid.surfaceOrigin() + QPoint(3, 5));
}

TEST_F(GridMouse, LockedRowPressIsIgnoredAndReleaseClearsTheSelection)
{
    grid.model().RowColSet(1, 0);
    grid.model().setRowLocked(3, true);
    // A locked row swallows both halves of the click: neither MouseDown nor MouseUp is raised, and
    // row 1 stays current.
    int downs = 0, ups = 0;
    QObject::connect(&grid, &CellGrid::MouseDown, [&](int&, int&, float&, float&) { ++downs; });
    QObject::connect(&grid, &CellGrid::MouseUp, [&](int&, int&, float&, float&) { ++ups; });
    click(cellPoint(3, 0));
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(grid.model().RowSelected(3));
    EXPECT_EQ(grid.model().Row(), 1);
}

TEST_F(GridMouse, DoubleClickOpensTheEditorInCaretMode)
{
    grid.setAllowEdit(true);
    grid.setEditTrigger(52);
    const QPoint p = cellPoint(1, 2);
    click(p);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, p);
    // The test stops here if no editor opened, because the next line reads the editor's text.
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.editor()->text(), QStringLiteral("v1"));
}

TEST_F(GridMouse, ReleaseOverALockedRowEndsAHeaderDrag)
{
    grid.setAllowColumnSwap(true);
    grid.model().setRowLocked(4, true);
    QTest::mouseMove(&grid, headerPoint(0));
    QTest::mousePress(&grid, Qt::LeftButton, {}, headerPoint(0));
    QTest::mouseMove(&grid, headerPoint(1));
    // A locked row ignores clicks, but a release on it must still end the drag begun on header 0.
    // If that drag lived on, the click on header 2 would complete it and reorder the columns.
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, cellPoint(4, 2));
    // A later press and release on a header must not finish the old swap.
    QTest::mouseMove(&grid, headerPoint(2));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, headerPoint(2));
    EXPECT_EQ(grid.model().colOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(log.join(QLatin1Char(',')).contains(QStringLiteral("ColumnOrderChanged")));
}

TEST_F(GridMouse, EnterAndLeaveAreReportedOnce)
{
    int enters = 0, leaves = 0;
    QObject::connect(&grid, &CellGrid::MouseEnter, [&] { ++enters; });
    QObject::connect(&grid, &CellGrid::MouseLeave, [&] { ++leaves; });
    QTest::mouseMove(&grid, cellPoint(0, 0));
    // Moving from one cell to the next stays inside the grid and is no second enter.
    QTest::mouseMove(&grid, cellPoint(1, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    // The second Leave finds the pointer already gone and must not be reported again.
    QApplication::sendEvent(&grid, &leave);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
}

TEST_F(GridMouse, ThumbDragWithoutScrollTrackPaintsOnceAtTheRelease)
{
    grid.setRedraw(false);
    for (int r = 0; r < 80; ++r)
        grid.model().AddRow(QStringLiteral("more%1").arg(r));
    grid.setRedraw(true);
    grid.setScrollTrack(false);
    QScrollBar* bar = nullptr;
    // The grid's scroll bars are its child widgets, so the vertical one is picked out by its
    // orientation.
    for (QScrollBar* b : grid.findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    int scrolls = 0;
    QObject::connect(&grid, &CellGrid::Scroll, [&] { ++scrolls; });
    // Every paint refills the back buffer, which gives the image a new key.
    const qint64 before = grid.backBuffer().cacheKey();
    // With the slider held down the scroll value follows at once, but the picture stays as it was.
    // Letting go paints the new position and raises Scroll a single time.
    bar->setSliderDown(true);
    bar->setSliderPosition(20);
    EXPECT_EQ(grid.ScrollValue(1), 20);
    EXPECT_EQ(grid.backBuffer().cacheKey(), before);
    bar->setSliderDown(false);
    EXPECT_NE(grid.backBuffer().cacheKey(), before);
    EXPECT_EQ(scrolls, 1);
}

TEST_F(GridMouse, ScrollBarArrowMovesOneRowAndCommitsAnOpenEdit)
{
    grid.setRedraw(false);
    for (int r = 0; r < 80; ++r)
        grid.model().AddRow(QStringLiteral("more%1").arg(r));
    grid.setRedraw(true);
    grid.setAllowEdit(true);
    grid.ForceCellEdit(0, 2);
    // This text is only in the editor so far. Scrolling has to write it to the cell, not throw it
    // away, before the editor closes.
    grid.editor()->setText(QStringLiteral("edited"));
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : grid.findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    ASSERT_NE(bar, nullptr);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.ScrollValue(1), 1);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.model().CellText(0, 2), QStringLiteral("edited"));
}

TEST_F(GridMouse, SpaceSetsTheStateBeforeAfterEditAndAClickAfterIt)
{
    grid.setAllowEdit(true);
    // Both cells start unchecked, so the value read inside AfterEdit tells whether the state was
    // changed before or after the signal.
    std::vector<bool> seen;
    QObject::connect(&grid, &CellGrid::AfterEdit, [&](int r, int c, QString&, bool&) { seen.push_back(grid.model().CellChecked(r, c)); });
    grid.model().RowColSet(2, 1);
    QTest::keyClick(&grid, Qt::Key_Space);
    click(cellPoint(3, 1));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0]) << "Space: AfterEdit sees the new state";
    EXPECT_FALSE(seen[1]) << "click: AfterEdit comes first, so that it can refuse the toggle";
    EXPECT_TRUE(grid.model().CellChecked(3, 1));
}

TEST_F(GridMouse, RowResizeStaysAboveTheBaseRowHeight)
{
    grid.setAllowRowResizing(true);
    // The lower edge of row 1 is the handle for resizing that row.
    const int border = grid.RowTop(1) + grid.model().rowHeightPx(1);
    const QPoint at = grid.surfaceOrigin() + QPoint(30, border);
    QTest::mouseMove(&grid, at);
    QTest::mousePress(&grid, Qt::LeftButton, {}, at);
    QTest::mouseMove(&grid, at + QPoint(0, 12));
    // The new height counts from the base row height, so 12 pixels down gives the base plus 12.
    EXPECT_EQ(grid.model().rowHeightPx(1), grid.BaseRowHeight() + 12);
    QTest::mouseMove(&grid, at - QPoint(0, 8));
    // Eight pixels above the old edge asks for less than the base height, and the row must stop
    // just above it instead.
    EXPECT_GT(grid.model().rowHeightPx(1), grid.BaseRowHeight());
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, at - QPoint(0, 8));
}
