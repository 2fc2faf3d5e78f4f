// A cell edit still open when the user gives the rules editor a command: the
// command takes the typed text as Enter would, or stops on it when the text
// is refused; closing the window drops it.
#include "frmgridfixture.h"

#include "controls/searchbox.h"
#include "controls/tabstrip.h"

#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace vantrel::rules {
namespace {

using Grid = controls::grid::CellGrid;

class FrmGridOpenEdit : public test::FrmGridTest {
protected:
    void SetUp() override
    {
        FrmGridTest::SetUp();
        QDir(m_dir.path()).mkpath(QStringLiteral("profile"));
        m_profile = m_dir.filePath(QStringLiteral("profile/"));
        app::MyMod().ProfileDirs = {m_profile};
        app::MyMod().ProfilePos = 1;
    }

    // The tab of a page clicked, as the user brings the page forward.
    static void showPage(FrmGrid& w, int page)
    {
        if (w.aTab->CurrentTab() == page)
            return;
        const auto& tab = w.aTab->tabInfo(page);
        QTest::mouseClick(w.aTab, Qt::LeftButton, {}, QPoint(tab.Left + tab.Width / 2, tab.Top + tab.Height / 2));
        ASSERT_TRUE(w.Pgrid[std::size_t(page)]->isVisible());
    }

    // A button of the window clicked on its page: ADD and DELETE stand on
    // the new-rule page, the others on the grid page.
    static void press(FrmGrid& w, int index)
    {
        showPage(w, index >= 5 ? 1 : 0);
        click(w.XPbtnGrid[std::size_t(index)]);
    }

    // The cell made current and the text typed into it, with no Enter: the
    // first character opens the editor, as the grid's typing mode does, and
    // the others go where the focus then is, into the editor.
    static void type(Grid& grid, int row, int col, const QString& text)
    {
        grid.model().RowColSet(row, col);
        grid.setFocus();
        for (const QChar c : text)
            QTest::keyClicks(grid.editor()->isVisible() ? static_cast<QWidget*>(grid.editor()) : &grid, QString(c));
        ASSERT_TRUE(grid.editor()->isVisible());
        ASSERT_EQ(grid.editor()->text(), text);
    }

    // The focus taken to the rule box of the new-rule page, as a click there does.
    static void focusRuleBox(FrmGrid& w)
    {
        showPage(w, 1);
        QTest::mouseClick(w.TxtRules[0]->editor(), Qt::LeftButton);
        w.TxtRules[0]->editor()->setFocus(Qt::MouseFocusReason);
        showPage(w, 0);
    }

    QByteArray userJs() const { return bytesOf(m_profile + QStringLiteral("user.js")); }

    QString m_profile;
};

// The path: the value typed, SAVE clicked with the editor open, with
// the focus still in the editor or moved to the new-rule page first.
TEST_F(FrmGridOpenEdit, SaveTakesTheValueStillBeingTyped)
{
    for (bool focusMoved : {false, true}) {
        FrmGrid& w = open();
        press(w, 0);
        type(*w.CellGrid[1], 0, 1, QStringLiteral("77"));
        if (focusMoved)
            focusRuleBox(w);
        press(w, 1);
        EXPECT_TRUE(userJs().contains("user_pref (\"b.num\",77);\r\n")) << focusMoved << userJs().constData();
        EXPECT_TRUE(bytesOf(app::MyMod().RulesFileC2).startsWith("b.num|77|0|A number.\r\n")) << focusMoved;
        ASSERT_FALSE(host.lines.empty());
        EXPECT_TRUE(host.lines.back().contains(app::MyMod().T(49))) << focusMoved;
        EXPECT_FALSE(w.isVisible());
        host.lines.clear();
    }
}

TEST_F(FrmGridOpenEdit, ContinueTakesTheDescriptionStillBeingTyped)
{
    FrmGrid& w = open();
    type(*w.CellGrid[0], 1, 4, QStringLiteral("Typed"));
    press(w, 0);
    EXPECT_FALSE(w.CellGrid[0]->editor()->isVisible());
    EXPECT_EQ(view().CellText(1, 4), QStringLiteral("Typed"));
    press(w, 1);
    EXPECT_TRUE(bytesOf(app::MyMod().RulesFileC1).contains("a.two||false|true|Typed\r\n"));
}

TEST_F(FrmGridOpenEdit, AddTakesTheOpenEditThenAddsTheRule)
{
    FrmGrid& w = open();
    press(w, 0);
    type(*w.CellGrid[1], 1, 3, QStringLiteral("Typed"));
    w.setRulesBoxText(0, QStringLiteral("c.new"));
    w.TxtAdd[1]->setText(QStringLiteral("1"));
    press(w, 5);
    ASSERT_EQ(editor().ItemCount(), 3);
    EXPECT_EQ(editor().CellText(1, 3), QStringLiteral("Typed"));
    EXPECT_EQ(editor().CellText(2, 0), QStringLiteral("c.new"));
}

// Every command that reads or replaces the grids stops on a refused text:
// the refusal is shown, and the editor stays open on what was typed.
TEST_F(FrmGridOpenEdit, ARefusedTextStopsEveryCommand)
{
    struct Command {
        const char* name;
        bool editorMode;
        std::function<void(FrmGrid&)> before;   // what brings the command's button forward
        std::function<void(FrmGrid&)> run;
    };
    const auto button = [](int index) { return [index](FrmGrid& w) { press(w, index); }; };
    const auto nothing = [](FrmGrid&) {};
    const auto zoomIn = [](FrmGrid& w) { press(w, 4); };
    const Command commands[] = {
        {"CONTINUE", false, nothing, button(0)},
        {"ADD in view mode", false, nothing, button(5)},
        {"DELETE in view mode", false, nothing, button(6)},
        {"set switch", false, nothing, [](FrmGrid& w) { QTest::mouseClick(w.OptP[0], Qt::LeftButton); }},
        {"back", false, nothing, button(3)},
        {"zoom in", false, nothing, button(4)},
        {"zoom out", false, zoomIn, button(2)},
        {"SAVE", true, nothing, button(1)},
        {"ADD in editor mode", true, nothing, button(5)},
        {"DELETE in editor mode", true, nothing, button(6)},
        {"back from editor mode", true, nothing, button(3)},
        {"zoom in in editor mode", true, nothing, button(4)},
    };
    const app::MyModState& mod = app::MyMod();
    for (const Command& c : commands) {
        FrmGrid& w = open();
        if (c.editorMode)
            press(w, 0);
        c.before(w);
        w.setRulesBoxText(0, QStringLiteral("c.new"));
        Grid& grid = *w.CellGrid[c.editorMode ? 1 : 0];
        const int col = c.editorMode ? 1 : 0;
        const QString typed = c.editorMode ? QStringLiteral("https://example.com") : QStringLiteral("a.one\x7f");
        const QString before = grid.model().CellText(0, col);
        grid.model().RowColSet(0, col);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_TRUE(grid.editor()->isVisible()) << c.name;
        grid.editor()->setText(typed);
        const auto state = [&] {
            return QStringLiteral("view %1 save %2 shown %3 zoom %4 custom %5 rows %6/%7 main %8 log %9")
                       .arg(w.CellGrid[0]->isVisible())
                       .arg(!w.XPbtnGrid[1]->isHidden())
                       .arg(w.isVisible())
                       .arg(mod.GridZoom)
                       .arg(w.OptP[1]->isChecked())
                       .arg(view().ItemCount())
                       .arg(editor().ItemCount())
                       .arg(host.mainShown)
                       .arg(host.lines.size());
        };
        const std::string stateBefore = state().toStdString();
        platform::ScopedMsgBoxHandler boxes;
        c.run(w);
        ASSERT_EQ(boxes.requests().size(), 1u) << c.name;
        EXPECT_EQ(boxes.requests()[0].prompt, mod.T(c.editorMode ? 80 : 81)) << c.name;
        EXPECT_EQ(state().toStdString(), stateBefore) << c.name;
        EXPECT_TRUE(grid.editor()->isVisible()) << c.name;
        EXPECT_EQ(grid.editor()->text(), typed) << c.name;
        EXPECT_EQ(grid.model().CellText(0, col), before) << c.name;
        EXPECT_EQ(userJs(), QByteArray("<missing>")) << c.name;
        QTest::keyClick(grid.editor(), Qt::Key_Escape);
        w.MostraFormPrincipale();
        w.Zoom_MINUS();
        w.hide();
    }
}

// Closing from the title bar saves nothing and keeps no typed text behind:
// the editor opened again shows what the rules files hold, with no editor open.
TEST_F(FrmGridOpenEdit, ClosingTheWindowDropsTheOpenEdit)
{
    const QByteArray c2 = bytesOf(app::MyMod().RulesFileC2);
    platform::ScopedMsgBoxHandler boxes;
    FrmGrid& w = open();
    press(w, 0);
    type(*w.CellGrid[1], 0, 1, QStringLiteral("https://example.com"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.CellGrid[1]->EditPending());
    EXPECT_FALSE(w.CellGrid[1]->editor()->isVisible());
    open();
    press(w, 0);
    EXPECT_EQ(editor().CellText(0, 1), QStringLiteral("5"));
    press(w, 1);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(bytesOf(app::MyMod().RulesFileC2), c2);
}

} // namespace
} // namespace vantrel::rules
