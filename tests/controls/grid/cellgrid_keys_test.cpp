/*
 * Sends key events to a CellGrid and checks the current row, selection, scroll position, cell
 * values and signals that follow. The fixture shows a grid of 30 rows and 3 columns, logs the key
 * codes it reports and replaces its clock with a variable that a test moves by hand. A test
 * usually places the current cell through the model with RowColSet, presses a key on the widget
 * and reads the outcome back from the model. Edit rights such as AllowEdit or AllowDelete must be
 * switched on before the key that needs them.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

class GridKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 200));
        // The grid reads time from `now`, so a test sets the pause between two keys exactly and
        // without sleeping.
        grid.setTickSource([this] { return now; });
        auto& m = grid.model();
        grid.setRedraw(false);
        m.AddColumn(QStringLiteral("Name"), 1500);
        m.AddColumn(QStringLiteral("On"), 600, 5, ColTypeBoolean);
        m.AddColumn(QStringLiteral("Value"), 1500);
        const QStringList names = {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("bravo"),
                                   QStringLiteral("charlie"), QStringLiteral("delta")};
        // Tabs split the text into the three columns. Row 7 becomes "bravo7" (7 % 5 = 2), an
        // unchecked box and the value 7, so tests can work out a cell from its row number.
        for (int r = 0; r < 30; ++r)
            m.AddRow(QStringLiteral("%1%2\t0\t%3").arg(names[r % 5]).arg(r).arg(r));
        grid.setRedraw(true);
        QObject::connect(&grid, &CellGrid::KeyDown, [this](int& code, int&) {
            // QTest sends Shift or Ctrl as a key press of its own before the main key. Without
            // this filter Shift+Down would record two codes and fail the check for exactly one.
            if (code != 16 && code != 17 && code != 18)   // the modifier keys themselves
                keyDowns.push_back(code);
        });
        QObject::connect(&grid, &CellGrid::SelectionChanged, [this] { ++selectionChanges; });
    }

    // Rows come out in ascending order whichever way the selection grew, so expected lists must be
    // written ascending too: Shift+Home from row 3 gives 0, 1, 2, 3.
    std::vector<int> selected() const
    {
        std::vector<int> rows;
        for (int r = 0; r < grid.model().ItemCount(); ++r)
            if (grid.model().RowSelected(r))
                rows.push_back(r);
        return rows;
    }

    CellGrid grid;
    qint64 now = 10000;
    std::vector<int> keyDowns;
    int selectionChanges = 0;
};

} // namespace

TEST_F(GridKeys, NavigationTable)
{
    struct Case { int multi; int start; Qt::Key key; Qt::KeyboardModifiers mods; int row; std::vector<int> sel; };
    const Case cases[] = {
        {0, 3, Qt::Key_Down, {}, 4, {4}},
        {0, 3, Qt::Key_Up, {}, 2, {2}},
        {0, 29, Qt::Key_Down, {}, 29, {29}},
        {0, 0, Qt::Key_Up, {}, 0, {0}},
        {1, 3, Qt::Key_Down, Qt::ShiftModifier, 4, {3, 4}},   // Shift extends with MultiSelect 1
        {2, 3, Qt::Key_Down, Qt::ShiftModifier, 4, {4}},      // and replaces with 2
        {0, 3, Qt::Key_Home, Qt::ControlModifier, 0, {0}},
        {0, 3, Qt::Key_End, Qt::ControlModifier, 29, {29}},
        {1, 3, Qt::Key_Home, Qt::ShiftModifier, 0, {0, 1, 2, 3}},
        {1, 27, Qt::Key_End, Qt::ShiftModifier, 29, {27, 28, 29}},
    };
    for (const Case& c : cases) {
        grid.setMultiSelect(c.multi);
        grid.model().RowColSet(c.start, 0);
        keyDowns.clear();
        QTest::keyClick(&grid, c.key, c.mods);
        EXPECT_EQ(grid.model().Row(), c.row) << "key " << c.key << " from " << c.start;
        EXPECT_EQ(selected(), c.sel) << "key " << c.key << " from " << c.start << " multi " << c.multi;
        ASSERT_EQ(keyDowns.size(), 1u) << "key " << c.key;
        EXPECT_NE(keyDowns[0], 0) << "KeyDown carries the code as it arrived";
        // Back at 0 only the current row stays selected, so rows extended by one case cannot leak
        // into the next.
        grid.setMultiSelect(0);
    }
}

TEST_F(GridKeys, DownPastTheViewMakesTheNewRowTheTopRow)
{
    grid.model().RowColSet(0, 0);
    // The number of rows that fit depends on the font, so the last visible row is asked for
    // instead of being written as a constant.
    const int last = grid.model().RowLastVisible();
    grid.model().RowColSet(last, 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.model().Row(), last + 1);
    EXPECT_EQ(grid.ScrollValue(1), last + 1);
}

TEST_F(GridKeys, PageDownScrollsWithoutMovingTheCurrentRow)
{
    grid.model().RowColSet(2, 0);
    // The row that was last in view becomes the top row, so a page down keeps one row in sight
    // from the page before.
    const int last = grid.model().RowLastVisible();
    QTest::keyClick(&grid, Qt::Key_PageDown);
    EXPECT_EQ(grid.ScrollValue(1), last);
    EXPECT_EQ(grid.model().Row(), 2);
    EXPECT_EQ(selected(), std::vector<int>{2});
}

TEST_F(GridKeys, CtrlASelectsAllOnlyWithMultiSelectTwo)
{
    grid.model().RowColSet(0, 0);
    grid.setMultiSelect(1);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    // With MultiSelect 1 the key leaves the single row chosen by RowColSet; the same key with 2
    // takes all 30 rows.
    EXPECT_EQ(grid.model().SelectedCount(), 1);
    grid.setMultiSelect(2);
    grid.model().RowColSet(0, 0);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.model().SelectedCount(), 30);
}

TEST_F(GridKeys, LeftWrapsToTheRightmostUnlockedColumn)
{
    // With column 0 locked nothing is free to the left of column 1, so the key has to wrap round
    // to column 2, the last one.
    grid.model().setColLocked(0, true);
    grid.model().RowColSet(0, 1);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.model().Col(), 2);
}

TEST_F(GridKeys, TypeAheadJoinsCharactersWithinOneSecond)
{
    grid.model().RowColSet(0, 0);
    // The search runs in column 0. "b" stops at beta1, and "r" 500 ms later makes "br", which
    // skips beta1 for bravo2. After a further 1000 ms the old characters are dropped, so a pause
    // of exactly one second already starts a new search; "brd" would match no row.
    QTest::keyClick(&grid, Qt::Key_B);
    EXPECT_EQ(grid.model().Row(), 1);       // beta1
    now += 500;
    QTest::keyClick(&grid, Qt::Key_R);
    EXPECT_EQ(grid.model().Row(), 2);       // "br": bravo2
    now += 1000;
    QTest::keyClick(&grid, Qt::Key_D);
    EXPECT_EQ(grid.model().Row(), 4);       // a pause: "d" alone
}

TEST_F(GridKeys, SpaceTogglesTheCurrentCheckBoxCell)
{
    grid.setAllowEdit(true);
    QStringList events;
    QObject::connect(&grid, &CellGrid::BeforeEdit, [&](int r, int c, bool&) { events << QStringLiteral("Before %1 %2").arg(r).arg(c); });
    QObject::connect(&grid, &CellGrid::AfterEdit, [&](int r, int c, QString& v, bool&) { events << QStringLiteral("After %1 %2 %3").arg(r).arg(c).arg(v); });
    grid.model().RowColSet(3, 1);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(grid.model().CellChecked(3, 1));
    // The value handed to AfterEdit is the text "True", although the cell was filled with "0".
    EXPECT_EQ(events, (QStringList{QStringLiteral("Before 3 1"), QStringLiteral("After 3 1 True")}));
    EXPECT_TRUE(grid.model().CellsChanged());
}

TEST_F(GridKeys, SpaceOnAButtonColumnReportsTheCurrentRow)
{
    // The column was created as plain text and is turned into a button column here. Space then
    // raises CellButtonClick, and AllowEdit need not be set for it.
    grid.model().setColType(2, ColTypeButton);
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &CellGrid::CellButtonClick, [&](int r, int c) { clicks.emplace_back(r, c); });
    grid.model().RowColSet(5, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(5, 2));
}

TEST_F(GridKeys, DeleteClearsTheCellWithoutMarkingIt)
{
    grid.setAllowEdit(true);
    grid.setAllowDelete(true);
    // Delete works on the single cell in this mode, which the test takes from the grid's default;
    // the checks below hold for no other mode by themselves.
    ASSERT_EQ(grid.FocusRectMode(), 2);
    int afterDeletes = 0;
    QObject::connect(&grid, &CellGrid::AfterDelete, [&] { ++afterDeletes; });
    const double total = grid.model().TotalsCol(2);
    grid.model().RowColSet(4, 2);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.model().CellText(4, 2), QString());
    // Row 4 holds the value 4, so the column total must fall by exactly 4 when the cell is
    // emptied.
    EXPECT_DOUBLE_EQ(grid.model().TotalsCol(2), total - 4);
    EXPECT_FALSE(grid.model().CellChanged(4, 2));
    EXPECT_FALSE(grid.model().RowChanged(4));
    EXPECT_FALSE(grid.model().CellsChanged());
    EXPECT_EQ(afterDeletes, 1);
}

TEST_F(GridKeys, InsertMakesTheNewRowTheOnlySelectedRow)
{
    grid.setAllowInsert(true);
    std::vector<int> inserted;
    QObject::connect(&grid, &CellGrid::AfterInsert, [&](int row) { inserted.push_back(row); });
    grid.model().RowColSet(2, 0);
    QTest::keyClick(&grid, Qt::Key_Insert);
    // The new row takes the index of the current row and pushes the old one down: bravo2 moves
    // from 2 to 3, and the current row stays 2 but now means the empty row.
    ASSERT_EQ(grid.model().ItemCount(), 31);
    EXPECT_EQ(grid.model().CellText(2, 0), QString());
    EXPECT_EQ(grid.model().CellText(3, 0), QStringLiteral("bravo2"));
    EXPECT_EQ(grid.model().Row(), 2);
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_EQ(inserted, std::vector<int>{2});
}

TEST_F(GridKeys, SearchColumnMustBeAColumnOrNone)
{
    // Three columns allow 0 to 2, and -1 stands for none. 3 is the first index past the end and -2
    // the first below none; a refused value must leave the earlier setting of 0 in place.
    for (const int refused : {3, 40, -2}) {
        EXPECT_THROW(grid.setSearchColumn(refused), vantrel::platform::RuntimeError) << refused;
        EXPECT_EQ(grid.SearchColumn(), 0);
    }
    for (const int taken : {2, -1}) {
        grid.setSearchColumn(taken);
        EXPECT_EQ(grid.SearchColumn(), taken);
    }
}

TEST_F(GridKeys, TypeAheadOnAStoredSearchColumnPastTheColumnsFindsNothing)
{
    vantrel::platform::PropertyBag bag;
    // Stored properties are another way in for a column number: the setter would throw for 5 in a
    // grid of three columns, but loading it must not break a later search.
    bag.write(QStringLiteral("SearchColumn"), qint64(5));
    grid.readProperties(bag);                    // the columns stay, the rows go
    grid.setRedraw(true);
    for (int r = 0; r < 3; ++r)
        grid.model().AddRow(QStringLiteral("b%1").arg(r));
    grid.model().RowColSet(0, 0);
    int presses = 0;
    QObject::connect(&grid, &CellGrid::KeyPress, [&](int&) { ++presses; });
    EXPECT_NO_THROW(QTest::keyClick(&grid, Qt::Key_B));
    EXPECT_EQ(grid.model().Row(), 0);
    // A search that finds nothing still lets the key through as one KeyPress.
    EXPECT_EQ(presses, 1);
}

TEST_F(GridKeys, DeleteWithoutACurrentRowRaisesNoAfterDelete)
{
    grid.setAllowDelete(true);
    // RowColSet is not called in this test, so there is no current row for Delete to act on, even
    // with AllowDelete on.
    grid.setFocusRectMode(1);
    int afterDeletes = 0;
    QObject::connect(&grid, &CellGrid::AfterDelete, [&] { ++afterDeletes; });
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(afterDeletes, 0);
    EXPECT_EQ(grid.model().ItemCount(), 30);
}

TEST_F(GridKeys, CtrlHomeOnTheFirstRowRepaintsTheScrolledView)
{
    grid.model().RowColSet(0, 0);
    // Paging scrolls row 0 out of view but leaves it current. Ctrl+Home therefore changes no
    // current row, and the view must go back to the top all the same.
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    ASSERT_GT(grid.model().RowFirstVisible(), 0);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.ScrollValue(1), 0);
    EXPECT_EQ(grid.model().RowFirstVisible(), 0);
}
