/*
 * Searches and filters the rows of a grid model by the text of one column. The fixture's rows,
 * from 0 on, hold apple, Banana, cherry, abc and Abc in column 1, and the expected row numbers
 * refer to that order unless a test sorts. FindItem returns a row index or -1, while FilterOn and
 * FilterOff change which rows are visible, from a starting row on. The recorder counts the scroll
 * range updates that the filters cause.
 */
#include "controls/grid/cellgridmodel.h"

#include "cellgridmodel_recorder.h"

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using vantrel::controls::grid::testing::ModelRecorder;

namespace {

class GridFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setListener(&recorder);
        model.AddColumn();
        model.AddColumn();
        for (const char* name : {"apple", "Banana", "cherry", "abc", "Abc"})
            model.AddRow(QStringLiteral("x\t") + QString::fromUtf8(name));
    }

    // Declared before the model, so it is destroyed after the model that holds it as listener.
    ModelRecorder recorder;
    CellGridModel model;
};

} // namespace

TEST_F(GridFilterTest, FindItemModes)
{
    struct Case { const char* search; int mode; bool matchCase; int start; int found; };
    // Without matchCase, "abc" stops at row 3; with it, "Abc" passes over row 3 and finds row 4.
    // "bz" finds nothing by type-ahead although cherry sorts after it, so that mode is no
    // at-or-after search. Mode 9 is unknown and matches nothing. The start row is included and the
    // search does not wrap: apple from row 4 gives -1. A start past the end finds nothing, and a
    // negative one counts as row 0.
    const Case cases[] = {
        {"abc", SearchEquals, false, 0, 3},
        {"Abc", SearchEquals, true, 0, 4},
        {"ABC", SearchEquals, true, 0, -1},
        {"b", SearchAtOrAfter, false, 0, 1},
        {"ERR", SearchContains, false, 0, 2},
        {"err", SearchContains, true, 0, 2},
        {"apple", SearchNever, false, 0, -1},
        {"b", SearchTypeAhead, false, 0, 1},
        {"bz", SearchTypeAhead, false, 0, -1},
        {"ch", SearchBeginsWith, false, 0, 2},
        {"cherry pie", SearchBeginsWith, false, 0, -1},
        {"NA", SearchEndsWith, false, 0, 1},
        {"abc", 9, false, 0, -1},
        {"abc", SearchEquals, false, 4, 4},
        {"apple", SearchEquals, false, 4, -1},
        {"apple", SearchEquals, false, 99, -1},
        {"apple", SearchEquals, false, -3, 0},
        {"", SearchContains, false, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.FindItem(QString::fromUtf8(c.search), 1, c.mode, c.matchCase, c.start), c.found)
            << c.search << " mode " << c.mode << " from " << c.start;
}

// Calls without a column use the search column, and -1 there means that nothing is found. A hidden
// row is still a valid result.
TEST_F(GridFilterTest, FindItemUsesSearchColumnAndFindsHiddenRows)
{
    model.setSearchColumn(1);
    model.setRowVisible(2, false);
    EXPECT_EQ(model.FindItem(QStringLiteral("cherry")), 2);
    model.setSearchColumn(-1);
    EXPECT_EQ(model.FindItem(QStringLiteral("cherry")), -1);
}

TEST_F(GridFilterTest, FiltersNarrowAndFilterOffShowsAll)
{
    // Case is ignored by default, so Abc matches as well and only cherry is hidden. The second
    // filter leaves rows 1, 3 and 4, which puts row 3 at visible index 1. Each of the two filters
    // updates the scroll range once.
    model.FilterOn(QStringLiteral("a"), 1, SearchContains);
    EXPECT_EQ(model.visibleRowCount(), 4);
    model.FilterOn(QStringLiteral("b"), 1, SearchContains);
    EXPECT_EQ(model.visibleRowCount(), 3);
    EXPECT_FALSE(model.RowVisible(0));
    EXPECT_EQ(model.visibleRowAt(0), 1);
    EXPECT_EQ(model.visibleIndexOf(3), 1);
    EXPECT_EQ(recorder.scrollRangeUpdates, 2);
    model.FilterOff(0);
    EXPECT_EQ(model.visibleRowCount(), 5);
    EXPECT_EQ(model.visibleRowAt(4), 4);
}

TEST_F(GridFilterTest, FilterFromAStartingRowAndNeverMode)
{
    // A mode that matches nothing hides the rows from the start row on and leaves those before it
    // as they were.
    model.FilterOn(QStringLiteral("x"), 1, SearchNever, false, 3);
    EXPECT_TRUE(model.RowVisible(2));
    EXPECT_FALSE(model.RowVisible(3));
    EXPECT_FALSE(model.RowVisible(4));
    model.FilterOff(10);  // past the end: the last row only
    EXPECT_FALSE(model.RowVisible(3));
    EXPECT_TRUE(model.RowVisible(4));
}

TEST_F(GridFilterTest, FilterWithABadColumnOrStartDoesNothing)
{
    model.FilterOn(QStringLiteral("a"), -1);
    model.FilterOn(QStringLiteral("a"), 7);
    // Start row 5 equals the row count, one past the last row. Like the two bad columns, it must
    // neither hide a row nor update the scroll range.
    model.FilterOn(QStringLiteral("a"), 1, SearchEquals, false, 5);
    EXPECT_EQ(model.visibleRowCount(), 5);
    EXPECT_EQ(recorder.scrollRangeUpdates, 0);
}

TEST_F(GridFilterTest, FilterFollowsTheSortOrder)
{
    // Puts cherry in row 0. The filter starts at row 1, so row 0 is left alone and the other four,
    // none beginning with "c", are hidden.
    model.Sort(1, SortDescending);
    model.FilterOn(QStringLiteral("c"), 1, SearchBeginsWith, false, 1);
    EXPECT_EQ(model.cellTextView(0, 1), QStringLiteral("cherry"));
    EXPECT_TRUE(model.RowVisible(0));
    EXPECT_EQ(model.visibleRowCount(), 1);
}

TEST_F(GridFilterTest, NonAsciiTextsAreUpperCased)
{
    model.AddRow(QStringLiteral("x\t\u00e9t\u00e9"));
    EXPECT_EQ(model.FindItem(QStringLiteral("\u00c9T\u00c9"), 1), 5);
}

TEST(GridFilterLarge, SlicesAgreeWithOneByOne)
{
    CellGridModel model;
    model.AddColumn();
    for (int i = 0; i < 100000; ++i) model.AddRow(QStringLiteral("row %1").arg(i));
    model.FilterOn(QStringLiteral("7"), 0, SearchContains, false, 10);
    // Counts one row at a time as the reference. Of the numbers 0 to 99999, 9^5 = 59049 have no 7
    // and 40951 have one. Row 7 is among the ten rows before the start, so the result is 10 +
    // 40950 = 40960.
    int expected = 0;
    for (int r = 0; r < model.ItemCount(); ++r)
        if (r < 10 || model.cellTextView(r, 0).contains(u'7')) ++expected;
    EXPECT_EQ(model.visibleRowCount(), expected);
    for (int r : {0, 9, 17, 70000, 99999}) EXPECT_EQ(model.RowVisible(r), r < 10 || model.cellTextView(r, 0).contains(u'7')) << r;
}
