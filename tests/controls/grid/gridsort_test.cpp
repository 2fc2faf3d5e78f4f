/*
 * Sorts grids through CellGridModel and reads back the cell texts, the row order, the current row
 * and the recorded SortComplete events. The parameterised tests run twice, with the columns in
 * creation order and reversed, and expect the same result, because columns are addressed by their
 * index and not by their place on screen. A sort rearranges the row order while the stored records
 * stay put, so a display row and a stored row are different numbers afterwards. The plain tests at
 * the end cover large grids, locales and threads.
 */
#include "controls/grid/cellgridmodel.h"

#include "cellgridmodel_recorder.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <thread>

using namespace vantrel::controls::grid;
using vantrel::controls::grid::testing::columnTexts;
using vantrel::controls::grid::testing::ModelRecorder;

namespace {

QStringList texts(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items) list << QString::fromUtf8(item);
    return list;
}

// A grid whose columns may be shown in another order than created; the sort
// results must not depend on it.
class GridSortTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process and takes part in reading dates, so it
        // is pinned here and set back to the system's in TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model.setListener(&recorder);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Each type makes a column and each item a row, its cells separated by tabs. The columns are
    // turned round only after the filling, so the tabs keep matching the creation order: 0, 1, 2
    // becomes 2, 1, 0 on screen while column 0 still holds the first cell.
    void fill(std::initializer_list<int> types, std::initializer_list<const char*> items)
    {
        for (int type : types) model.AddColumn(QString(), 500, 4, type);
        for (const char* item : items) model.AddRow(QString::fromUtf8(item));
        if (GetParam()) {
            std::vector<int> reversed(model.colOrder().rbegin(), model.colOrder().rend());
            ASSERT_TRUE(model.setColOrder(reversed));
        }
    }

    ModelRecorder recorder;
    CellGridModel model;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ColumnOrders, GridSortTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reordered" : "CreationOrder"; });

TEST_P(GridSortTest, EmptyGridDoesNothing)
{
    model.AddColumn();
    model.Sort(0);
    EXPECT_EQ(recorder.count(QStringLiteral("SortComplete")), 0);
}

TEST_P(GridSortTest, NoColumnDoesNothing)
{
    fill({0}, {"b", "a"});
    // The first call has no sort column to go on with, and the second names a column beyond the
    // single one. Neither may move a row or report a completed sort.
    model.Sort();
    model.Sort(5);
    EXPECT_EQ(columnTexts(model, 0), texts({"b", "a"}));
    EXPECT_EQ(recorder.count(QStringLiteral("SortComplete")), 0);
}

TEST_P(GridSortTest, HeaderClicksCycleAscendingDescendingStored)
{
    fill({0, 0}, {"b\t1", "c\t2", "a\t3"});
    // What the header does: reset a newly chosen column, then sort it.
    model.setColSortType(1, SortNone);
    model.Sort(1);
    EXPECT_EQ(columnTexts(model, 1), texts({"1", "2", "3"}));
    model.setColSortType(0, SortNone);
    model.Sort(0);
    EXPECT_EQ(columnTexts(model, 0), texts({"a", "b", "c"}));
    // Without arguments the sort goes on with the current column: ascending turns to descending,
    // and the next call drops the sort column altogether.
    model.Sort();
    EXPECT_EQ(columnTexts(model, 0), texts({"c", "b", "a"}));
    EXPECT_EQ(model.SortCol1(), 0);
    model.Sort();
    // The order in which the rows were added, not the order by column 1 that was on screen before
    // column 0 was sorted.
    EXPECT_EQ(columnTexts(model, 0), texts({"b", "c", "a"}));
    EXPECT_EQ(model.SortCol1(), -1);
    EXPECT_EQ(model.rowOrder(), (std::vector<int>{0, 1, 2}));
    // One for column 1 and three for column 0: going back to the stored order reports its
    // completion too.
    EXPECT_EQ(recorder.count(QStringLiteral("SortComplete")), 4);
}

TEST_P(GridSortTest, DescendingKeepsRecordsInPlace)
{
    fill({ColTypeNumber}, {"1", "2", "3"});
    model.Sort(0, SortDescending);
    EXPECT_EQ(model.rowOrder(), (std::vector<int>{2, 1, 0}));
    // Display row 0 now leads to record 2, so the view reads 3 although the record has not moved.
    EXPECT_EQ(model.cellTextView(0, 0), QStringLiteral("3"));
}

TEST_P(GridSortTest, SecondColumnEqualToTheFirstIsDropped)
{
    fill({0, 0, 0}, {"x\ty\tb", "x\ty\ta"});
    // The second request goes together with its direction, so column 2 stays ascending.
    model.Sort(2, SortAscending, 2, SortDescending);
    EXPECT_EQ(model.SortCol2(), -1);
    EXPECT_EQ(columnTexts(model, 2), texts({"a", "b"}));
    EXPECT_EQ(model.ColSortType(2), SortAscending);
}

TEST_P(GridSortTest, SecondaryColumnSortsRunsOfEqualPrimaryTexts)
{
    // Three tabs leave columns 1 and 2 empty and put the number into column 3.
    fill({0, 0, 0, ColTypeNumber},
         {"b\t\t\t1", "a\t\t\t5", "b\t\t\t3", "c\t\t\t9", "a\t\t\t2", "c\t\t\t8"});
    // Column 3 only orders rows inside a run of equal texts in column 0: the a rows give 5, 2 and
    // the b rows 3, 1, so the numbers as a whole are not in order.
    model.Sort(0, SortAscending, 3, SortDescending);
    EXPECT_EQ(columnTexts(model, 0), texts({"a", "a", "b", "b", "c", "c"}));
    EXPECT_EQ(columnTexts(model, 3), texts({"5", "2", "3", "1", "9", "8"}));
    // With -1 for its direction the second column, descending until now, comes out ascending,
    // which turns each run: the a rows give 2, 5.
    model.Sort(0, SortAscending, 3, -1);
    EXPECT_EQ(columnTexts(model, 3), texts({"2", "5", "1", "3", "8", "9"}));
    EXPECT_EQ(model.ColSortType(3), SortAscending);
}

TEST_P(GridSortTest, SecondaryRunsAreExactTexts)
{
    // "A" and "a" sort together but form separate runs; a single first row stays first.
    fill({0, ColTypeNumber}, {"0\t5", "a\t2", "a\t1"});
    // The row with 0 is a run of one and keeps its 5 in front; the two a rows go from 2, 1 to 1,
    // 2.
    model.Sort(0, SortAscending, 1, SortAscending);
    EXPECT_EQ(columnTexts(model, 1), texts({"5", "1", "2"}));
}

TEST_P(GridSortTest, TextIgnoresCaseAndNumbersReadTheirValue)
{
    fill({0, ColTypeNumber}, {"banana\t10", "Apple\t9", "cherry\t&H10", "apricot\t-1"});
    model.Sort(0, SortAscending);
    EXPECT_EQ(columnTexts(model, 0), texts({"Apple", "apricot", "banana", "cherry"}));
    model.Sort(1, SortAscending);
    // &H10 is hexadecimal for 16 and so comes after 10. Compared as texts, 10 would come before 9.
    EXPECT_EQ(columnTexts(model, 1), texts({"-1", "9", "10", "&H10"}));
}

TEST_P(GridSortTest, DatesSortAfterNonDatesAscendingAndBeforeThemDescending)
{
    fill({ColTypeDate}, {"2024-03-05", "word", "1/2/2020", ""});
    model.Sort(0, SortAscending);
    const QStringList up = columnTexts(model, 0);
    EXPECT_EQ(up.mid(2), texts({"1/2/2020", "2024-03-05"}));
    // The word and the empty cell fill the first two places, but which of them leads is left open.
    EXPECT_TRUE(up.mid(0, 2).contains(QStringLiteral("word")) && up.mid(0, 2).contains(QString()));
    model.Sort(0, SortDescending);
    const QStringList down = columnTexts(model, 0);
    EXPECT_EQ(down.mid(0, 2), texts({"2024-03-05", "1/2/2020"}));
}

TEST_P(GridSortTest, BooleanAscendingPutsCheckedRowsFirst)
{
    fill({ColTypeBoolean, 0}, {"0\ta", "1\tb", "0\tc", "True\td"});
    model.Sort(0, SortAscending);
    const QStringList names = columnTexts(model, 1);
    // Both 1 and True count as checked. The order among equal rows is not tested here, only which
    // half they land in.
    EXPECT_TRUE(names.mid(0, 2).contains(QStringLiteral("b")) && names.mid(0, 2).contains(QStringLiteral("d")));
    model.Sort(0, SortDescending);
    EXPECT_TRUE(columnTexts(model, 1).mid(2).contains(QStringLiteral("d")));
}

TEST_P(GridSortTest, CurrentRowStaysCurrent)
{
    fill({0}, {"c", "a", "b"});
    model.setRow(0);
    model.Sort(0, SortAscending);
    // Row 0 was the record with c, which the sort moves to place 2. The current row and the
    // selection follow the record and do not stay at the place; row -1 in CellText reads the
    // current row.
    EXPECT_EQ(model.Row(), 2);
    EXPECT_EQ(model.CellText(-1, 0), QStringLiteral("c"));
    EXPECT_TRUE(model.RowSelected(2));
    EXPECT_EQ(model.SelectedCount(), 1);
}

TEST_P(GridSortTest, WithoutCurrentRowTheFirstStoredRowBecomesCurrent)
{
    fill({0}, {"c", "a", "b"});
    model.Sort(0, SortAscending);
    // No row was made current beforehand. The sort picks record 0, the c, and not the row that
    // ends up on top.
    EXPECT_EQ(model.CellText(-1, 0), QStringLiteral("c"));
    EXPECT_EQ(model.Row(), 2);
}

TEST_P(GridSortTest, HiddenRowsTakePart)
{
    fill({0}, {"c", "a", "b"});
    // Row 1 is the a at this moment. The hidden state travels with it to place 0, so the first
    // visible row afterwards is row 1, the b.
    model.setRowVisible(1, false);
    model.Sort(0, SortAscending);
    EXPECT_EQ(columnTexts(model, 0), texts({"a", "b", "c"}));
    EXPECT_FALSE(model.RowVisible(0));
    EXPECT_EQ(model.visibleRowAt(0), 1);
}

TEST_P(GridSortTest, CustomSortAsksTheContainerWithTheRealDirection)
{
    fill({ColTypeCustom}, {"3", "1", "2", "5", "4"});
    bool sawAscending = false, sawDescending = false;
    // Setting swap puts the item before the pivot. The handler has to answer for the direction it
    // is given, because the sort does not turn the answer round: descending needs the opposite
    // comparison.
    recorder.onCustomSort = [&](bool& ascending, int& col, QString& item, QString& pivot, bool& swap) {
        EXPECT_EQ(col, 0);
        (ascending ? sawAscending : sawDescending) = true;
        swap = ascending ? item.toInt() < pivot.toInt() : item.toInt() > pivot.toInt();
    };
    model.Sort(0, SortAscending);
    EXPECT_EQ(columnTexts(model, 0), texts({"1", "2", "3", "4", "5"}));
    model.Sort(0, SortDescending);
    EXPECT_EQ(columnTexts(model, 0), texts({"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(sawAscending);
    EXPECT_TRUE(sawDescending);
}

TEST_P(GridSortTest, CustomSortWithoutHandlerMovesNothing)
{
    fill({ColTypeCustom}, {"b", "a", "c", "e", "d"});
    model.Sort(0, SortAscending);
    EXPECT_EQ(columnTexts(model, 0), texts({"b", "a", "c", "e", "d"}));
    // With nobody to set swap, no row goes before another, so a descending sort does not reverse
    // the rows either. Both sorts still report their completion.
    model.Sort(0, SortDescending);
    EXPECT_EQ(columnTexts(model, 0), texts({"b", "a", "c", "e", "d"}));
    EXPECT_EQ(recorder.count(QStringLiteral("SortComplete")), 2);
}

TEST_P(GridSortTest, CustomSortKeepsTheOrderOfRowsTheContainerCallsEqual)
{
    fill({ColTypeCustom, 0}, {"2	a", "1	b", "2	c", "1	d", "2	e"});
    recorder.onCustomSort = [](bool&, int&, QString& item, QString& pivot, bool& swap) {
        // For two equal numbers the strict comparison leaves swap unset whichever of them is the
        // pivot. The sort must take that as equal and keep the stored order: b, d for the ones,
        // then a, c, e for the twos.
        swap = item.toInt() < pivot.toInt();
    };
    model.Sort(0, SortAscending);
    EXPECT_EQ(columnTexts(model, 1), texts({"b", "d", "a", "c", "e"}));
}

TEST_P(GridSortTest, TwoDigitYearsReadInTheDesktopsWindow)
{
    // en_US writes short dates M/d/yy: 00-29 are 20xx, 30-99 19xx.
    fill({ColTypeDate}, {"3/5/24", "6/1/1990", "1/1/30", "12/31/29", "7/4/2010"});
    model.Sort(0, SortAscending);
    // 1/1/30 reads as 1930 and leads, 12/31/29 reads as 2029 and ends the list. Years written with
    // four digits are taken as they stand.
    EXPECT_EQ(columnTexts(model, 0), texts({"1/1/30", "6/1/1990", "7/4/2010", "3/5/24", "12/31/29"}));
}

TEST(GridSortLarge, FewDistinctValuesSortQuickly)
{
    CellGridModel model;
    model.AddColumn(QString(), 500, 4, ColTypeBoolean);
    // Every second row is checked, so the 100000 checked ones must fill rows 0 to 99999. Two
    // distinct values make huge groups of equal keys, on which a quicksort with a poor split takes
    // quadratic time.
    for (int i = 0; i < 200000; ++i) model.AddRow(i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
    model.Sort(0, SortAscending);
    EXPECT_TRUE(model.CellChecked(0, 0));
    EXPECT_TRUE(model.CellChecked(99999, 0));
    EXPECT_FALSE(model.CellChecked(100000, 0));
}

// Text sorts ignore case in every locale and at every size: a short run
// compares its texts directly, a longer one through collation keys, the
// longest on worker threads. Each case sorts on a thread of its own, as the
// first sort of a program does.
TEST(GridSortText, IgnoresCaseInEveryLocaleAndSize)
{
    // By plain character codes B comes before a, so these locales show whether the case is really
    // ignored or merely left to the locale.
    const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("C.UTF-8")),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& locale : locales) {
        for (const int rows : {40, 200, 70000}) {
            QLocale::setDefault(locale);
            // The thread is joined before the loop goes on, so the next change of the default
            // locale cannot overlap a running sort.
            std::thread([&] {
                // The row count is the seed, which makes each run sort the same texts.
                QRandomGenerator random(rows);
                CellGridModel model;
                model.AddColumn();
                for (int i = 0; i < rows; ++i) {
                    // A letter from a to e in either case, then a number from 1000 to 1999. The
                    // equal lengths keep the digits comparable as text.
                    const QChar letter(char16_t((random.bounded(2) ? u'a' : u'A') + random.bounded(5)));
                    model.AddRow(letter + QString::number(random.bounded(1000) + 1000));
                }
                model.Sort(0, SortAscending);
                // Counting the neighbours that are out of order gives one failure with a number
                // instead of up to 69999 of them.
                int wrong = 0;
                for (int r = 1; r < rows; ++r)
                    wrong += model.cellTextView(r - 1, 0).toString().toLower() > model.cellTextView(r, 0).toString().toLower();
                EXPECT_EQ(wrong, 0) << locale.name().toStdString() << " " << rows << " rows";
            }).join();
        }
    }
    QLocale::setDefault(QLocale::system());
}
