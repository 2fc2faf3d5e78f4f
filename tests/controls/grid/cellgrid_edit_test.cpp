/*
 * Drives cell editing in the grid by keys, mouse presses, dropped files and direct calls, then
 * checks the stored text, the state of the editor and the events the container saw. Signal
 * handlers in the fixture write each event to one log and answer from shared members, so a test
 * sets the cancel flags or the replacement text before it acts. An edit opens by a key,
 * ForceCellEdit or a drop, and ends by a key, UpdateCell or the removal of its rows. Later tests
 * repeat this with a control bound to a column, which edits in place of the built-in text box.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

// An editable grid of a text, a number and a text column, with an event
// recorder for the edit protocol.
class GridEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 240));
        auto& m = grid.model();
        grid.setRedraw(false);
        m.AddColumn(QStringLiteral("Name"), 1500);
        m.AddColumn(QStringLiteral("Count"), 900, 6, ColTypeNumber);
        m.AddColumn(QStringLiteral("Note"), 1500);
        // Row r holds "name<r>", r and "note<r>", so the Count column adds up to 0+1+2+3+4 = 10.
        // The tests below count on these texts.
        for (int r = 0; r < 5; ++r)
            m.AddRow(QStringLiteral("name%1\t%1\tnote%1").arg(r));
        grid.setRedraw(true);
        grid.setAllowEdit(true);
        // The handlers are connected after the rows are filled in, so a test starts with an empty
        // log.
        QObject::connect(&grid, &CellGrid::BeforeEdit, [this](int r, int c, bool& cancel) {
            log << QStringLiteral("BeforeEdit %1 %2").arg(r).arg(c);
            cancel = cancelBefore;
        });
        QObject::connect(&grid, &CellGrid::AfterEdit, [this](int r, int c, QString& v, bool& cancel) {
            // Logged before the replacement goes in: the log shows the value the grid offered, not
            // the one that is stored.
            log << QStringLiteral("AfterEdit %1 %2 [%3]").arg(r).arg(c).arg(v);
            // A null string means no replacement; an empty string that is not null would be
            // written into the cell.
            if (!replacement.isNull())
                v = replacement;
            cancel = cancelAfter;
        });
        // The code is passed by reference, but this handler only records it, so the grid's own
        // filtering stays in charge.
        QObject::connect(&grid, &CellGrid::EditKeyPress, [this](int c, int& ascii) {
            log << QStringLiteral("EditKeyPress %1 %2").arg(c).arg(ascii);
        });
    }

    // The receiver is chosen anew for each character, because the first one may open the editor:
    // of "xyz" typed on a closed cell, x goes to the grid, y and z to the editor.
    void type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::keyClick(grid.EditPending() ? static_cast<QWidget*>(grid.editor()) : &grid, ch.toLatin1());
    }
    // Sent to the editor while an edit is open and to the grid otherwise, as in type().
    void key(Qt::Key k)
    {
        QTest::keyClick(grid.EditPending() ? static_cast<QWidget*>(grid.editor()) : &grid, k);
    }

    CellGrid grid;
    QStringList log;
    bool cancelBefore = false, cancelAfter = false;
    // Null until a test sets it, which leaves the value of AfterEdit alone.
    QString replacement;
};

// Column 2 bound to a line edit that lives in another widget of the grid's
// window: an edit moves it into the window, the end of the edit gives it back.
struct BoundInWindow {
    explicit BoundInWindow(CellGrid& g) : grid(g)
    {
        window.resize(600, 400);
        // The grid goes in before the window is shown, so that it comes up together with the
        // window.
        grid.setParent(&window);
        // Hidden explicitly, so that showing the window does not show it too; when a test finds it
        // visible, an edit has done that.
        bound.hide();
        window.show();
        grid.model().BindControl(2, &bound);
    }
    // The grid belongs to the fixture. It has to leave the window first, since a QWidget deletes
    // the children it still has when it is destroyed.
    ~BoundInWindow() { grid.setParent(nullptr); }

    CellGrid& grid;
    QWidget window;
    // Declared after the window and before the line edit: members are destroyed in reverse order,
    // so a child is gone before its parent would delete it.
    QWidget holder{&window};
    QLineEdit bound{&holder};
};

} // namespace

TEST_F(GridEdit, TypingOpensTheEditorWithTheCharacterAndEnterCommits)
{
    grid.model().RowColSet(1, 0);
    type(QStringLiteral("x"));
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.editor()->text(), QStringLiteral("x"));
    // The caret stands behind the first character; otherwise the next keys would replace it or go
    // in front of it.
    EXPECT_EQ(grid.editor()->cursorPosition(), 1);
    type(QStringLiteral("yz"));
    key(Qt::Key_Return);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.model().CellText(1, 0), QStringLiteral("xyz"));
    // The container is asked before it sees the first key, and that key is reported although it
    // was typed at the grid: 120, 121 and 122 are x, y and z.
    EXPECT_EQ(log, (QStringList{QStringLiteral("BeforeEdit 1 0"), QStringLiteral("EditKeyPress 0 120"),
                                QStringLiteral("EditKeyPress 0 121"), QStringLiteral("EditKeyPress 0 122"),
                                QStringLiteral("AfterEdit 1 0 [xyz]")}));
    EXPECT_TRUE(grid.model().CellChanged(1, 0));
    EXPECT_FALSE(grid.model().RowChanged(1)) << "a commit marks only the cell";
    EXPECT_FALSE(grid.model().CellsChanged());
}

TEST_F(GridEdit, EscAbandonsTheEdit)
{
    grid.model().RowColSet(2, 2);
    type(QStringLiteral("q"));
    ASSERT_TRUE(grid.EditPending());
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_FALSE(grid.editor()->isVisible());
    EXPECT_EQ(grid.model().CellText(2, 2), QStringLiteral("note2"));
    // The log is joined because contains() on a string list looks for whole entries, while a
    // search in one string also finds an entry's beginning.
    EXPECT_FALSE(log.join(QLatin1Char(',')).contains(QStringLiteral("AfterEdit")));
}

TEST_F(GridEdit, CommitRules)
{
    struct Case { QString typed; QString stored; bool afterEdit; };
    const Case cases[] = {
        {QStringLiteral("   "), QString(), true},                  // blanks only: empty
        {QStringLiteral(" a "), QStringLiteral(" a "), true},      // kept as typed
        {QStringLiteral("note3"), QStringLiteral("note3"), false}, // unchanged: no event
    };
    for (const Case& c : cases) {
        // Put back for each case, since the first one empties the cell and the last one needs
        // "note3" there to count as unchanged.
        grid.model().setCellText(3, 2, QStringLiteral("note3"));
        log.clear();
        grid.ForceCellEdit(3, 2);
        grid.editor()->setText(c.typed);
        EXPECT_TRUE(grid.UpdateCell(false));
        // A null QString equals an empty one, so the first case asks for an empty cell.
        EXPECT_EQ(grid.model().CellText(3, 2), c.stored) << c.typed.toStdString();
        EXPECT_EQ(log.join(QLatin1Char(',')).contains(QStringLiteral("AfterEdit")), c.afterEdit) << c.typed.toStdString();
        EXPECT_FALSE(grid.editor()->isVisible());
    }
}

// A cell holds texts of any length, and so does its editor: a long text is
// not cut when its edit is committed, nor when it is pasted or typed at.
TEST_F(GridEdit, LongTextsAreEditedWhole)
{
    // With 40002 characters this is longer than the 32767 a QLineEdit takes by default. The
    // closing quote would be the first thing missing from a cut text.
    const QString longText = QStringLiteral("\"") + QString(40000, QLatin1Char('d')) + QStringLiteral("\"");
    grid.model().setCellText(1, 2, longText);
    grid.model().RowColSet(1, 2);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.editor()->text().size(), longText.size());
    // Moves the caret behind the closing quote, so that the x lands at the very end whatever F2
    // selected or wherever it left the caret.
    key(Qt::Key_End);
    type(QStringLiteral("x"));
    key(Qt::Key_Return);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.model().CellText(1, 2), longText + QStringLiteral("x"));

    // The second round opens and commits without typing: a text shortened on its way into the
    // editor would show up here as a change.
    grid.model().setCellText(1, 2, longText);
    log.clear();
    key(Qt::Key_F2);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.model().CellText(1, 2), longText);
    EXPECT_FALSE(log.join(QLatin1Char(',')).contains(QStringLiteral("AfterEdit"))) << "an unchanged text is no change";

    QGuiApplication::clipboard()->setText(longText);
    // The third argument opens the editor empty, so the text after the paste is the pasted text
    // alone.
    grid.ForceCellEdit(2, 2, true);
    QTest::sendKeyEvent(QTest::Click, grid.editor(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(grid.editor()->text(), longText);
    EXPECT_TRUE(grid.UpdateCell(false));
    EXPECT_EQ(grid.model().CellText(2, 2), longText);
}

TEST_F(GridEdit, CancelledAfterEditKeepsTheEditorOpen)
{
    cancelAfter = true;
    grid.ForceCellEdit(0, 0);
    grid.editor()->setText(QStringLiteral("new"));
    // False tells the caller that the edit is still open; the cell keeps its old text until a
    // commit is accepted.
    EXPECT_FALSE(grid.UpdateCell(false));
    EXPECT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.model().CellText(0, 0), QStringLiteral("name0"));
}

TEST_F(GridEdit, CancelledBeforeEditOpensNothing)
{
    cancelBefore = true;
    grid.model().RowColSet(0, 0);
    key(Qt::Key_F2);
    EXPECT_FALSE(grid.EditPending());
}

TEST_F(GridEdit, AfterEditMayReplaceTheValueAndTheTotalFollows)
{
    replacement = QStringLiteral("42");
    // The total is 10 here. Row 2 held 2, so it must become 10 - 2 + 42 = 50; the 7 that was typed
    // never counts.
    const double before = grid.model().TotalsCol(1);
    grid.ForceCellEdit(2, 1);
    grid.editor()->setText(QStringLiteral("7"));
    ASSERT_TRUE(grid.UpdateCell(false));
    EXPECT_EQ(grid.model().CellText(2, 1), QStringLiteral("42"));
    EXPECT_DOUBLE_EQ(grid.model().TotalsCol(1), before - 2 + 42);
}

TEST_F(GridEdit, InputFilterDropsCharactersButReportsThem)
{
    grid.model().setColInputFilter(0, QStringLiteral("0123456789"));
    grid.ForceCellEdit(0, 0, true);
    // Removes the BeforeEdit entry of the opening, leaving just the keys.
    log.clear();
    type(QStringLiteral("1a."));
    EXPECT_EQ(grid.editor()->text(), QStringLiteral("1."));
    // The refused letter is still reported, with code 0 in place of 97. The point, 46, passes
    // although the filter does not name it.
    EXPECT_EQ(log, (QStringList{QStringLiteral("EditKeyPress 0 49"), QStringLiteral("EditKeyPress 0 0"),
                                QStringLiteral("EditKeyPress 0 46")}));
}

TEST_F(GridEdit, UpperCaseFilterShowsCapitals)
{
    grid.model().setColInputFilter(2, QStringLiteral(">"));
    grid.ForceCellEdit(0, 2, true);
    type(QStringLiteral("ab"));
    EXPECT_EQ(grid.editor()->text(), QStringLiteral("AB"));
}

TEST_F(GridEdit, ForceCellEditOpensEvenWhenEditingIsOff)
{
    grid.setAllowEdit(false);
    // Opening by code passes over the setting without changing it, as the last check shows.
    grid.ForceCellEdit(1, 2, true);
    EXPECT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.editor()->text(), QString());
    EXPECT_FALSE(grid.AllowEdit());
}

TEST_F(GridEdit, EditorAlignmentFollowsTheCellCode)
{
    struct Case { int code; Qt::Alignment expected; };
    const Case cases[] = {{6, Qt::AlignRight}, {9, Qt::AlignHCenter}, {8, Qt::AlignLeft}};
    for (const Case& c : cases) {
        grid.model().setCellAlignment(0, 0, c.code);
        grid.ForceCellEdit(0, 0);
        // Only the horizontal part is compared, since alignment() also carries the vertical flags.
        EXPECT_EQ(grid.editor()->alignment() & Qt::AlignHorizontal_Mask, c.expected) << c.code;
        // Closes the editor so that the next case opens it again and picks up the new code; the
        // text is unchanged, so nothing is stored.
        grid.UpdateCell(false);
    }
}

TEST_F(GridEdit, RightMovesTheCaretInF2ModeAndCommitsInTypingMode)
{
    grid.model().RowColSet(1, 0);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid.EditPending());
    // With the caret at the end Right has nowhere to go, which is where leaving the cell would be
    // most tempting; the edit must stay open even so.
    grid.editor()->setCursorPosition(grid.editor()->text().size());
    key(Qt::Key_Right);
    EXPECT_TRUE(grid.EditPending()) << "caret mode keeps the edit";
    key(Qt::Key_Escape);

    // This edit is opened by a character instead of F2, and now the same key commits.
    type(QStringLiteral("k"));
    ASSERT_TRUE(grid.EditPending());
    key(Qt::Key_Right);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_EQ(grid.model().CellText(1, 0), QStringLiteral("k"));
}

TEST_F(GridEdit, EditMoveRightWrapsAndUsesColumnIndexesWithReorderedColumns)
{
    // Display positions 0, 1 and 2 show columns 2, 0 and 1. RowColSet and Col() use the column's
    // index, CurCol() its display position, so a mix-up of the two shows in the checks.
    grid.model().setColOrder({2, 0, 1});
    grid.setEditMove(1);
    grid.model().RowColSet(0, 1);                 // display position 2
    ASSERT_EQ(grid.model().CurCol(), 2);
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.model().CellText(0, 1), QStringLiteral("5"));
    // The edit was at position 2, the last one. One step right wraps to position 0, where column 2
    // stands.
    EXPECT_EQ(grid.model().CurCol(), 0) << "wraps to the first display position";
    EXPECT_EQ(grid.model().Col(), 2);
}

TEST_F(GridEdit, EditMoveDownGoesToTheNextRow)
{
    // Here the move after a commit goes down: the row changes from 1 to 2 and the column stays.
    grid.setEditMove(2);
    grid.model().RowColSet(1, 2);
    type(QStringLiteral("z"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.model().Row(), 2);
    EXPECT_EQ(grid.model().Col(), 2);
}

TEST_F(GridEdit, BoundControlEditsInsteadAndEscReturnsIt)
{
    BoundInWindow b(grid);
    grid.ForceCellEdit(1, 2);
    ASSERT_TRUE(grid.EditPending());
    EXPECT_TRUE(b.bound.isVisible());
    // While it edits, the control is a child of the window and no longer of its holder.
    EXPECT_EQ(b.bound.parentWidget(), &b.window);
    // Escape goes to the grid itself, not to the bound control, and still ends the edit.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_FALSE(grid.EditPending());
    EXPECT_FALSE(b.bound.isVisible());
    EXPECT_EQ(b.bound.parentWidget(), &b.holder);
}

TEST_F(GridEdit, BoundControlCommitAlwaysAsksTheContainer)
{
    QLineEdit bound(&grid);
    grid.model().BindControl(0, &bound);
    grid.ForceCellEdit(1, 0);
    EXPECT_TRUE(grid.UpdateCell(false));
    // Nothing was changed in the control, yet AfterEdit is raised, with an empty value. The
    // container has to supply the text through that event; this one does not, so "name1" is
    // replaced by an empty text.
    EXPECT_TRUE(log.contains(QStringLiteral("AfterEdit 1 0 []")));
    EXPECT_EQ(grid.model().CellText(1, 0), QString());
}

TEST_F(GridEdit, ACommitWhoseRowWasRemovedIsDropped)
{
    QLineEdit bound(&grid);
    grid.model().BindControl(2, &bound);
    for (const int col : {0, 2}) {                // the built-in box, the bound control
        // Row 2 is the last row left once rows 4 and 3 are gone, so it is where a commit would
        // land if its row number were merely cut to the range.
        grid.model().setCellText(2, col, QStringLiteral("kept"));
        grid.ForceCellEdit(4, col);
        ASSERT_TRUE(grid.EditPending());
        grid.editor()->setText(QStringLiteral("typed"));
        grid.model().RemoveItem(4);
        grid.model().RemoveItem(3);
        log.clear();
        // True, because no edit stays open: the commit is dropped and the container is not asked,
        // as the empty log shows.
        EXPECT_TRUE(grid.UpdateCell(false));
        EXPECT_FALSE(grid.EditPending());
        EXPECT_FALSE(grid.editor()->isVisible());
        EXPECT_FALSE(bound.isVisible());
        EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(grid.model().CellText(2, col), QStringLiteral("kept")) << "column " << col;
        // Brings the grid back to five rows, since the second column opens its edit on row 4
        // again.
        for (int r = 3; r < 5; ++r)
            grid.model().AddRow(QStringLiteral("name%1\t%1\tnote%1").arg(r));
    }
}

TEST_F(GridEdit, ClearingTheRowsEndsABoundControlsEdit)
{
    BoundInWindow b(grid);
    grid.ForceCellEdit(1, 2);
    ASSERT_TRUE(b.bound.isVisible());
    // No UpdateCell follows: clearing the rows must itself close the edit, hide the control and
    // hand it back to its holder.
    grid.model().Clear();
    EXPECT_FALSE(grid.EditPending());
    EXPECT_FALSE(b.bound.isVisible());
    EXPECT_EQ(b.bound.parentWidget(), &b.holder);
}

// A commit refused by the container, asked for by a press on another cell:
// the editor keeps the keyboard, also when the container's handler shows a
// message box, and what is typed next goes into it.
TEST_F(GridEdit, ARefusedCommitLeavesTheKeysInTheEditor)
{
    bool showBox = false;
    // Runs after the fixture's handler, as slots are called in the order they were connected; the
    // refusal is already set when the box opens.
    QObject::connect(&grid, &CellGrid::AfterEdit, [&](int, int, QString&, bool&) {
        if (!showBox)
            return;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Rules"), QStringLiteral("Refused"), QMessageBox::Ok,
                        &grid);
        // Queued before exec(), which blocks in an event loop of its own; the timer fires inside
        // that loop and closes the box.
        QTimer::singleShot(0, &box, &QMessageBox::accept);
        box.exec();
    });
    cancelAfter = true;
    grid.activateWindow();
    // A widget has the application's focus only while its window is active, so the focus checks
    // below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    // A point just inside row 3, column 2. ColExtent and RowTop count from the grid's drawing
    // surface, and surfaceOrigin turns them into widget coordinates.
    const QPoint otherCell = grid.surfaceOrigin() + QPoint(grid.ColExtent(2).left() + 10, grid.RowTop(3) + 4);
    for (const bool box : {false, true}) {
        showBox = box;
        grid.model().RowColSet(1, 0);
        type(QStringLiteral("x"));
        ASSERT_TRUE(grid.EditPending());
        QTest::mouseClick(&grid, Qt::LeftButton, {}, otherCell);
        ASSERT_TRUE(grid.EditPending()) << "box " << box;
        grid.activateWindow();   // as the desktop does once the box is gone
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        // The key below is sent to this widget, so a null one has to stop the test here.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), grid.editor()) << "box " << box;
        QTest::keyClick(QApplication::focusWidget(), 'y');   // where the keyboard is
        EXPECT_EQ(grid.editor()->text(), QStringLiteral("xy")) << "box " << box;
        EXPECT_EQ(grid.model().Row(), 1) << "the press moved nothing";
        // Escape is the way out, as any commit would be refused again; the next round needs a
        // closed editor.
        QTest::keyClick(grid.editor(), Qt::Key_Escape);
    }
}

// Rows put in or removed while an edit is open: the commit goes to the row
// the edit was opened on, wherever that row now stands, and nowhere once it
// is gone; with the built-in box and with a bound control.
TEST_F(GridEdit, ACommitFollowsItsRowWhenRowsComeOrGo)
{
    QLineEdit bound(&grid);
    grid.model().BindControl(2, &bound);
    // Lets several rows be selected at once, which the DeleteSelected cases need.
    grid.model().setMultiSelect(1);
    // The edit is opened on row 3; row is where that row stands after the change, or -1 once it is
    // gone. A row put in at 0 makes it 4, and removing rows 0 and 2 makes it 1.
    struct Case { const char* change; std::function<void(CellGridModel&)> apply; int row; };
    const Case cases[] = {
        {"a row put in above", [](CellGridModel& m) { m.AddRow(QStringLiteral("new\t0\tnew"), 0); }, 4},
        {"a row put in below", [](CellGridModel& m) { m.AddRow(QStringLiteral("new\t0\tnew"), 4); }, 3},
        {"a row removed above", [](CellGridModel& m) { m.RemoveItem(1); }, 2},
        {"a row removed below", [](CellGridModel& m) { m.RemoveItem(4); }, 3},
        {"two rows above removed as selected", [](CellGridModel& m) {
             // Row 3 is already selected when the change is applied, and would be deleted with the
             // others if it were not taken out.
             m.setRowSelected(3, false);
             m.setRowSelected(0, true);
             m.setRowSelected(2, true);
             m.DeleteSelected();
         }, 1},
        {"the row removed among the selected", [](CellGridModel& m) {
             // Only row 1 is added here: row 3 is selected already, so both go and the edit loses
             // its row.
             m.setRowSelected(1, true);
             m.DeleteSelected();
         }, -1},
        {"the row removed", [](CellGridModel& m) { m.RemoveItem(3); }, -1},
    };
    for (const int col : {0, 2}) {                // the built-in box, the bound control
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.change) + ", column " + std::to_string(col));
            CellGridModel& m = grid.model();
            // Each case starts from the same five rows, since the one before has moved, removed or
            // overwritten some.
            m.Clear();
            for (int r = 0; r < 5; ++r)
                m.AddRow(QStringLiteral("name%1\t%1\tnote%1").arg(r));
            grid.setRedraw(true);
            grid.ForceCellEdit(3, col);
            ASSERT_TRUE(grid.EditPending());
            // A bound control's commit offers an empty value, so the text has to come in through
            // AfterEdit; for the built-in box it is set in the box.
            if (col == 2)
                replacement = QStringLiteral("typed");
            else
                grid.editor()->setText(QStringLiteral("typed"));
            c.apply(m);
            if (col == 0 && c.row >= 0) {
                // The box must have moved along with its row before the commit. It starts below
                // the grid line, hence the added line width.
                EXPECT_EQ(grid.editor()->y(), grid.surfaceOrigin().y() + grid.RowTop(c.row) + grid.GridLineWidth())
                    << "the box lies over its row";
            }
            log.clear();
            EXPECT_TRUE(grid.UpdateCell(false));
            EXPECT_FALSE(grid.EditPending());
            // Counts the cells of the column that hold the text, so that a commit written to a
            // wrong or a second row is noticed as well.
            int typed = 0;
            for (int r = 0; r <= m.LastRow(); ++r)
                typed += m.CellText(r, col) == QStringLiteral("typed");
            if (c.row >= 0) {
                EXPECT_EQ(m.CellText(c.row, col), QStringLiteral("typed"));
                EXPECT_EQ(typed, 1);
                // The event names the row's new place, not the 3 it was opened on. For the bound
                // column the logged value is empty, as it is logged before the replacement.
                EXPECT_TRUE(log.contains(QStringLiteral("AfterEdit %1 %2 [%3]").arg(c.row).arg(col).arg(col == 2 ? "" : "typed")))
                    << log.join(QLatin1Char(',')).toStdString();
            } else {
                EXPECT_EQ(typed, 0) << "the commit is dropped";
                EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
            }
            replacement = QString();
        }
    }
}

// A file dropped on a cell goes in as a committed edit: the container's
// BeforeEdit and AfterEdit judge it, and a name it refuses waits in the open
// editor; cells that are not edited in the text box take no drop.
TEST_F(GridEdit, ADroppedFileNameIsCommittedAsAnEdit)
{
    // Sends the drag's enter and drop events straight to the grid, one after the other, and tells
    // whether the grid accepted the drop. The mime data stays alive in this scope for both events.
    const auto drop = [this](int row, int col, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = grid.surfaceOrigin() + QPoint(grid.ColExtent(col).left() + 10, grid.RowTop(row) + 4);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&grid, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&grid, &event);
        return event.isAccepted();
    };
    const QString name = QStringLiteral("/home/user/rules.txt");
    EXPECT_TRUE(drop(2, 0, name));
    EXPECT_EQ(grid.model().CellText(2, 0), name);
    // The whole name is one edit: the container is asked before and after, and no EditKeyPress is
    // raised for its characters.
    EXPECT_EQ(log, (QStringList{QStringLiteral("BeforeEdit 2 0"), QStringLiteral("AfterEdit 2 0 [%1]").arg(name)}));
    EXPECT_FALSE(grid.EditPending());
    EXPECT_TRUE(grid.model().CellChanged(2, 0));
    EXPECT_FALSE(grid.model().RowChanged(2)) << "as a commit marks it";

    log.clear();
    cancelAfter = true;
    drop(3, 2, name);
    EXPECT_EQ(grid.model().CellText(3, 2), QStringLiteral("note3")) << "refused";
    ASSERT_TRUE(grid.EditPending());
    EXPECT_EQ(grid.editor()->text(), name) << "the refused name waits in the editor";
    cancelAfter = false;
    // Gives up the refused name, so that the next drop finds no open edit.
    QTest::keyClick(grid.editor(), Qt::Key_Escape);

    cancelBefore = true;
    // Refused in BeforeEdit, the drop is not accepted at all, in contrast to a refusal in
    // AfterEdit, which leaves the name in the editor.
    EXPECT_FALSE(drop(4, 0, name));
    EXPECT_EQ(grid.model().CellText(4, 0), QStringLiteral("name4"));
    cancelBefore = false;

    // Emptied so that the check after the loop proves the container was not even asked about these
    // drops.
    log.clear();
    grid.model().setColType(1, ColTypeBoolean);
    QLineEdit bound(&grid);
    grid.model().BindControl(2, &bound);
    const struct { const char* what; int col; QString path; } refused[] = {
        {"a check box", 1, name},
        {"a cell of a bound control", 2, name},
        {"a name with a line break", 0, QStringLiteral("/tmp/two\nlines")},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(drop(1, r.col, r.path)) << r.what;
        // The cell must still hold its part of the original row, picked by column index: "name1",
        // "1" or "note1".
        EXPECT_EQ(grid.model().CellText(1, r.col), QStringLiteral("name1\t1\tnote1").split(QLatin1Char('\t'))[r.col])
            << r.what;
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(grid.EditPending());

    grid.setAllowEdit(false);
    EXPECT_FALSE(drop(0, 0, name));
    EXPECT_EQ(grid.model().CellText(0, 0), QStringLiteral("name0"));
}
