/*
 * Sends keys, pastes, input method commits and drops to the grid and its editor, and checks which
 * characters become text and which events the container receives. Keys go through press(), which
 * picks the grid or the open editor; the other ways of entering text sit in one table, so that
 * each text case runs through all of them. The column's input filter, set before the editor opens,
 * is what most tests vary, and EditKeyPress shows what the container was told of each character.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vantrel::controls::grid;

namespace {

// An editable grid of two text columns. Keys go as the X11 platform sends
// them, with the text it gives each key (Delete carries DEL, Ctrl+B carries
// STX), to the widget that has the keyboard: the editor while one is open.
class GridInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(420, 200));
        auto& m = grid.model();
        grid.setRedraw(false);
        m.AddColumn(QStringLiteral("Name"), 1500);
        m.AddColumn(QStringLiteral("Value"), 1500);
        for (int r = 0; r < 5; ++r)
            m.AddRow(QStringLiteral("name%1\tvalue%1").arg(r));
        grid.setRedraw(true);
        grid.setAllowEdit(true);
        m.RowColSet(1, 0);
    }

    QWidget* target() { return grid.EditPending() ? static_cast<QWidget*>(grid.editor()) : &grid; }
    // Unlike QTest::keyClick with a key alone, this lets a test state the text the key carries,
    // which is where the control characters come from.
    void press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = {})
    {
        QTest::sendKeyEvent(QTest::Click, target(), key, text, mods);
    }
    // Opens the editor on row 1, column 0 with its text and the caret at the end.
    void openEditor()
    {
        grid.model().RowColSet(1, 0);
        press(Qt::Key_F2);
        ASSERT_TRUE(grid.EditPending());
        // Makes the place of the next key the same whatever F2 selects.
        grid.editor()->setCursorPosition(int(grid.editor()->text().size()));
    }

    CellGrid grid;
};

struct ControlKey { Qt::Key key; const char* text; Qt::KeyboardModifiers mods; };
const ControlKey controlKeys[] = {
    {Qt::Key_Delete, "\x7f", {}},
    {Qt::Key_8, "\x7f", Qt::ControlModifier},
    {Qt::Key_Backspace, "\b", {}},
    {Qt::Key_B, "\x02", Qt::ControlModifier},
};

bool holdsControlCharacter(const QString& text)
{
    // Codes below 32 and 127, the DEL character; the codes from 128 up are not tested for.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

} // namespace

TEST_F(GridInput, ControlCharactersNeverBecomeText)
{
    for (const ControlKey& k : controlKeys) {
        // With deleting allowed Delete may clear the cell, so the text is put back at the start of
        // each round.
        for (const bool allowDelete : {false, true}) {
            grid.setAllowDelete(allowDelete);
            grid.model().setCellText(1, 0, QStringLiteral("name1"));
            grid.model().RowColSet(1, 0);
            press(k.key, QString::fromLatin1(k.text), k.mods);
            EXPECT_FALSE(grid.EditPending()) << "no editor opens for " << k.key << " delete " << allowDelete;
            EXPECT_FALSE(holdsControlCharacter(grid.model().CellText(1, 0))) << k.key;
            // A failed EXPECT does not end the test, so an editor that opened by mistake is closed
            // before the second half opens its own.
            if (grid.EditPending())
                press(Qt::Key_Escape, QStringLiteral("\x1b"));

            openEditor();
            press(k.key, QString::fromLatin1(k.text), k.mods);
            EXPECT_FALSE(holdsControlCharacter(grid.editor()->text())) << "in the editor: " << k.key;
            press(Qt::Key_Escape, QStringLiteral("\x1b"));
        }
    }
}

TEST_F(GridInput, DeleteClearsTheCellWhenDeletingIsAllowed)
{
    grid.setAllowDelete(true);
    press(Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_FALSE(grid.EditPending());
    // The whole cell is cleared without an editor.
    EXPECT_EQ(grid.model().CellText(1, 0), QString());
}

TEST_F(GridInput, DeleteInAnOpenEditorDeletesTheCharacterAfterTheCaret)
{
    for (const bool allowDelete : {false, true}) {
        grid.setAllowDelete(allowDelete);
        grid.model().setCellText(1, 0, QStringLiteral("name1"));
        openEditor();
        // From the start of "name1" Delete takes just the n, also when deleting cells is allowed:
        // in an open editor the key works on the characters and not on the cell.
        press(Qt::Key_Home);
        press(Qt::Key_Delete, QStringLiteral("\x7f"));
        EXPECT_EQ(grid.editor()->text(), QStringLiteral("ame1")) << "delete " << allowDelete;
        press(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(grid.EditPending());
        EXPECT_EQ(grid.model().CellText(1, 0), QStringLiteral("ame1"));
    }
}

namespace {

// Text entered by a paste, an input method or a drop: at the caret (a paste
// and an input method), in place of the selection, or where it is dropped.
struct Entry {
    const char* name;
    std::function<void(QLineEdit&, const QString&)> enter;
};

const Entry entries[] = {
    {"paste", [](QLineEdit& box, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         // Ctrl+V arrives as a key press with the text 0x16, a control character that must not end
         // up in the box itself.
         QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
     }},
    {"input method", [](QLineEdit& box, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(&box, &commit);
     }},
    {"drop", [](QLineEdit& box, const QString& text) {
         // At the left edge of the box, before its first character.
         QMimeData data;
         data.setText(text);
         // The enter event comes first, as in a real drag, so that the box can accept the data
         // before it is dropped.
         QDragEnterEvent enter(QPoint(0, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(&box, &enter);
         QDropEvent drop(QPointF(0, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(&box, &drop);
     }},
};

} // namespace

TEST_F(GridInput, TextThatArrivesOtherwisePassesTheFiltersLikeTypedKeys)
{
    struct Case { QString filter; QString entered; QString shown; };
    const Case cases[] = {
        {QString(), QStringLiteral("a\x7f" "b\x1b" "c\x01"), QStringLiteral("abc")},
        {QStringLiteral("0123456789"), QStringLiteral("1a2."), QStringLiteral("12.")},
        {QStringLiteral(">"), QStringLiteral("ab"), QStringLiteral("AB")},
        {QStringLiteral("<"), QStringLiteral("CD"), QStringLiteral("cd")},
    };
    int keyPresses = 0;
    QObject::connect(&grid, &CellGrid::EditKeyPress, [&](int, int&) { ++keyPresses; });
    for (const Entry& entry : entries) {
        for (const Case& c : cases) {
            grid.model().setColInputFilter(0, c.filter);
            grid.ForceCellEdit(1, 0, true);
            grid.editor()->setText(QString());   // set by code, as an edit opens: not modified
            // Set back for each case, so after the loop it holds the count of the last one, "CD",
            // which is two.
            keyPresses = 0;
            entry.enter(*grid.editor(), c.entered);
            EXPECT_EQ(grid.editor()->text(), c.shown) << entry.name << " " << c.entered.toStdString();
            grid.UpdateCell(false);
        }
        EXPECT_EQ(keyPresses, 2) << entry.name << ": the container sees each character of the last text";
    }
}

// A text of several lines or columns goes in on one line, with one blank
// where each run of tabs and line breaks stood; the blank passes the filter
// as a typed one does.
TEST_F(GridInput, TabsAndLineBreaksBecomeOneBlankEach)
{
    struct Case { QString filter; QString entered; QString shown; };
    const Case cases[] = {
        {QString(), QStringLiteral("tab\tsep"), QStringLiteral("tab sep")},
        {QString(), QStringLiteral("two\r\nlines\nand\rmore"), QStringLiteral("two lines and more")},
        {QString(), QStringLiteral("\ta\t\t\r\n\v\fb\n"), QStringLiteral(" a b ")},
        {QStringLiteral(">"), QStringLiteral("x\ty"), QStringLiteral("X Y")},
        {QStringLiteral("0123456789"), QStringLiteral("1\t2"), QStringLiteral("12")},
    };
    for (const Entry& entry : entries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + " " + c.entered.toStdString());
            grid.model().setColInputFilter(0, c.filter);
            grid.ForceCellEdit(1, 0, true);
            grid.editor()->setText(QString());
            entry.enter(*grid.editor(), c.entered);
            EXPECT_EQ(grid.editor()->text(), c.shown);
            grid.UpdateCell(false);
            // The commit keeps blanks at the ends, but a text of nothing but blanks is stored as
            // an empty one.
            EXPECT_EQ(grid.model().CellText(1, 0), c.shown.trimmed().isEmpty() ? QString() : c.shown);
        }
    }
}

// The characters entered are known by where they go, also when they equal
// the text around them or the selection they replace.
TEST_F(GridInput, EnteredTextIsFoundWhereverItGoes)
{
    struct Case {
        const char* entry;
        QString start;            // set by code, then the selection (or the caret alone)
        int from, length;
        QString entered;
        QString shown;
    };
    // The filter capitalises what is entered and leaves the start text alone, so the capitals mark
    // the entered characters: "a" pasted between the letters of "aa" must give "aAa", not "Aaa" or
    // "aaA".
    const Case cases[] = {
        {"paste", QStringLiteral("ab"), 0, 2, QStringLiteral("ab"), QStringLiteral("AB")},
        {"paste", QStringLiteral("xaby"), 1, 2, QStringLiteral("ab"), QStringLiteral("xABy")},
        {"paste", QStringLiteral("aa"), 1, 0, QStringLiteral("a"), QStringLiteral("aAa")},
        {"paste", QStringLiteral("aa"), 1, 1, QStringLiteral("\x7f" "a"), QStringLiteral("aA")},
        {"input method", QStringLiteral("ab"), 0, 2, QStringLiteral("ab"), QStringLiteral("AB")},
        {"input method", QStringLiteral("aa"), 1, 0, QStringLiteral("a"), QStringLiteral("aAa")},
        {"drop", QStringLiteral("aa"), 2, 0, QStringLiteral("a"), QStringLiteral("Aaa")},
    };
    grid.model().setColInputFilter(0, QStringLiteral(">"));
    QStringList typed;
    // Collects the codes as the container gets them, which is after the filter: they are compared
    // with the capitals below.
    QObject::connect(&grid, &CellGrid::EditKeyPress, [&](int, int& ascii) { typed << QString(QChar(ascii)); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.entered.toStdString() + " into " + c.start.toStdString());
        grid.ForceCellEdit(1, 0, true);
        QLineEdit& box = *grid.editor();
        box.setText(c.start);
        box.setSelection(c.from, c.length);
        if (c.length == 0)
            box.setCursorPosition(c.from);
        typed.clear();
        const auto* entry = std::find_if(std::begin(entries), std::end(entries),
                                         [&](const Entry& e) { return std::string(e.name) == c.entry; });
        ASSERT_NE(entry, std::end(entries));
        entry->enter(box, c.entered);
        EXPECT_EQ(box.text(), c.shown);
        // DEL is taken out of the expected text: it is dropped without an event, while each other
        // character raises one.
        EXPECT_EQ(typed.join(QString()), c.entered.toUpper().remove(QChar(0x7f))) << "EditKeyPress for each character";
        grid.UpdateCell(false);
    }
}

TEST_F(GridInput, EveryKeyReachesTheGridOnce)
{
    grid.setEditTrigger(4);                      // F2 edits; letters search
    int downs = 0, ups = 0, presses = 0;
    QObject::connect(&grid, &CellGrid::KeyDown, [&](int&, int&) { ++downs; });
    QObject::connect(&grid, &CellGrid::KeyUp, [&](int&, int&) { ++ups; });
    QObject::connect(&grid, &CellGrid::KeyPress, [&](int&) { ++presses; });
    // KeyPress is expected only for a key that carries a character; the function keys and Left
    // have no text and count 0.
    struct Case { Qt::Key key; const char* text; int presses; };
    const Case cases[] = {
        {Qt::Key_F1, "", 0}, {Qt::Key_F5, "", 0}, {Qt::Key_F12, "", 0},
        {Qt::Key_Left, "", 0},                   // the caret moves in the F2 editor
        {Qt::Key_Q, "q", 1},
    };
    for (const bool editing : {false, true}) {
        for (const Case& c : cases) {
            // Opens the editor again whenever an earlier key has closed it.
            if (editing && !grid.EditPending())
                openEditor();
            // Set to zero only now, since the F2 that opens the editor raises key events too.
            downs = ups = presses = 0;
            press(c.key, QString::fromLatin1(c.text));
            // While editing, the key goes to the editor, and Qt passes a key event that a widget
            // ignores on to its parent. The count of one rules out a key that is lost as well as
            // one reported twice.
            EXPECT_EQ(downs, 1) << c.key << " editing " << editing;
            EXPECT_EQ(ups, 1) << c.key << " editing " << editing;
            EXPECT_EQ(presses, c.presses) << c.key << " editing " << editing;
        }
        if (grid.EditPending())
            press(Qt::Key_Escape, QStringLiteral("\x1b"));
    }
}
