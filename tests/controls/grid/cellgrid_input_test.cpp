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
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

} // namespace

TEST_F(GridInput, ControlCharactersNeverBecomeText)
{
    for (const ControlKey& k : controlKeys) {
        for (const bool allowDelete : {false, true}) {
            grid.setAllowDelete(allowDelete);
            grid.model().setCellText(1, 0, QStringLiteral("name1"));
            grid.model().RowColSet(1, 0);
            press(k.key, QString::fromLatin1(k.text), k.mods);
            EXPECT_FALSE(grid.EditPending()) << "no editor opens for " << k.key << " delete " << allowDelete;
            EXPECT_FALSE(holdsControlCharacter(grid.model().CellText(1, 0))) << k.key;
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
    EXPECT_EQ(grid.model().CellText(1, 0), QString());
}

TEST_F(GridInput, DeleteInAnOpenEditorDeletesTheCharacterAfterTheCaret)
{
    for (const bool allowDelete : {false, true}) {
        grid.setAllowDelete(allowDelete);
        grid.model().setCellText(1, 0, QStringLiteral("name1"));
        openEditor();
        press(Qt::Key_Home);
        press(Qt::Key_Delete, QStringLiteral("\x7f"));
        EXPECT_EQ(grid.editor()->text(), QStringLiteral("ame1")) << "delete " << allowDelete;
        press(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(grid.EditPending());
        EXPECT_EQ(grid.model().CellText(1, 0), QStringLiteral("ame1"));
    }
}

TEST_F(GridInput, TextThatArrivesOtherwisePassesTheFiltersLikeTypedKeys)
{
    const auto paste = [this](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    };
    const auto inputMethod = [this](const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(grid.editor(), &commit);
    };
    const auto drop = [this](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid.editor(), &enter);
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid.editor(), &drop);
    };
    struct Way { const char* name; std::function<void(const QString&)> enter; };
    const Way ways[] = {{"paste", paste}, {"input method", inputMethod}, {"drop", drop}};
    struct Case { QString filter; QString entered; QString shown; };
    const Case cases[] = {
        {QString(), QStringLiteral("a\x7f" "b\tc\x01"), QStringLiteral("abc")},
        {QStringLiteral("0123456789"), QStringLiteral("1a2."), QStringLiteral("12.")},
        {QStringLiteral(">"), QStringLiteral("ab"), QStringLiteral("AB")},
        {QStringLiteral("<"), QStringLiteral("CD"), QStringLiteral("cd")},
    };
    int keyPresses = 0;
    QObject::connect(&grid, &CellGrid::EditKeyPress, [&](int, int&) { ++keyPresses; });
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            grid.model().setColInputFilter(0, c.filter);
            grid.ForceCellEdit(1, 0, true);
            grid.editor()->setText(QString());   // set by code, as an edit opens: not modified
            keyPresses = 0;
            way.enter(c.entered);
            EXPECT_EQ(grid.editor()->text(), c.shown) << way.name << " " << c.entered.toStdString();
            grid.UpdateCell(false);
        }
        EXPECT_EQ(keyPresses, 2) << way.name << ": the container sees each character of the last text";
    }
}

TEST_F(GridInput, EveryKeyReachesTheGridOnce)
{
    grid.setEditTrigger(4);                      // F2 edits; letters search
    int downs = 0, ups = 0, presses = 0;
    QObject::connect(&grid, &CellGrid::KeyDown, [&](int&, int&) { ++downs; });
    QObject::connect(&grid, &CellGrid::KeyUp, [&](int&, int&) { ++ups; });
    QObject::connect(&grid, &CellGrid::KeyPress, [&](int&) { ++presses; });
    struct Case { Qt::Key key; const char* text; int presses; };
    const Case cases[] = {
        {Qt::Key_F1, "", 0}, {Qt::Key_F5, "", 0}, {Qt::Key_F12, "", 0},
        {Qt::Key_Left, "", 0},                   // the caret moves in the F2 editor
        {Qt::Key_Q, "q", 1},
    };
    for (const bool editing : {false, true}) {
        for (const Case& c : cases) {
            if (editing && !grid.EditPending())
                openEditor();
            downs = ups = presses = 0;
            press(c.key, QString::fromLatin1(c.text));
            EXPECT_EQ(downs, 1) << c.key << " editing " << editing;
            EXPECT_EQ(ups, 1) << c.key << " editing " << editing;
            EXPECT_EQ(presses, c.presses) << c.key << " editing " << editing;
        }
        if (grid.EditPending())
            press(Qt::Key_Escape, QStringLiteral("\x1b"));
    }
}
