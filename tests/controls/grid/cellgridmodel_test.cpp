/*
 * Exercises CellGridModel on its own, with a ModelRecorder in the place of the widget. Rows are
 * addressed by display position and translated through rowOrder to stored records, while columns
 * have a fixed index and a separate position in colOrder; many tests reorder one or the other to
 * catch a mix-up. Others follow the data derived from cells: shared format entries with reference
 * counts, running totals, and selected, checked and visible counts. The last test applies random
 * operations and recomputes much of that data from scratch after each step.
 */
#include "controls/grid/cellgridmodel.h"

#include "cellgridmodel_recorder.h"
#include "controls/grid/rval.h"
#include "platform/runtimeerror.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using vantrel::controls::grid::testing::columnTexts;
using vantrel::controls::grid::testing::ModelRecorder;
using vantrel::platform::RuntimeError;

namespace {

class CellGridModelTest : public ::testing::Test {
protected:
    void SetUp() override { model.setListener(&recorder); }

    // Columns of the given types, then one row per item.
    void fill(std::initializer_list<int> types, std::initializer_list<const char*> items)
    {
        // Columns come first because AddRow splits its text at tabs over the columns that exist at
        // that moment.
        for (int type : types) model.AddColumn(QString(), 500, 4, type);
        for (const char* item : items) model.AddRow(QString::fromUtf8(item));
    }

    // Entry i is the record shown at display row i.
    std::vector<int> order() const { return model.rowOrder(); }

    // Declared before the model and therefore destroyed after it, so the listener pointer outlives
    // its user.
    ModelRecorder recorder;
    CellGridModel model;
};

} // namespace

// ---- Columns ------------------------------------------------------------------------

TEST_F(CellGridModelTest, AddColumnDefaults)
{
    EXPECT_EQ(model.Cols(), 0);
    EXPECT_EQ(model.AddColumn(), 0);
    EXPECT_EQ(model.Cols(), 1);
    EXPECT_DOUBLE_EQ(model.ColWidth(0), 501);
    EXPECT_EQ(model.ColAlignment(0), 4);
    EXPECT_EQ(model.ColImageAlignment(0), 4);
    EXPECT_EQ(model.ColType(0), ColTypeText);
    EXPECT_TRUE(model.ColVisible(0));
    EXPECT_FALSE(model.ColLocked(0));
}

TEST_F(CellGridModelTest, InputFilterDefaultsByType)
{
    model.AddColumn(QString(), 500, 4, ColTypeNumber);
    model.AddColumn(QString(), 500, 4, ColTypeDate);
    // A filter passed by the caller replaces the default of the number type; a text column gets
    // none.
    model.AddColumn(QString(), 500, 4, ColTypeNumber, QString(), QStringLiteral("0123"));
    model.AddColumn(QString(), 500, 4, ColTypeText);
    EXPECT_EQ(model.ColInputFilter(0), QStringLiteral("1234567890.-,"));
    EXPECT_EQ(model.ColInputFilter(1), QStringLiteral("1234567890./-"));
    EXPECT_EQ(model.ColInputFilter(2), QStringLiteral("0123"));
    EXPECT_EQ(model.ColInputFilter(3), QString());
}

TEST_F(CellGridModelTest, AddColumnAtAnIndexShiftsTheOrder)
{
    struct Case { int index; int result; std::vector<int> order; };
    // The new column gets index 3 in each case. Index 1 places it second, giving {0, 3, 1, 2}, and
    // the result is that position, not the column index. Both 0 and -1 append, so 0 does not mean
    // the front.
    const Case cases[] = {
        {1, 1, {0, 3, 1, 2}},
        {3, 3, {0, 1, 2, 3}},
        {0, 3, {0, 1, 2, 3}},
        {-1, 3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        CellGridModel grid;
        for (int i = 0; i < 3; ++i) grid.AddColumn();
        EXPECT_EQ(grid.AddColumn(QString(), 500, 4, 0, QString(), QString(), 4, false, c.index), c.result) << c.index;
        EXPECT_EQ(grid.colOrder(), c.order) << c.index;
    }
}

TEST_F(CellGridModelTest, AddColumnOnRowsGivesEveryRowADefaultCell)
{
    model.setCellDefaults(0xFFFFFF, 0, QStringLiteral("Sans"));
    fill({ColTypeNumber}, {"1", "2"});
    // Existing rows take the column's alignment but not its word wrap; a row added afterwards
    // takes both.
    model.AddColumn(QString(), 500, 2, ColTypeNumber, QString(), QString(), 4, /*WordWrap*/ true);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(model.CellText(r, 1), QString());
        EXPECT_EQ(model.CellBackColor(r, 1), 0xFFFFFFu);
        EXPECT_EQ(model.CellFontName(r, 1), QStringLiteral("Sans"));
        EXPECT_EQ(model.CellAlignment(r, 1), 2);
        EXPECT_FALSE(model.CellWordWrap(r, 1));
    }
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 0);
    model.AddRow(QStringLiteral("3\t4"));
    EXPECT_TRUE(model.CellWordWrap(2, 1));
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 4);
    // Three rows of two columns make six cells on one entry, although column 1 differs in
    // alignment and word wrap. Those two are therefore kept outside the shared format.
    EXPECT_EQ(model.formatEntry(model.FormatIndex(0, 0)).RefCount, 6);
}

TEST_F(CellGridModelTest, ColumnPropertiesCheckTheIndex)
{
    model.AddColumn();
    EXPECT_THROW(model.ColHeading(1), RuntimeError);
    EXPECT_THROW(model.setColWidth(-1, 10), RuntimeError);
    // Unlike the other column calls here, ColLocked answers for a bad index instead of throwing,
    // and the answer is "locked".
    EXPECT_TRUE(model.ColLocked(-1));
    // Blocking moves for the whole grid makes a column read as locked although it was not locked
    // itself.
    model.setColMoveBlocked(true);
    EXPECT_TRUE(model.ColLocked(0));
}

TEST_F(CellGridModelTest, ColWidthConvertsTheScaleUnits)
{
    model.AddColumn();
    // In the default unit 1500 / 15 = 100 pixels. Under unit 3 the number already counts pixels
    // and its fraction is cut, so 42.5 gives 42.
    model.setColWidth(0, 1500);
    EXPECT_EQ(model.ColWidthPx(0), 100);
    model.setScaleUnits(3);
    model.setColWidth(0, 42.5);
    EXPECT_EQ(model.ColWidthPx(0), 42);
    EXPECT_EQ(CellGridModel::ScaleToPixels(1, 5), 96);
}

TEST_F(CellGridModelTest, SetColOrderTakesOnlyPermutations)
{
    fill({0, 0, 0}, {});
    // The three refusals are a repeated column, a missing one and an index outside the three that
    // exist.
    EXPECT_FALSE(model.setColOrder({0, 0, 1}));
    EXPECT_FALSE(model.setColOrder({0, 1}));
    EXPECT_FALSE(model.setColOrder({0, 1, 3}));
    EXPECT_TRUE(model.setColOrder({2, 0, 1}));
    EXPECT_EQ(model.ColPosition(1), 2);
    // Both arguments are positions: the column at position 0 of {2, 0, 1} is column 2, and moving
    // it to position 2 gives {0, 1, 2}.
    model.MoveColumn(0, 2);
    EXPECT_EQ(model.colOrder(), (std::vector<int>{0, 1, 2}));
}

// ---- Rows ------------------------------------------------------------------------------

TEST_F(CellGridModelTest, AddItemWithoutArgumentsAppendsAnEmptyRow)
{
    fill({0, 0, 0, 0}, {"x"});
    EXPECT_EQ(model.AddItem(), 1);
    EXPECT_TRUE(model.RowVisible(1));
    EXPECT_FALSE(model.RowChecked(1));
    EXPECT_FALSE(model.RowLocked(1));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(model.CellText(1, c), QString());
    // One notice for the row from fill and one for AddItem.
    EXPECT_EQ(recorder.count(QStringLiteral("RowCountChanged")), 2);
}

TEST_F(CellGridModelTest, AddRowAtTheTopShiftsTheOrderAndDropsExtraTexts)
{
    fill({0, 0}, {"r0", "r1"});
    // The new row is stored as record 2 and shown first, so the order becomes {2, 0, 1}. With two
    // columns the third text, "c", has no place to go.
    EXPECT_EQ(model.AddRow(QStringLiteral("a\tb\tc"), 0), 0);
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("a"));
    EXPECT_EQ(model.CellText(0, 1), QStringLiteral("b"));
}

TEST_F(CellGridModelTest, AddRowChecksTheCellOfABooleanColumn)
{
    fill({ColTypeBoolean}, {"0", "0"});
    // The insertion moves the old row 1 to row 2. Check marks must travel with their row, so row 1
    // alone reads as checked.
    model.AddRow(QStringLiteral("1"), 1);
    EXPECT_FALSE(model.CellChecked(0, 0));
    EXPECT_TRUE(model.CellChecked(1, 0));
    EXPECT_FALSE(model.CellChecked(2, 0));
}

TEST_F(CellGridModelTest, AddRowWithoutColumnsCreatesOne)
{
    model.AddRow(QStringLiteral("alone"));
    EXPECT_EQ(model.Cols(), 1);
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("alone"));
}

TEST_F(CellGridModelTest, ARemovedRowLeavesNoFlagsBehind)
{
    fill({0}, {"a"});
    // Row 1 gets its flags set and is then removed. Row "c" takes the same index and must start
    // clean, and the checked count must drop with the removed row.
    model.AddRow(QStringLiteral("b"), -1, true, true, true);
    model.setRowSelected(1, true);
    model.RemoveRow(1);
    model.AddRow(QStringLiteral("c"));
    EXPECT_FALSE(model.RowChecked(1));
    EXPECT_FALSE(model.RowSelected(1));
    EXPECT_FALSE(model.RowLocked(1));
    EXPECT_FALSE(model.RowAdded(1));
    EXPECT_EQ(model.CheckedCount(), 0);
    EXPECT_EQ(model.SelectedCount(), 1);  // with single selection the selection moved to row 0
    EXPECT_TRUE(model.RowSelected(0));
}

TEST_F(CellGridModelTest, RemoveRowCompactsTheRecordsAndTheOrder)
{
    fill({0}, {"s0", "s1"});
    model.AddRow(QStringLiteral("s2"), 0);
    ASSERT_EQ(order(), (std::vector<int>{2, 0, 1}));
    // Display row 0 is record 2 here. Taking the argument as a record number would delete "s0"
    // instead.
    model.RemoveRow(0);
    EXPECT_EQ(order(), (std::vector<int>{0, 1}));
    EXPECT_EQ(columnTexts(model, 0), (QStringList{QStringLiteral("s0"), QStringLiteral("s1")}));
}

TEST_F(CellGridModelTest, RemoveRowLowersTheTotalsAlsoWithReorderedColumns)
{
    fill({ColTypeNumber, ColTypeNumber}, {"1\t10", "2\t20"});
    // Totals are kept by column index whatever the display order. Subtracting by position would
    // take 20 from column 0, whereas the right results are 3 - 2 = 1 and 30 - 20 = 10.
    ASSERT_TRUE(model.setColOrder({1, 0}));
    model.RemoveRow(1);
    EXPECT_DOUBLE_EQ(model.TotalsCol(0), 1);
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 10);
}

TEST_F(CellGridModelTest, RemovingTheOnlyRowEmptiesTheGridAndKeepsRedraw)
{
    fill({0}, {"only"});
    // Removing the last remaining row reports the grid as cleared but, unlike Clear, does not
    // switch redraw off.
    model.RemoveItem(0);
    EXPECT_EQ(model.ItemCount(), 0);
    EXPECT_EQ(model.Row(), -1);
    EXPECT_EQ(recorder.count(QStringLiteral("cleared")), 1);
    EXPECT_EQ(recorder.count(QStringLiteral("cleared+redrawOff")), 0);
    model.RemoveItem(0);  // nothing left: nothing happens
    // Fill and the first removal account for the two notices; removing from an empty grid adds
    // none.
    EXPECT_EQ(recorder.count(QStringLiteral("RowCountChanged")), 2);
}

TEST_F(CellGridModelTest, RemovingARowAboveTheCurrentLastRowKeepsAValidCurrentRow)
{
    fill({0}, {"a", "b", "c"});
    model.setRow(2);
    // Row 2 was current and the last index is now 1, so the current row has to move down with it
    // or it would point past the end.
    model.RemoveRow(0);
    EXPECT_LE(model.Row(), model.LastRow());
    // A row of -1 stands for the current row.
    EXPECT_EQ(model.CellText(-1, 0), QStringLiteral("c"));
}

TEST_F(CellGridModelTest, DeleteSelectedRemovesEverySelectedRow)
{
    fill({0}, {"r0", "r1", "r2", "r3", "r4"});
    model.setMultiSelect(1);
    // Once row 0 is gone, "r2" and "r3" sit at 1 and 2. A deletion that kept using the old indices
    // would hit the wrong rows.
    for (int r : {0, 2, 3}) model.setRowSelected(r, true);
    model.DeleteSelected();
    EXPECT_EQ(columnTexts(model, 0), (QStringList{QStringLiteral("r1"), QStringLiteral("r4")}));
    // After the deletion the first remaining row becomes current and is the one selected row.
    EXPECT_EQ(model.Row(), 0);
    EXPECT_EQ(model.SelectedCount(), 1);
}

TEST_F(CellGridModelTest, DeleteSelectedWithSingleSelectionRemovesTheCurrentRow)
{
    fill({ColTypeNumber}, {"1", "2", "3"});
    model.setRow(1);
    model.DeleteSelected();
    EXPECT_EQ(columnTexts(model, 0), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_DOUBLE_EQ(model.TotalsCol(0), 4);
}

TEST_F(CellGridModelTest, ClearKeepsColumnsAndClearAllRemovesThem)
{
    fill({ColTypeNumber}, {"5"});
    // The write sets the changed mark, which gives Clear something to reset.
    model.setCellText(0, 0, QStringLiteral("6"));
    ASSERT_TRUE(model.CellsChanged());
    model.Clear();
    EXPECT_EQ(model.ItemCount(), 0);
    EXPECT_EQ(model.Cols(), 1);
    EXPECT_FALSE(model.CellsChanged());
    EXPECT_DOUBLE_EQ(model.TotalsCol(0), 0);
    EXPECT_EQ(recorder.count(QStringLiteral("cleared+redrawOff")), 1);
    model.ClearAll();
    EXPECT_EQ(model.Cols(), 0);
}

// ---- Current cell and selection ----------------------------------------------------

TEST_F(CellGridModelTest, SettingRowSkipsHiddenRowsButTakesLockedOnes)
{
    fill({0}, {"a", "b", "c", "d"});
    model.setRowVisible(3, false);
    // A hidden row is refused outright: the current row stays at -1 and does not go to a
    // neighbour.
    model.setRow(3);
    EXPECT_EQ(model.Row(), -1);
    model.setRowVisible(3, true);
    model.setRowLocked(3, true);
    model.setRow(3);
    EXPECT_EQ(model.Row(), 3);
    EXPECT_TRUE(model.RowSelected(3));
}

TEST_F(CellGridModelTest, RowColSetTakesAColumnIndex)
{
    fill({0, 0, 0}, {"a", "b", "c"});
    model.setRow(2);
    // Choosing a row leaves the current column unset.
    EXPECT_EQ(model.Col(), -1);
    ASSERT_TRUE(model.setColOrder({2, 1, 0}));
    // Col reports the column index and CurCol its position. In the order {2, 1, 0} column 0 stands
    // at position 2.
    model.RowColSet(2, 0);
    EXPECT_EQ(model.Col(), 0);
    EXPECT_EQ(model.CurCol(), 2);
    model.RowColSet(1, 7);  // no such column: nothing changes
    EXPECT_EQ(model.Row(), 2);
}

TEST_F(CellGridModelTest, SelectingARowMovesTheSelection)
{
    fill({0}, {"a", "b", "c"});
    model.setRow(0);
    model.setRow(2);
    EXPECT_FALSE(model.RowSelected(0));
    EXPECT_TRUE(model.RowSelected(2));
    EXPECT_EQ(model.SelectedCount(), 1);
    model.RowUnSelect();
    EXPECT_EQ(model.SelectedCount(), 0);
}

TEST_F(CellGridModelTest, RowsSelectWalksEitherWayAndWritesBackTheBounds)
{
    fill({0}, {"a", "b", "c", "d", "e"});
    int from = 3, to = 1;
    // The bounds may come in either order; 3 down to 1 selects three rows. The result tells
    // whether a row changed, so repeating the call returns false.
    EXPECT_TRUE(model.RowsSelect(true, from, to));
    EXPECT_EQ(model.SelectedCount(), 3);
    EXPECT_TRUE(model.RowSelected(1) && model.RowSelected(2) && model.RowSelected(3));
    EXPECT_FALSE(model.RowsSelect(true, from, to));
    // Bounds of -1 mean the whole grid and are written back as 0 and 4, which is why they are
    // passed as variables.
    from = -1;
    to = -1;
    EXPECT_TRUE(model.RowsSelect(false, from, to));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 4);
    EXPECT_EQ(model.SelectedCount(), 0);
}

TEST_F(CellGridModelTest, CountsIncludeHiddenRows)
{
    fill({0}, {"a", "b", "c"});
    model.setRowChecked(0, true);
    model.setRowSelected(1, true);
    model.setRowVisible(0, false);
    model.setRowVisible(1, false);
    // The counts follow the flags alone; hiding a row neither unchecks nor unselects it.
    EXPECT_EQ(model.CheckedCount(), 1);
    EXPECT_EQ(model.SelectedCount(), 1);
}

TEST_F(CellGridModelTest, HidingARowTwiceRecomputesTheScrollRangesOnce)
{
    fill({0}, {"a", "b", "c"});
    model.setRowVisible(2, false);
    model.setRowVisible(2, false);
    // The second call changes nothing and must not ask again. Since the recorder was attached
    // before fill, the 1 also shows that adding rows asks for no update.
    EXPECT_EQ(recorder.scrollRangeUpdates, 1);
    EXPECT_EQ(model.visibleRowCount(), 2);
}

TEST_F(CellGridModelTest, RowPropertiesResolveTheirRow)
{
    // With no rows, these getters answer with a fixed value instead of throwing.
    EXPECT_FALSE(model.RowSelected(0));
    EXPECT_TRUE(model.RowLocked(0));
    fill({0}, {"a", "b"});
    // A row past the end is taken as the last one, so 9 reaches row 1.
    model.setRowTag(9, QStringLiteral("last"));
    EXPECT_EQ(model.RowTag(1), QStringLiteral("last"));
    model.setRowData(-1, 7);  // no current row: row 0
    EXPECT_EQ(model.RowData(0), 7);
    model.setRowHeight(0, 20.5);
    // Heights are cut to whole pixels' worth here: 20.5 is kept as 20.
    EXPECT_DOUBLE_EQ(model.RowHeight(0), 20);
    // RowAdded and RowChanged are strict: neither a row past the end nor -1 is redirected to a
    // valid one.
    EXPECT_THROW(model.RowAdded(2), RuntimeError);
    EXPECT_THROW(model.RowChanged(-1), RuntimeError);
    model.setRowMoveBlocked(true);
    EXPECT_TRUE(model.RowLocked(1));
}

TEST_F(CellGridModelTest, RowBackColorColoursTheDisplayedRow)
{
    fill({0, 0}, {"b", "a", "c"});
    model.Sort(0, SortAscending);
    // After sorting, display row 1 is "b", which was added first. The colour must reach its cells
    // in both columns and leave display row 0 alone.
    model.setRowBackColor(1, 255);
    EXPECT_EQ(model.CellBackColor(1, 0), 255u);
    EXPECT_EQ(model.CellBackColor(1, 1), 255u);
    EXPECT_EQ(model.CellText(1, 0), QStringLiteral("b"));
    EXPECT_NE(model.CellBackColor(0, 0), 255u);
}

TEST(LongToIntTest, KeepsTheLowSixteenBits)
{
    // Values wrap as in a signed 16-bit integer: 65535 - 65536 = -1 and 70000 - 65536 = 4464. The
    // wrap has limits, since 100000 and -40000 throw.
    EXPECT_EQ(LongToInt(65535), -1);
    EXPECT_EQ(LongToInt(32767), 32767);
    EXPECT_EQ(LongToInt(32768), -32768);
    EXPECT_EQ(LongToInt(-5), -5);
    EXPECT_EQ(LongToInt(70000), 4464);
    EXPECT_THROW(LongToInt(100000), RuntimeError);
    EXPECT_THROW(LongToInt(-40000), RuntimeError);
}

// ---- Cells and formats -------------------------------------------------------------

TEST_F(CellGridModelTest, DefaultCellsShareOneFormat)
{
    model.setCellDefaults(0xFFFFFF, 0, QStringLiteral("Sans"));
    for (int c = 0; c < 3; ++c) model.AddColumn();
    for (int r = 0; r < 100; ++r) model.AddRow();
    const int index = model.FormatIndex(0, 0);
    // 100 rows of 3 columns, all cells pointing at one entry.
    EXPECT_EQ(model.formatEntry(index).RefCount, 300);
    EXPECT_EQ(model.FormatIndex(99, 2), index);
}

TEST_F(CellGridModelTest, FormatEntriesAreSharedFreedAndReused)
{
    model.setCellDefaults(0xFFFFFF, 0, QStringLiteral("Sans"));
    fill({0, 0}, {"a\tb", "c\td"});
    const int shared = model.FormatIndex(0, 0);
    // Changing one cell moves it to another entry, so the shared count falls from 4 to 3. The
    // second red cell finds that entry by its contents and raises its count to 2 instead of
    // creating another.
    model.setCellBackColor(0, 0, 255);
    const int red = model.FormatIndex(0, 0);
    EXPECT_NE(red, shared);
    EXPECT_EQ(model.formatEntry(shared).RefCount, 3);
    model.setCellBackColor(1, 1, 255);
    EXPECT_EQ(model.FormatIndex(1, 1), red);
    EXPECT_EQ(model.formatEntry(red).RefCount, 2);

    // Restoring the colour sends both cells back to the shared entry. The red one drops to a count
    // of 0 but keeps its slot, which the next new format fills, so the table stays at two entries.
    model.setCellBackColor(0, 0, 0xFFFFFF);
    model.setCellBackColor(1, 1, 0xFFFFFF);
    EXPECT_EQ(model.FormatIndex(0, 0), shared);
    EXPECT_EQ(model.formatEntry(shared).RefCount, 4);
    EXPECT_EQ(model.formatEntry(red).RefCount, 0);
    model.setCellForeColor(0, 1, 0x00FF00);
    EXPECT_EQ(model.FormatIndex(0, 1), red);  // the free entry is taken again
    EXPECT_EQ(model.CellForeColor(0, 1), 0x00FF00u);
    EXPECT_EQ(model.FormatCount(), 2);
}

TEST_F(CellGridModelTest, CellFormatReadsBackWithReorderedColumns)
{
    fill({0, 0, 0}, {"a\tb\tc"});
    ASSERT_TRUE(model.setColOrder({2, 0, 1}));
    // Column 1 stands at position 2 in this order, so a write or read that confused the two would
    // touch another column.
    model.setCellBackColor(0, 1, 0x123456);
    EXPECT_EQ(model.CellBackColor(0, 1), 0x123456u);
    EXPECT_NE(model.CellBackColor(0, 2), 0x123456u);
}

TEST_F(CellGridModelTest, CellWritesKeepTextsTotalsAndCheckBoxesInStep)
{
    const QLocale saved;
    // Number texts are parsed with the default locale, and "12.5" needs a decimal point. The
    // setting is process-wide and is put back at the end, which the EXPECT checks reach even after
    // a failure.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fill({ColTypeText, ColTypeNumber, ColTypeBoolean}, {"x\t1\t0"});

    // Steps run in sequence on one row and each lists the full expected state, so a column the
    // step did not write must still show its earlier value.
    struct Step {
        const char* what;
        std::function<void()> write;
        const char* text1;   // number column
        double total1;
        const char* text2;   // check-box column
        bool checked2;
        double total2;
    };
    // setCellText keeps "abc" as typed and counts it as 0, while setCellValue reduces "7.5kg" to
    // "7.5". In the check-box column the text "1" adds 1 to the total, but setCellChecked writes
    // "True" and a true value writes "-1" with the total left at 0.
    const Step steps[] = {
        {"text 12.5", [&] { model.setCellText(0, 1, QStringLiteral("12.5")); }, "12.5", 12.5, "0", false, 0},
        {"text abc", [&] { model.setCellText(0, 1, QStringLiteral("abc")); }, "abc", 0, "0", false, 0},
        {"value 7.5kg", [&] { model.setCellValue(0, 1, QStringLiteral("7.5kg")); }, "7.5", 7.5, "0", false, 0},
        {"check text 1", [&] { model.setCellText(0, 2, QStringLiteral("1")); }, "7.5", 7.5, "1", true, 1},
        {"check text empty", [&] { model.setCellText(0, 2, QString()); }, "7.5", 7.5, "", false, 0},
        {"CellChecked", [&] { model.setCellChecked(0, 2, true); }, "7.5", 7.5, "True", true, 0},
        {"value True", [&] { model.setCellValue(0, 2, true); }, "7.5", 7.5, "-1", true, 0},
        {"value 0", [&] { model.setCellValue(0, 2, 0); }, "7.5", 7.5, "0", false, 0},
    };
    for (const Step& step : steps) {
        step.write();
        EXPECT_EQ(model.CellText(0, 1), QString::fromUtf8(step.text1)) << step.what;
        EXPECT_DOUBLE_EQ(model.TotalsCol(1), step.total1) << step.what;
        EXPECT_EQ(model.CellText(0, 2), QString::fromUtf8(step.text2)) << step.what;
        EXPECT_EQ(model.CellChecked(0, 2), step.checked2) << step.what;
        EXPECT_DOUBLE_EQ(model.TotalsCol(2), step.total2) << step.what;
        EXPECT_EQ(model.CellText(0, 0), QStringLiteral("x")) << step.what;
    }
    QLocale::setDefault(saved);
}

TEST_F(CellGridModelTest, CellValueReadsByColumnType)
{
    // A number column understands the &H prefix, so &HFF is 255. In check-box columns an empty
    // text reads as false, and a text that is no truth value gives an invalid QVariant.
    fill({ColTypeNumber, ColTypeBoolean, ColTypeBoolean, ColTypeBoolean}, {"&HFF\tTrue\t\tmaybe"});
    EXPECT_DOUBLE_EQ(model.CellValue(0, 0).toDouble(), 255);
    EXPECT_EQ(model.CellValue(0, 1), QVariant(true));
    EXPECT_EQ(model.CellValue(0, 2), QVariant(false));
    EXPECT_FALSE(model.CellValue(0, 3).isValid());
}

TEST_F(CellGridModelTest, CellCheckedInATextColumnSetsOnlyTheBit)
{
    fill({0}, {"keep"});
    // In a check-box column the same call rewrites the text; here the text has to survive.
    model.setCellChecked(0, 0, true);
    EXPECT_TRUE(model.CellChecked(0, 0));
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("keep"));
}

TEST_F(CellGridModelTest, ProgressValueOnlyInProgressColumns)
{
    fill({ColTypeProgress, ColTypeText}, {"\t"});
    // Progress is held within 0 to 100, so 150 becomes 100 and -3 becomes 0. In a column of
    // another type the write is dropped.
    model.setCellProgressValue(0, 0, 150);
    model.setCellProgressValue(0, 1, 50);
    EXPECT_EQ(model.CellProgressValue(0, 0), 100);
    EXPECT_EQ(model.CellProgressValue(0, 1), 0);
    model.setCellProgressValue(0, 0, -3);
    EXPECT_EQ(model.CellProgressValue(0, 0), 0);
}

TEST_F(CellGridModelTest, CellFlagBitsAreIndependent)
{
    fill({0}, {"a"});
    model.setCellWordWrap(0, 0, true);
    EXPECT_FALSE(model.CellFontItalic(0, 0));
    EXPECT_TRUE(model.CellWordWrap(0, 0));
    model.setCellFontBold(0, 0, true);
    // Clearing one flag must leave its neighbours alone, so bold stays set.
    model.setCellWordWrap(0, 0, false);
    EXPECT_TRUE(model.CellFontBold(0, 0));
}

TEST_F(CellGridModelTest, AnyCellWriteMarksCellRowAndGrid)
{
    fill({0}, {"a", "b"});
    EXPECT_FALSE(model.CellsChanged());
    // Writing the text the cell already holds still counts as a change.
    model.setCellText(1, 0, QStringLiteral("b"));
    EXPECT_TRUE(model.CellChanged(1, 0));
    EXPECT_TRUE(model.RowChanged(1));
    EXPECT_FALSE(model.RowChanged(0));
    EXPECT_TRUE(model.CellsChanged());
    // Clearing the mark of a cell does not clear the one on its row.
    model.SetCellChanged(1, 0, false);
    EXPECT_FALSE(model.CellChanged(1, 0));
    EXPECT_TRUE(model.RowChanged(1));
}

TEST_F(CellGridModelTest, CellReferencesResolveOrDoNothing)
{
    EXPECT_EQ(model.CellText(), QString());
    model.setCellText(0, 0, QStringLiteral("ignored"));
    fill({0, 0}, {"a\tb", "c\td"});
    // A row past the end falls back to the last row, but a column past the end is not corrected
    // and reads as empty.
    EXPECT_EQ(model.CellText(9, 1), QStringLiteral("d"));
    EXPECT_EQ(model.CellText(0, 2), QString());
    model.setCellTag(0, 1, QStringLiteral("tag"));
    EXPECT_EQ(model.CellTag(0, 1), QStringLiteral("tag"));
    EXPECT_EQ(model.CellTag(1, 1), QString());
    model.CellPicture(QVariant(42), 1, 0);
    EXPECT_EQ(model.CellPictureGet(1, 0), QVariant(42));
    // An invalid QVariant takes the picture away again.
    model.CellPicture(QVariant(), 1, 0);
    EXPECT_FALSE(model.CellPictureGet(1, 0).isValid());
}

TEST_F(CellGridModelTest, FormatCellsAppliesOneAttributeToABlock)
{
    fill({0, 0, 0}, {"a\tb\tc", "d\te\tf"});
    model.setCellImage(0, 0, 3);
    // Called without arguments, it resets the cell's image from 3 to 0.
    model.FormatCells();
    EXPECT_EQ(model.CellImage(0, 0).toInt(), 0);
    // An end row of -1 reaches the last row, and so does the 9 further down; columns 2 to 2 limit
    // the block to one column.
    model.FormatCells(0, -1, 2, 2, FormatBackColor, QStringLiteral("&HFF"));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(model.CellBackColor(r, 2), 255u);
        EXPECT_NE(model.CellBackColor(r, 1), 255u);
    }
    model.FormatCells(0, 9, 0, 0, FormatBold, QStringLiteral("1"));
    EXPECT_TRUE(model.CellFontBold(1, 0));
    // A blank font name selects the default font instead of being stored.
    model.FormatCells(0, 0, 0, 0, FormatFontName, QStringLiteral("   "));
    EXPECT_EQ(model.CellFontName(0, 0), model.DefaultFontName());
}

TEST_F(CellGridModelTest, FormatCellsAlignmentUsesDisplayRowsAndChecksBounds)
{
    fill({0}, {"b", "a", "c"});
    model.Sort(0, SortAscending);
    // Display row 1 is "b" after the sort, and only its alignment changes from the 4 given by
    // fill.
    model.FormatCellsAlignment(1, 1, 0, 0, 2);
    EXPECT_EQ(model.CellAlignment(1, 0), 2);
    EXPECT_EQ(model.CellText(1, 0), QStringLiteral("b"));
    EXPECT_EQ(model.CellAlignment(0, 0), 4);
    // With three rows an end row of 3 throws here, whereas FormatCells cuts such a bound to the
    // last row.
    EXPECT_THROW(model.FormatCellsAlignment(0, 3), RuntimeError);
}

// ---- Totals line ---------------------------------------------------------------------

TEST_F(CellGridModelTest, TotalsLineTexts)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fill({ColTypeNumber, ColTypeText}, {"1\t5", "2\tabc", "3\t"});
    // The sum follows the edits: 1 + 2 + 3 = 6, then 1 + 10 + 3 = 14, then 4 once the 10 is
    // removed. The next edits leave 1, 2 and 3, whose average is 6 / 3 = 2.
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("6"));
    model.setCellText(1, 0, QStringLiteral("10"));
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("14"));
    model.RemoveRow(1);
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("4"));
    model.setCellText(1, 0, QStringLiteral("2"));
    model.AddRow(QStringLiteral("3"));
    model.setTotalsLineColAvg(0, true);
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("2"));
    model.setTotalsLineColAvg(0, false);
    model.setTotalsLineCaption(0, QStringLiteral("Sum"));
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("Sum 6"));
    model.setColFormat(0, QStringLiteral("0.00"));
    EXPECT_EQ(model.TotalsText(0), QStringLiteral("Sum 6.00"));
    // A text column shows no sum, just its caption if it has one, although its total is still
    // kept: "5" counts 5, "abc" and the empty text 0.
    EXPECT_EQ(model.TotalsText(1), QString());
    model.setTotalsLineCaption(1, QStringLiteral("Sum"));
    EXPECT_EQ(model.TotalsText(1), QStringLiteral("Sum"));
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 5);
    // For a column that does not exist, reading the total gives 0 and setting the caption does
    // nothing, but reading the caption throws.
    EXPECT_DOUBLE_EQ(model.TotalsCol(99), 0);
    model.setTotalsLineCaption(99, QStringLiteral("ignored"));
    EXPECT_THROW(model.TotalsLineCaption(99), RuntimeError);
    QLocale::setDefault(saved);
}

TEST_F(CellGridModelTest, FixRefResolvesReferences)
{
    int row = -1, col = -1;
    EXPECT_FALSE(model.FixRef(row, col));
    fill({0, 0, 0}, {"a", "b"});
    // FixRef rewrites its arguments. With no current cell, -1 and -1 become the first row and
    // column; on the empty grid above there was nothing to resolve to.
    EXPECT_TRUE(model.FixRef(row, col));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    ASSERT_TRUE(model.setColOrder({2, 0, 1}));
    model.setCurCol(0);
    row = 5;
    col = -1;
    // Row 5 is cut to the last row, 1. Column -1 means the current column, and position 0 of {2,
    // 0, 1} holds column 2, so the result is an index and not a position.
    EXPECT_TRUE(model.FixRef(row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    col = 3;
    EXPECT_FALSE(model.FixRef(row, col));
}

// Random edits, sorts, filters and removals keep the model's bookkeeping
// consistent: the order map, the format counts, the running totals and the counts.
TEST(CellGridModelInvariants, HoldUnderRandomOperations)
{
    // A fixed seed repeats the same sequence in a given build, so a failing step number can be
    // reached again.
    QRandomGenerator random(2024);
    CellGridModel model;
    model.setMultiSelect(1);
    model.AddColumn(QString(), 500, 4, ColTypeNumber);
    model.AddColumn(QString(), 500, 4, ColTypeBoolean);
    model.AddColumn();
    // Yields -5 to 14, so negative numbers and zero occur as well.
    const auto number = [&] { return QString::number(int(random.bounded(20)) - 5); };
    for (int step = 0; step < 2000; ++step) {
        const int rows = model.ItemCount();
        // On an empty grid r is 0, so the operations are also tried with no row to act on.
        const int r = rows > 0 ? int(random.bounded(rows)) : 0;
        switch (random.bounded(13)) {
        case 0: case 1: case 2:
            // The insert index runs from -1 to the row count, which covers appending, the top and
            // the place after the last row. Three of the 13 cases add a row against one that
            // removes a single row, so the grid tends to grow.
            model.AddRow(number() + QLatin1Char('\t') + number() + QStringLiteral("\tt") + number(),
                         int(random.bounded(rows + 2)) - 1, random.bounded(2) == 0);
            break;
        case 3: model.RemoveRow(r); break;
        case 4: model.setCellText(r, int(random.bounded(3)), number()); break;
        case 5: model.setCellValue(r, int(random.bounded(3)), number()); break;
        case 6: model.setCellChecked(r, 1, random.bounded(2) == 0); break;
        case 7: model.setCellBackColor(r, int(random.bounded(3)), random.bounded(3)); break;
        case 8: model.setRowSelected(r, true); break;
        case 9: model.Sort(int(random.bounded(3)), 1 + int(random.bounded(2)), int(random.bounded(3)), -1); break;
        case 10: model.FilterOn(QStringLiteral("1"), 0, SearchContains); break;
        case 11:
            // Deleting the selection is drawn once in 20 here, since rows selected over many steps
            // would go together.
            if (random.bounded(20) == 0) model.DeleteSelected();
            else model.FilterOff();
            break;
        case 12:
            // Inserting at position 1 makes positions and column indices differ from then on. The
            // check-box column keeps index 1, on which case 6 and the checks below rely.
            if (model.Cols() < 5 && random.bounded(50) == 0)
                model.AddColumn(QString(), 500, 4, ColTypeNumber, QString(), QString(), 4, false, 1);
            break;
        }

        ASSERT_EQ(int(model.rowOrder().size()), model.ItemCount());
        std::vector<int> sorted = model.rowOrder();
        // Sorted, the order must read 0, 1, 2 and so on; a duplicate or a gap shows up at the
        // first index that differs.
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < int(sorted.size()); ++i) ASSERT_EQ(sorted[std::size_t(i)], i) << "step " << step;

        int references = 0;
        for (int f = 0; f < model.FormatCount(); ++f) references += model.formatEntry(f).RefCount;
        // Each cell holds one reference, and free entries count 0. A reference lost or released
        // twice breaks this sum.
        ASSERT_EQ(references, model.ItemCount() * model.Cols()) << "step " << step;

        int selected = 0, checked = 0, visible = 0;
        std::vector<double> totals(std::size_t(model.Cols()), 0.0);
        for (int row = 0; row < model.ItemCount(); ++row) {
            // Counted afresh from the row flags, to compare with the counts the model maintains as
            // it goes.
            selected += model.RowSelected(row);
            checked += model.RowChecked(row);
            visible += model.RowVisible(row);
            for (int c = 0; c < model.Cols(); ++c) totals[std::size_t(c)] += rVal(model.cellTextView(row, c));
            // setCellChecked leaves the text "True", so rVal has to read that as non-zero for this
            // to hold.
            ASSERT_EQ(model.CellChecked(row, 1), rVal(model.cellTextView(row, 1)) != 0) << "step " << step;
        }
        ASSERT_EQ(model.SelectedCount(), selected) << "step " << step;
        ASSERT_EQ(model.CheckedCount(), checked) << "step " << step;
        ASSERT_EQ(model.visibleRowCount(), visible) << "step " << step;
        for (int c = 0; c < model.Cols(); ++c) {
            if (c == 1) continue;   // check-box toggles keep the sum by design
            ASSERT_NEAR(model.TotalsCol(c), totals[std::size_t(c)], 1e-6) << "step " << step << " col " << c;
        }
        // After removals the current row must still exist; on an empty grid both sides have to
        // agree too.
        ASSERT_LE(model.Row(), model.LastRow());
    }
}
