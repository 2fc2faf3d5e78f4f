/*
 * Drives the rules window through its widgets and handlers and checks what the grids, labels,
 * message boxes and shared state hold afterwards. Grid 0 is the view, with five columns for rule,
 * check box, state, default and description; grid 1 is the editor, with four columns for rule,
 * value, default and comment. Button 0 loads the editor grid and swaps it for the view, and
 * MostraFormPrincipale goes back. Every test starts from open(), which brings up the custom set in
 * view mode. In-place edits and ADD pass the same kind of check, which refuses texts that user.js
 * or the rules files cannot hold.
 */
#include "frmgridfixture.h"

#include "controls/searchbox.h"
#include "controls/tabstrip.h"
#include "app/windowregistry.h"
#include "platform/units.h"
#include "rules/rulesfile.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vantrel::rules {
namespace {

using test::FrmGridTest;

TEST_F(FrmGridTest, OpensOnTheCustomViewRules)
{
    FrmGrid& w = open();
    const app::MyModState& mod = app::MyMod();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.OptP[1]->isChecked());
    ASSERT_EQ(view().Cols(), 5);
    EXPECT_EQ(view().ColHeading(0), mod.T(54));
    EXPECT_EQ(view().ColHeading(4), QLatin1Char(' ') + mod.T(57));
    EXPECT_EQ(view().ColType(1), 3);
    // The state column is locked because its text follows the check box and is not typed.
    EXPECT_TRUE(view().ColLocked(2));
    ASSERT_EQ(view().ItemCount(), 3);
    EXPECT_EQ(view().CellText(2, 0), QStringLiteral("a.three"));
    EXPECT_EQ(view().CellText(2, 2), QStringLiteral("TRUE"));
    // Descriptions carry a leading blank in the grid; the saved rules files hold them without it.
    EXPECT_EQ(view().CellText(2, 4), QStringLiteral(" Third rule."));
    // Green means the state equals the default, red that it differs. The default column stays
    // green even in a row whose state is red.
    EXPECT_EQ(view().CellBackColor(0, 2), StateGreen);
    EXPECT_EQ(view().CellBackColor(1, 2), StateRed);
    EXPECT_EQ(view().CellBackColor(2, 2), StateRed);
    EXPECT_EQ(view().CellBackColor(1, 3), StateGreen);
    EXPECT_TRUE(w.CellGrid[0]->isVisible());
    EXPECT_TRUE(w.XPbtnGrid[0]->isVisible());
    EXPECT_FALSE(w.XPbtnGrid[1]->isVisible());
    EXPECT_TRUE(w.CellGrid[0]->AllowEdit());
    EXPECT_EQ(w.LblNFO->text(), mod.T(19) + QStringLiteral(": ") + mod.T(48) + QLatin1Char(' '));
    EXPECT_EQ(w.windowTitle(), mod.AppTitle);
}

// The buttons' sounds come from the program folder, not from wherever the
// program was started.
TEST_F(FrmGridTest, ButtonsPlayTheProgramsOwnSounds)
{
    FrmGrid& w = open();
    const auto buttons = w.findChildren<controls::XPbtn*>();
    // Without this check a window with no buttons found would pass, as the loop would have nothing
    // to test.
    ASSERT_FALSE(buttons.isEmpty());
    for (const controls::XPbtn* button : buttons) {
        EXPECT_EQ(button->SoundOver(), m_dir.filePath(QStringLiteral("resources/over.wav")));
        EXPECT_EQ(button->SoundClick(), m_dir.filePath(QStringLiteral("resources/click.wav")));
    }
}

TEST_F(FrmGridTest, StateCellsArePaintedInTheirColours)
{
    FrmGrid& w = open();
    controls::grid::CellGrid& grid = *w.CellGrid[0];
    // The grid is drawn by a direct call and read from its back buffer, so the colours do not
    // depend on the window being repainted.
    grid.DrawGrid(true);
    const QImage& image = grid.backBuffer();
    // Near the left edge of a cell, clear of its centred text.
    const auto pixel = [&](int row, int pos) {
        return image.pixelColor(grid.ColExtent(pos).left() + 3, grid.RowTop(row) + view().rowHeightPx(row) / 2);
    };
    EXPECT_EQ(pixel(0, 2), QColor(0, 255, 0));
    EXPECT_EQ(pixel(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixel(1, 3), QColor(0, 255, 0));
}

TEST_F(FrmGridTest, MissingRulesFileShowsTheRoutineBoxAndAnEmptyGrid)
{
    FrmGrid& w = open();
    // Installed after open(), so the count below covers this load and not the opening.
    platform::ScopedMsgBoxHandler boxes;
    w.CaricaGriglia(0, m_dir.filePath(QStringLiteral("missing.txt")));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(app::MyMod().T(25) + QStringLiteral(" CaricaGriglia()")));
    EXPECT_TRUE(boxes.requests()[0].prompt.contains(QStringLiteral("missing.txt")));
    // The columns are set up even when the file cannot be read, which leaves a usable empty grid.
    EXPECT_EQ(view().Cols(), 5);
    EXPECT_EQ(view().ItemCount(), 0);
}

TEST_F(FrmGridTest, ContinueLoadsTheEditorFileOfTheChosenSet)
{
    // The window opens on the custom set, so that round needs no click; the default set has to be
    // picked before button 0, which reads the choice.
    for (int set : {1, 0}) {
        FrmGrid& w = open();
        if (set == 0)
            QTest::mouseClick(w.OptP[0], Qt::LeftButton);
        click(w.XPbtnGrid[0]);
        EXPECT_FALSE(w.CellGrid[0]->isVisible());
        EXPECT_TRUE(w.CellGrid[1]->isVisible());
        EXPECT_FALSE(w.PicOpt->isVisible());
        EXPECT_FALSE(w.XPbtnGrid[0]->isVisible());
        EXPECT_TRUE(w.XPbtnGrid[1]->isVisible());
        EXPECT_EQ(w.CellGrid[1]->x(), w.CellGrid[0]->x());
        EXPECT_EQ(w.Lbldata[1]->text(), app::MyMod().T(63));
        // In view mode this box holds a toggled TRUE or FALSE. Editor mode takes a free value, so
        // the box is emptied and opened for typing.
        EXPECT_TRUE(w.TxtAdd[1]->text().isEmpty());
        EXPECT_FALSE(w.TxtAdd[1]->isReadOnly());
        ASSERT_EQ(editor().Cols(), 4);
        if (set == 1) {
            ASSERT_EQ(editor().ItemCount(), 2);
            EXPECT_EQ(editor().CellText(1, 1), QStringLiteral("\"Hello\""));
        } else {
            ASSERT_EQ(editor().ItemCount(), 1);
            EXPECT_EQ(editor().CellText(0, 0), QStringLiteral("d.num"));
        }
        // Back to view mode, since the next round clicks button 0 again.
        w.MostraFormPrincipale();
    }
}

TEST_F(FrmGridTest, SetSwitchReloadsAndFollowsTheEditingOption)
{
    FrmGrid& w = open();
    const app::MyModState& mod = app::MyMod();
    QTest::mouseClick(w.OptP[0], Qt::LeftButton);
    EXPECT_EQ(view().ItemCount(), 2);
    EXPECT_EQ(view().CellText(0, 0), QStringLiteral("d.one"));
    // The default set cannot be edited in place. Both grids are locked, including the hidden one,
    // so entering editor mode does not open a way round it.
    EXPECT_FALSE(w.CellGrid[0]->AllowEdit());
    EXPECT_FALSE(w.CellGrid[1]->AllowEdit());
    EXPECT_EQ(w.LblNFO->text(), mod.T(19) + QStringLiteral(": ") + mod.T(47) + QLatin1Char(' '));
    QTest::mouseClick(w.OptP[1], Qt::LeftButton);
    EXPECT_EQ(view().ItemCount(), 3);
    EXPECT_TRUE(w.CellGrid[0]->AllowEdit());
    EXPECT_TRUE(w.CellGrid[1]->AllowEdit());
}

TEST_F(FrmGridTest, AddIsRefusedForThePromptAndForBlanks)
{
    FrmGrid& w = open();
    const app::MyModState& mod = app::MyMod();
    w.aTab->setCurrentTab(1);
    // The page follows the current tab and not the argument: 0 is passed while tab 1 is current,
    // and the second page with the ADD button comes forward.
    w.aTab_TabClick(0);
    for (const QString& text : {mod.T(60), QStringLiteral("   "), QString()}) {
        platform::ScopedMsgBoxHandler boxes;
        w.setRulesBoxText(0, text);
        click(w.XPbtnGrid[5]);
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].prompt, mod.T(30) + QStringLiteral("\r\n") + mod.T(31));
        EXPECT_EQ(boxes.requests()[0].buttons, platform::vbInformation);
        EXPECT_EQ(boxes.requests()[0].title, mod.AppTitle);
        EXPECT_EQ(view().ItemCount(), 3);
    }
    // Blanks around a rule, and the prompt in other letters, make a rule.
    for (const QString& text : {QStringLiteral(" a.b "), mod.T(60).toLower()}) {
        platform::ScopedMsgBoxHandler boxes;
        // Each accepted text adds a row, so the count is taken afresh in every round.
        const int rows = view().ItemCount();
        w.setRulesBoxText(0, text);
        click(w.XPbtnGrid[5]);
        EXPECT_TRUE(boxes.requests().empty()) << text.toStdString();
        EXPECT_EQ(view().ItemCount(), rows + 1) << text.toStdString();
    }
}

TEST_F(FrmGridTest, AddInViewModeTakesTheBoxesAndTheirColours)
{
    FrmGrid& w = open();
    w.aTab->setCurrentTab(1);
    w.aTab_TabClick(0);
    w.setRulesBoxText(0, QStringLiteral(" new.rule "));
    w.setRulesBoxText(1, QStringLiteral("Typed comment"));
    click(w.XPundo[0]);                       // state FALSE -> TRUE, red against FALSE
    EXPECT_EQ(w.TxtAdd[1]->text(), QStringLiteral("TRUE"));
    click(w.XPbtnGrid[5]);
    ASSERT_EQ(view().ItemCount(), 4);
    EXPECT_EQ(view().Row(), 3);
    // The name goes into the grid with its blanks.
    EXPECT_EQ(view().CellText(3, 0), QStringLiteral(" new.rule "));
    EXPECT_EQ(view().CellText(3, 2), QStringLiteral("TRUE"));
    EXPECT_EQ(view().CellText(3, 3), QStringLiteral("FALSE"));
    EXPECT_EQ(view().CellText(3, 4), QStringLiteral("Typed comment"));
    // The check box is set from the state box, so the new row is ticked as if loaded with TRUE.
    EXPECT_TRUE(view().CellChecked(3, 1));
    EXPECT_EQ(view().CellBackColor(3, 2), StateRed);
    EXPECT_EQ(view().CellBackColor(3, 3), StateGreen);
    // The boxes keep their texts, so the same rule can be added again.
    click(w.XPbtnGrid[5]);
    EXPECT_EQ(view().ItemCount(), 5);
}

TEST_F(FrmGridTest, AddInEditorModeTakesTheFourBoxes)
{
    FrmGrid& w = open();
    w.XPbtnGrid_Click(0);
    w.setRulesBoxText(0, QStringLiteral("e.rule"));
    w.TxtAdd[1]->setText(QStringLiteral("\"Text\""));
    w.TxtAdd[2]->setText(QStringLiteral("\"\""));
    w.setRulesBoxText(1, QStringLiteral("c"));
    w.XPbtnGrid_Click(5);
    ASSERT_EQ(editor().ItemCount(), 3);
    EXPECT_EQ(editor().CellText(2, 0), QStringLiteral("e.rule"));
    EXPECT_EQ(editor().CellText(2, 1), QStringLiteral("\"Text\""));
    EXPECT_EQ(editor().CellText(2, 2), QStringLiteral("\"\""));
    EXPECT_EQ(editor().CellText(2, 3), QStringLiteral("c"));
    // ADD fills only the grid of the current mode.
    EXPECT_EQ(view().ItemCount(), 3);
}

TEST_F(FrmGridTest, AddRefusesANameOrValueThatUserJsCannotCarry)
{
    FrmGrid& w = open();
    const app::MyModState& mod = app::MyMod();
    w.XPbtnGrid_Click(0);
    struct Case {
        const char* rule;
        const char* value;
        const char* comment;
        int message;   // 0: added
    };
    // Message 80 answers a bad value, 81 a bad name and 85 a "|" in the rule, value or comment. An
    // empty value is accepted but a lone tab is not, so the tab is not trimmed away before the
    // check. The inner quote of "a"b" is no obstacle, while a quoted string with a "|" still is.
    const Case cases[] = {
        {"e.url", "https://example.com", "", 80}, {"e.tab", "\t", "", 80}, {"e.del\x7f", "1", "", 81},
        {"e.empty", "", "", 0}, {"e.quoted", "\"a\"b\"", "", 0}, {"e.home", "\"https://a.org|https://b.org\"", "", 85},
        {"e|bar", "1", "", 85}, {"e.comment", "1", "one|two", 85},
    };
    for (const Case& c : cases) {
        platform::ScopedMsgBoxHandler boxes;
        const int rows = editor().ItemCount();
        w.setRulesBoxText(0, QString::fromUtf8(c.rule));
        w.TxtAdd[1]->setText(QString::fromUtf8(c.value));
        w.setRulesBoxText(1, QString::fromUtf8(c.comment));
        w.XPbtnGrid_Click(5);
        if (c.message == 0) {
            EXPECT_TRUE(boxes.requests().empty()) << c.rule;
            EXPECT_EQ(editor().ItemCount(), rows + 1) << c.rule;
            continue;
        }
        ASSERT_EQ(boxes.requests().size(), 1u) << c.rule;
        EXPECT_EQ(boxes.requests()[0].prompt, shown(c.message)) << c.rule;
        EXPECT_EQ(boxes.requests()[0].title, mod.AppTitle);
        EXPECT_EQ(editor().ItemCount(), rows) << c.rule;
    }
}

// In-place editing: the cell's editor opened with F2, its text set as any key
// may have left it, and Enter pressed.
class CellCommit : public FrmGridTest {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // call still run.
    void commit(controls::grid::CellGrid& grid, int row, int col, const QString& text)
    {
        grid.model().RowColSet(row, col);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_TRUE(grid.editor()->isVisible());
        // Setting the text directly allows control characters that simulated typing might not
        // deliver.
        grid.editor()->setText(text);
        QTest::keyClick(grid.editor(), Qt::Key_Return);
    }
};

TEST_F(CellCommit, ATextUserJsCannotCarryIsRefusedAndTheOldTextStays)
{
    FrmGrid& w = open();
    struct Case {
        int grid;
        int col;
        const char* typed;
        int message;
    };
    // A "|" is refused in any column the user edits, as the home page's
    // several addresses are written, with a message that names it.
    const Case cases[] = {
        {0, 0, "a.one\x7f", 81},
        {0, 0, "a|b", 85},
        {0, 4, "one|two", 85},
        {1, 0, "\x7f", 81},
        {1, 1, "https://example.com", 80},
        {1, 1, "\"a\x01 b\"", 80},
        {1, 1, "12345678901", 80},
        {1, 0, "a|b", 85},
        {1, 1, "\"https://a.org|https://b.org\"", 85},
        {1, 2, "x|", 85},
        {1, 3, "|", 85},
    };
    for (const Case& c : cases) {
        if (c.grid == 1 && w.CellGrid[0]->isVisible())
            click(w.XPbtnGrid[0]);
        controls::grid::CellGrid& grid = *w.CellGrid[std::size_t(c.grid)];
        // Row 0 keeps its loaded text through all the cases, since every one of them is refused.
        const QString before = grid.model().CellText(0, c.col);
        platform::ScopedMsgBoxHandler boxes;
        commit(grid, 0, c.col, QString::fromUtf8(c.typed));
        ASSERT_EQ(boxes.requests().size(), 1u) << c.typed;
        EXPECT_EQ(boxes.requests()[0].prompt, shown(c.message)) << c.typed;
        EXPECT_EQ(grid.model().CellText(0, c.col), before) << c.typed;
        // The editor stays open on the typed text, to be mended or given up.
        EXPECT_TRUE(grid.editor()->isVisible()) << c.typed;
        EXPECT_EQ(grid.editor()->text(), QString::fromUtf8(c.typed));
        // Escape has to close the editor before the next case, because CONTINUE and a new edit
        // both start from a grid with no open editor.
        QTest::keyClick(grid.editor(), Qt::Key_Escape);
        EXPECT_FALSE(grid.editor()->isVisible()) << c.typed;
        EXPECT_EQ(grid.model().CellText(0, c.col), before) << c.typed;
    }
}

TEST_F(CellCommit, TextsUserJsCanCarryAreTaken)
{
    FrmGrid& w = open();
    click(w.XPbtnGrid[0]);
    controls::grid::CellGrid& grid = *w.CellGrid[1];
    platform::ScopedMsgBoxHandler boxes;
    // A negative number, a boolean in capitals, a string with backslashes and a string in single
    // quotes.
    for (const char* typed : {"-3", "TRUE", "\"C:\\dir\"", "'it's'"}) {
        commit(grid, 0, 1, QString::fromUtf8(typed));
        EXPECT_EQ(grid.model().CellText(0, 1), QString::fromUtf8(typed));
        EXPECT_FALSE(grid.editor()->isVisible());
    }
    // The default takes any text.
    commit(grid, 0, 2, QStringLiteral("https://example.com"));
    EXPECT_EQ(grid.model().CellText(0, 2), QStringLiteral("https://example.com"));
    EXPECT_TRUE(boxes.requests().empty());
}

// The Delete key as X11 sends it, with the text "\x7f", on a rule name of
// either grid: whatever the grid makes of the key, no name keeps the
// character, in the grid or in the saved rules files.
TEST_F(FrmGridTest, TheDeleteKeyNeverLeavesItsCharacterInARuleName)
{
    FrmGrid& w = open();
    // SAVE needs a profile to write to; with an empty list it would stop at its message and leave
    // the rules files untouched, and the check on them would prove nothing.
    app::MyMod().ProfileDirs = {m_dir.path() + QLatin1Char('/')};
    app::MyMod().ProfilePos = 1;
    // Enter may be refused below, and the handler takes the box that comes with it.
    platform::ScopedMsgBoxHandler boxes;
    for (int index : {0, 1}) {
        if (index == 1)
            click(w.XPbtnGrid[0]);
        controls::grid::CellGrid& grid = *w.CellGrid[std::size_t(index)];
        grid.model().RowColSet(0, 0);
        grid.setFocus();
        // The events are built by hand because the character they carry as text is the point of
        // the test.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(&grid, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(&grid, &release);
        // The key may or may not have opened the editor, so Enter goes to whichever widget is in
        // use.
        QTest::keyClick(grid.editor()->isVisible() ? static_cast<QWidget*>(grid.editor()) : &grid, Qt::Key_Return);
        // An editor still open here means Enter was refused. It is closed because the click on
        // button 0 or 1 that follows would stop on the refused text.
        if (grid.editor()->isVisible())
            QTest::keyClick(grid.editor(), Qt::Key_Escape);
        for (int r = 0; r < grid.model().ItemCount(); ++r)
            EXPECT_FALSE(holdsControlCharacter(grid.model().CellText(r, 0))) << "grid " << index << " row " << r;
    }
    click(w.XPbtnGrid[1]);
    for (const QString& file : {app::MyMod().RulesFileC1, app::MyMod().RulesFileC2})
        EXPECT_FALSE(bytesOf(file).contains('\x7f')) << file.toStdString();
}

TEST_F(FrmGridTest, DeleteNeedsTheEditingOption)
{
    FrmGrid& w = open();
    view().RowColSet(1);
    app::MyMod().AllowConfigEdit = false;
    // The button's handler looks at the option on the spot, so the flag takes effect without
    // showing the window again.
    w.XPbtnGrid_Click(6);
    EXPECT_EQ(view().ItemCount(), 3);
    app::MyMod().AllowConfigEdit = true;
    w.aTab->setCurrentTab(1);
    w.aTab_TabClick(0);
    click(w.XPbtnGrid[6]);
    ASSERT_EQ(view().ItemCount(), 2);
    // Row 1 was still the current row, so a.two is gone and a.three has moved up into its place.
    EXPECT_EQ(view().CellText(1, 0), QStringLiteral("a.three"));
    EXPECT_TRUE(w.CellGrid[0]->AllowDelete());
}

TEST_F(FrmGridTest, ZoomInThenOutRestoresTheNormalLayout)
{
    FrmGrid& w = open();
    const QSize normal = w.size();
    const QRect grid = w.CellGrid[0]->geometry();
    // The user cannot resize the window in either layout.
    const auto expectFixed = [&w] {
        const QSize size = w.size();
        // Minimum and maximum size both equal the current size, so the window ignores the request
        // to grow by 120 by 80. Zooming has to move both limits along with the size, which is why
        // this runs after each switch.
        w.resize(size + QSize(120, 80));
        EXPECT_EQ(w.size(), size);
        EXPECT_EQ(w.minimumSize(), size);
        EXPECT_EQ(w.maximumSize(), size);
    };
    expectFixed();
    click(w.XPbtnGrid[4]);
    expectFixed();
    // The zoom is kept in the shared state and not only in the window, so it must be off again
    // before the test ends.
    EXPECT_TRUE(app::MyMod().GridZoom);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.XPbtnGrid[4]->isVisible());
    EXPECT_TRUE(w.XPbtnGrid[2]->isVisible());
    EXPECT_GT(w.CellGrid[0]->width(), grid.width());
    click(w.XPbtnGrid[2]);
    expectFixed();
    EXPECT_FALSE(app::MyMod().GridZoom);
    EXPECT_EQ(w.size(), normal);
    EXPECT_TRUE(w.XPbtnGrid[4]->isVisible());
    EXPECT_FALSE(w.XPbtnGrid[2]->isVisible());
    EXPECT_EQ(w.CellGrid[0]->y(), grid.y());
}

TEST_F(FrmGridTest, ToggleButtonsColourTheStateBox)
{
    FrmGrid& w = open();
    w.aTab->setCurrentTab(1);
    w.aTab_TabClick(0);
    const auto base = [&](int i) { return platform::fromQColor(w.TxtAdd[std::size_t(i)]->palette().color(QPalette::Base)); };
    // Both boxes start at FALSE. Switching the default to TRUE turns the state box red, and
    // switching the state to TRUE makes them equal and green again. The colour shows on box 1
    // whichever button was clicked.
    click(w.XPundo[1]);
    EXPECT_EQ(w.TxtAdd[2]->text(), QStringLiteral("TRUE"));
    EXPECT_EQ(base(1), StateRed);
    click(w.XPundo[0]);
    EXPECT_EQ(w.TxtAdd[1]->text(), QStringLiteral("TRUE"));
    EXPECT_EQ(base(1), StateGreen);
    // The two boxes are compared as they read: a default typed "true" in
    // editor mode differs from the toggled "TRUE".
    w.XPbtnGrid_Click(0);
    w.TxtAdd[2]->setText(QStringLiteral("true"));
    // Editor mode has emptied the state box, and two clicks bring it to TRUE.
    click(w.XPundo[0]);
    click(w.XPundo[0]);
    EXPECT_EQ(w.TxtAdd[1]->text(), QStringLiteral("TRUE"));
    EXPECT_EQ(base(1), StateRed);
}

TEST_F(FrmGridTest, PromptIsClearedWhenTheBoxTakesTheFocus)
{
    FrmGrid& w = open();
    const app::MyModState& mod = app::MyMod();
    w.aTab->setCurrentTab(1);
    w.aTab_TabClick(0);
    EXPECT_EQ(w.rulesBoxText(0), mod.T(60));
    const auto focusIn = [&](int i) {
        // The event is sent straight to the editor, so the test does not depend on the window
        // being active or on where the focus was before.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(w.TxtRules[std::size_t(i)]->editor(), &in);
    };
    focusIn(0);
    EXPECT_TRUE(w.rulesBoxText(0).isEmpty());
    w.setRulesBoxText(1, QStringLiteral("kept"));
    focusIn(1);
    // The box is cleared only when it holds the prompt, so text the user typed survives a change
    // of focus.
    EXPECT_EQ(w.rulesBoxText(1), QStringLiteral("kept"));
    // Typed text equal to the prompt is cleared too.
    w.setRulesBoxText(1, mod.T(61));
    focusIn(1);
    EXPECT_TRUE(w.rulesBoxText(1).isEmpty());
}

TEST_F(FrmGridTest, TabClickShowsThePageOfTheCurrentTab)
{
    FrmGrid& w = open();
    const auto& tab = w.aTab->tabInfo(1);
    // The press alone changes the tab; no release is sent.
    QTest::mousePress(w.aTab, Qt::LeftButton, {}, QPoint(tab.Left + tab.Width / 2, tab.Top + tab.Height / 2));
    EXPECT_EQ(w.aTab->CurrentTab(), 1);
    EXPECT_TRUE(w.Pgrid[1]->isVisible());
    EXPECT_FALSE(w.Pgrid[0]->isVisible());
}

TEST_F(FrmGridTest, CheckBoxColumnBecomesTheState)
{
    FrmGrid& w = open();
    struct Case {
        const char* check;
        const char* defaultValue;
        const char* state;
        std::uint32_t colour;
    };
    // The check cell is understood as 1 or 0, as TRUE or FALSE in any case, and as the Italian
    // words Vero and falso. Its default is compared without regard to case or outer blanks, so "
    // true " matches TRUE. Two empty cells are equal too and give green.
    const Case cases[] = {
        {"1", "true", "TRUE", StateGreen},     {"0", "true", "FALSE", StateRed},
        {"Vero", " true ", "TRUE", StateGreen}, {"falso", "true", "FALSE", StateRed},
        {"TRUE", "false", "TRUE", StateRed},    {"False", "FALSE", "FALSE", StateGreen},
        {"", "", "", StateGreen},
    };
    // The handler is called without a real mouse position, so row 0 is made current beforehand.
    view().RowColSet(0);
    for (const Case& c : cases) {
        view().setCellText(0, 1, QString::fromUtf8(c.check));
        view().setCellText(0, 3, QString::fromUtf8(c.defaultValue));
        // Selected again for each case, since a red result clears the selection.
        view().setRowSelected(0, true);
        w.CellGrid_MouseUp(0);
        EXPECT_EQ(view().CellText(0, 2), QString::fromUtf8(c.state)) << c.check;
        // The check cell is rewritten along with the state, so the "1" of the first case now reads
        // TRUE.
        EXPECT_EQ(view().CellText(0, 1).toUpper(), QString::fromUtf8(c.state)) << c.check;
        EXPECT_EQ(view().CellBackColor(0, 2), c.colour) << c.check;
        // A state that differs from its default clears the selection.
        EXPECT_EQ(view().RowSelected(0), c.colour == StateGreen) << c.check;
    }
}

TEST_F(FrmGridTest, ClickingACheckBoxTogglesTheStateAndItsColour)
{
    FrmGrid& w = open();
    controls::grid::CellGrid& grid = *w.CellGrid[0];
    const auto clickCheckBox = [&](int row) {
        const QRect e = grid.ColExtent(1);
        const QPoint p = grid.surfaceOrigin()
                         + QPoint(e.left() + e.width() / 2, grid.RowTop(row) + view().rowHeightPx(row) / 2);
        // The pointer is moved to the box before the click, as a real mouse would do.
        QTest::mouseMove(&grid, p);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, p);
    };
    // Row 1: "a.two", default true, loaded unticked.
    clickCheckBox(1);
    EXPECT_TRUE(view().CellChecked(1, 1));
    EXPECT_EQ(view().CellText(1, 2), QStringLiteral("TRUE"));
    EXPECT_EQ(view().CellBackColor(1, 2), StateGreen);
    clickCheckBox(1);
    EXPECT_FALSE(view().CellChecked(1, 1));
    EXPECT_EQ(view().CellText(1, 2), QStringLiteral("FALSE"));
    EXPECT_EQ(view().CellBackColor(1, 2), StateRed);
    // Without the editing option the box stays as it is.
    app::MyMod().AllowConfigEdit = false;
    // For in-place editing the window takes up the option when it is shown, so it is shown again
    // after the change.
    w.showFromMain();
    clickCheckBox(1);
    EXPECT_FALSE(view().CellChecked(1, 1));
}

TEST_F(FrmGridTest, ClosingFromTheTitleBarReturnsToTheMainWindow)
{
    FrmGrid& w = open();
    // The window is taken to the default set and into editor mode, so that closing has both to
    // undo.
    QTest::mouseClick(w.OptP[0], Qt::LeftButton);
    w.XPbtnGrid_Click(0);
    const int shown = host.mainShown;
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The title bar only hides the window; it stays loaded and can be shown again.
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(host.mainShown, shown + 1);
    EXPECT_TRUE(w.OptP[1]->isChecked());
    EXPECT_EQ(view().ItemCount(), 3);
    // isVisibleTo is used because the window itself is hidden, and isVisible would then be false
    // for both buttons.
    EXPECT_TRUE(w.XPbtnGrid[0]->isVisibleTo(&w));
    EXPECT_FALSE(w.XPbtnGrid[1]->isVisibleTo(&w));
}

TEST_F(FrmGridTest, IsRegisteredWhileLoadedAndClosesWithTheProgram)
{
    FrmGrid& w = open();
    EXPECT_TRUE(app::isWindowLoaded(QStringLiteral("FrmGrid")));
    int ended = 0;
    // The handler stands in for the end of the program, so CloseAll can run inside the test, and
    // counts that it is called once.
    app::setProgramEndHandler([&ended] { ++ended; });
    app::CloseAll(QString());
    // The handler refers to a local variable, so it is removed before the test returns. The ending
    // flag is cleared as well, because both are shared with the tests that run later.
    app::setProgramEndHandler({});
    app::resetProgramEnding();
    EXPECT_EQ(ended, 1);
    // Unlike closing from the title bar, the end of the program unloads the window and does not
    // bring the main window back.
    EXPECT_FALSE(w.loaded());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(app::isWindowLoaded(QStringLiteral("FrmGrid")));
    EXPECT_EQ(host.mainShown, 0);
}

} // namespace
} // namespace vantrel::rules
