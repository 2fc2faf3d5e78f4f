/*
 * Saves from the rules editor and compares the files left on disk byte by byte, along with the log
 * lines and message boxes. Each test first points the shared app::MyMod() state at its profile
 * folders and rules files, then opens the window, enters editor mode with button 0 and saves with
 * button 1. A save writes user.js from the rows of both grids and puts each grid back into its own
 * rules file. The log tells the outcome: a line for each row left out or profile that failed, then
 * a summary with the number of user.js files written.
 */
#include "frmgridfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vantrel::rules {
namespace {

class FrmGridSave : public test::FrmGridTest {
protected:
    // The folder is created here, so a test that wants a failing profile builds its path without
    // this helper. The trailing slash matters because callers append "user.js" directly.
    QString profile(const char* name)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("profiles/") + QLatin1String(name));
        return m_dir.filePath(QStringLiteral("profiles/") + QLatin1String(name)) + QLatin1Char('/');
    }
    void setProfiles(const std::vector<QString>& dirs)
    {
        // The list and its count are set together; ProfilePos equals the number of entries.
        app::MyMod().ProfileDirs = dirs;
        app::MyMod().ProfilePos = int(dirs.size());
    }
    // Opens the editor, enters editor mode and presses SALVA.
    FrmGrid& saveFromEditor(bool defaultSet = false)
    {
        FrmGrid& w = open();
        // The set has to be chosen before button 0, which loads the editor file of the set
        // selected at that moment.
        if (defaultSet)
            QTest::mouseClick(w.OptP[0], Qt::LeftButton);
        click(w.XPbtnGrid[0]);
        click(w.XPbtnGrid[1]);
        return w;
    }
    QString logLine(const QString& message) const
    {
        // The timestamp is read from the host when the expected line is built, so an exact match
        // relies on it being the one the save used.
        return host.log.timestamp() + QStringLiteral("  \u00A4  ") + message;
    }

    // The view rows come first, with their state in lower case, then the editor rows with their
    // value as it stands. Defaults and descriptions do not reach user.js.
    const QByteArray customUserJs = "user_pref (\"a.one\",true);\r\n"
                                    "user_pref (\"a.two\",false);\r\n"
                                    "user_pref (\"a.three\",true);\r\n"
                                    "user_pref (\"b.num\",5);\r\n"
                                    "user_pref (\"b.str\",\"Hello\");\r\n";
};

TEST_F(FrmGridSave, WritesUserJsIntoEveryProfileAndSavesTheRules)
{
    const QString a = profile("a");
    const QString b = profile("b");
    // Folder a is listed twice but counts once: three entries give the "(2)" at the end of the log
    // line below.
    setProfiles({a, a, b});
    FrmGrid& w = saveFromEditor();
    EXPECT_EQ(bytesOf(a + "user.js"), customUserJs);
    EXPECT_EQ(bytesOf(b + "user.js"), customUserJs);
    const app::MyModState& mod = app::MyMod();
    EXPECT_EQ(bytesOf(mod.RulesFileC1), QByteArray("a.one||true|true|First rule.\r\n"
                                                   "a.two||false|true|Second rule.\r\n"
                                                   "a.three||true|false|Third rule.\r\n"));
    // The two rules files end differently: the view file closes its last row with CR LF, the
    // editor file does not.
    EXPECT_EQ(bytesOf(mod.RulesFileC2), QByteArray("b.num|5|0|A number.\r\nb.str|\"Hello\"|\"\"|A string."));
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0], logLine(QStringLiteral("about:config ") + mod.CustomSetName + QLatin1Char(' ') + mod.T(49)
                                     + QStringLiteral(" (2)")));
    EXPECT_GE(host.shownLast, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(host.mainShown, 1);
    // The window is hidden by now, so isVisible would be false for any of its children;
    // isVisibleTo asks whether the button would show along with the window, which means view mode
    // is back.
    EXPECT_TRUE(w.XPbtnGrid[0]->isVisibleTo(&w));
    EXPECT_EQ(w.LblNFO->text(), QStringLiteral("about:config - impostazioni ") + mod.CustomSetName + QLatin1Char(' ')
                                    + mod.T(50) + host.log.timestamp() + QLatin1Char(' '));
}

TEST_F(FrmGridSave, DefaultSetWritesTheDefaultFilesAndLogsItsName)
{
    setProfiles({profile("a")});
    // Read before the save, to prove at the end that saving the default set leaves the custom file
    // alone.
    const QByteArray customView = bytesOf(app::MyMod().RulesFileC1);
    // A rule added in editor mode reaches both user.js and the default editor file.
    FrmGrid& w = open();
    QTest::mouseClick(w.OptP[0], Qt::LeftButton);
    // The handlers are called directly, so the test does not have to bring forward the page that
    // holds the ADD button.
    w.XPbtnGrid_Click(0);
    w.setRulesBoxText(0, QStringLiteral("  added.rule "));
    w.TxtAdd[1]->setText(QStringLiteral(" \"MiXed\" "));
    w.setRulesBoxText(1, QStringLiteral(" A comment. "));
    w.XPbtnGrid_Click(5);
    w.XPbtnGrid_Click(1);
    const app::MyModState& mod = app::MyMod();
    EXPECT_EQ(bytesOf(mod.RulesFileD1), QByteArray("d.one||false|true|Default one.\r\nd.two||true|true|Default two.\r\n"));
    // The blanks typed around the name, value and comment are gone, the letter case of the value
    // is kept, and the default box left empty gives an empty third field.
    EXPECT_EQ(bytesOf(mod.RulesFileD2), QByteArray("d.num|1|0|Default number.\r\nadded.rule|\"MiXed\"||A comment."));
    EXPECT_EQ(bytesOf(mod.RulesFileC1), customView);
    EXPECT_EQ(bytesOf(mod.ProfileDirs[0] + "user.js"), QByteArray("user_pref (\"d.one\",false);\r\n"
                                                                  "user_pref (\"d.two\",true);\r\n"
                                                                  "user_pref (\"d.num\",1);\r\n"
                                                                  "user_pref (\"added.rule\",\"MiXed\");\r\n"));
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_TRUE(host.lines[0].contains(QStringLiteral("about:config ") + mod.DefaultSetName + QLatin1Char(' ')));
    // Leaving selects the custom set again.
    EXPECT_TRUE(w.OptP[1]->isChecked());
}

TEST_F(FrmGridSave, NoProfileShowsTheMessageAndWritesNothing)
{
    const QByteArray before = bytesOf(app::MyMod().RulesFileC2);
    // A list with one blank entry counts as no profile, just like an empty list.
    for (const std::vector<QString>& dirs : {std::vector<QString>{}, std::vector<QString>{QStringLiteral("  ")}}) {
        setProfiles(dirs);
        platform::ScopedMsgBoxHandler boxes;
        FrmGrid& w = open();
        click(w.XPbtnGrid[0]);
        // The grid now differs from its file, so an unchanged file below shows that nothing was
        // saved.
        editor().setCellText(0, 1, QStringLiteral("99"));
        click(w.XPbtnGrid[1]);
        ASSERT_EQ(boxes.requests().size(), 1u);
        const app::MyModState& mod = app::MyMod();
        EXPECT_EQ(boxes.requests()[0].prompt, QStringLiteral("\r\n\r\n") + mod.T(72) + QStringLiteral("\r\n\r\n")
                                                  + mod.T(73) + QStringLiteral("\r\n\r\n") + mod.T(74)
                                                  + QStringLiteral("\r\n") + mod.T(75) + QStringLiteral("\r\n")
                                                  + mod.T(76));
        EXPECT_EQ(boxes.requests()[0].title, mod.AppTitle);
        // The stopped save leaves the user in editor mode with the edit still in the grid, free to
        // pick a profile and try again.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.CellGrid[1]->isVisible());
        EXPECT_EQ(bytesOf(mod.RulesFileC2), before);
        EXPECT_TRUE(host.lines.empty());
        // The stopped save did not leave editor mode, and the next round needs button 0, which
        // shows in view mode.
        w.MostraFormPrincipale();
    }
}

TEST_F(FrmGridSave, AFailingProfileIsLoggedAndTheOthersWritten)
{
    const QString a = profile("a");
    const QString gone = m_dir.filePath(QStringLiteral("profiles/gone/"));
    // The failing folder stands first, so the test also shows that a failure does not end the loop
    // over the profiles. The "(1)" counts the files written, not the profiles tried.
    setProfiles({gone, a});
    saveFromEditor();
    EXPECT_EQ(bytesOf(a + "user.js"), customUserJs);
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_TRUE(host.lines[0].contains(gone + QStringLiteral("user.js")));
    EXPECT_TRUE(host.lines[1].endsWith(QStringLiteral(" (1)")));
}

TEST_F(FrmGridSave, NoUserJsWrittenLogsEachFailureAndNoSuccess)
{
    const QString gone1 = m_dir.filePath(QStringLiteral("profiles/gone1/"));
    const QString gone2 = m_dir.filePath(QStringLiteral("profiles/gone2/"));
    setProfiles({gone1, gone2});
    saveFromEditor();
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_TRUE(host.lines[0].contains(gone1 + QStringLiteral("user.js")));
    EXPECT_TRUE(host.lines[1].contains(gone2 + QStringLiteral("user.js")));
    // T(49) is the text of the success line; with no file written there is no summary at all, not
    // one with "(0)".
    for (const QString& line : host.lines)
        EXPECT_FALSE(line.contains(app::MyMod().T(49))) << line.toStdString();
}

TEST_F(FrmGridSave, FailedRulesSaveShowsTheBoxAndLogsBothOutcomes)
{
    const QString a = profile("a");
    setProfiles({a});
    const QString missing = m_dir.filePath(QStringLiteral("no-folder/VTL-user-C1.txt"));
    // The folder does not exist, so the view file can be neither read on opening nor written on
    // saving. The path is changed before open() for that reason.
    app::MyMod().RulesFileC1 = missing;
    const QByteArray editorBefore = bytesOf(app::MyMod().RulesFileC2);
    platform::ScopedMsgBoxHandler boxes;
    FrmGrid& w = open();
    click(w.XPbtnGrid[0]);
    click(w.XPbtnGrid[1]);
    const app::MyModState& mod = app::MyMod();
    ASSERT_EQ(boxes.requests().size(), 2u);   // the missing view file on opening, then the save
    EXPECT_TRUE(boxes.requests()[1].prompt.startsWith(mod.T(25) + QStringLiteral(" SalvaUserGrids()")));
    EXPECT_EQ(bytesOf(mod.RulesFileC2), editorBefore);
    // user.js is written even though the rules cannot be saved, hence two log lines: T(83) with
    // the count of user.js files, then T(84) with the path that failed and the reason.
    EXPECT_TRUE(platform::FileExists(a + "user.js"));
    const QString about = QStringLiteral("about:config ") + mod.CustomSetName + QLatin1Char(' ');
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[0], logLine(about + mod.T(83) + QStringLiteral(" (1)")));
    EXPECT_TRUE(host.lines[1].startsWith(logLine(about + mod.T(84) + QLatin1Char(' ') + missing + QStringLiteral(" - "))))
        << host.lines[1].toStdString();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FrmGridSave, AValueFirefoxCannotReadIsLeftOutAndNamed)
{
    const QString a = profile("a");
    setProfiles({a});
    // A hand-edited rules file: a value without quotes between two good rows.
    ASSERT_TRUE(platform::writeFileAtomic(app::MyMod().RulesFileC2,
                                          "b.num|5|0|A number.\r\nb.url|https://example.com||\r\nb.str|\"a\"b\"|\"\"|"));
    saveFromEditor();
    // The outer quotes of "a"b" delimit the string and the inner one is escaped, so that row is
    // good. The address without quotes is neither a number, a boolean nor a string, and its row is
    // skipped.
    EXPECT_EQ(bytesOf(a + "user.js"), QByteArray("user_pref (\"a.one\",true);\r\n"
                                                 "user_pref (\"a.two\",false);\r\n"
                                                 "user_pref (\"a.three\",true);\r\n"
                                                 "user_pref (\"b.num\",5);\r\n"
                                                 "user_pref (\"b.str\",\"a\\\"b\");\r\n"));
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[0], logLine(QStringLiteral("user.js: b.url = https://example.com - ") + app::MyMod().T(82)));
    EXPECT_TRUE(host.lines[1].endsWith(QStringLiteral(" (1)")));
}

// Hand-edited lines the writers would turn into rules that user.js takes: a
// control character in a name or a value, a "|" inside a field. Every SAVE
// leaves them out of user.js with a line of the log each and writes them
// back as they were read, so the next SAVE leaves them out again.
TEST_F(FrmGridSave, HandEditedLinesStayOutOfUserJsOnEverySave)
{
    const QString a = profile("a");
    setProfiles({a});
    const app::MyModState& mod = app::MyMod();
    // A view row has five fields and v.six has six, since the "|" in its description splits it.
    const QByteArray view = "a.one||true|true|First rule.\r\n"
                            "v.tab\t||true|true|A tab in the name.\r\n"
                            "v.six||true|true|d|e\r\n";
    // An editor row has four fields. The "|" between the two addresses makes b.home five, and
    // b.five has one field too many as well.
    const QByteArray edit = "b.num|5|0|A number.\r\n"
                            "b.tab|\"a\tb\"|\"\"|A tab in the value.\r\n"
                            "b.home|\"https://a.org|https://b.org\"|\"about:home\"|Two pages.\r\n"
                            "b.five|1|2|3|4";
    ASSERT_TRUE(platform::writeFileAtomic(mod.RulesFileC1, view));
    ASSERT_TRUE(platform::writeFileAtomic(mod.RulesFileC2, edit));
    const QString bar = shown(86);
    // The second round reads the files written by the first, so a row changed on its way through
    // the grid would show up here as a different file or a rule that slips into user.js.
    for (int save = 1; save <= 2; ++save) {
        host.lines.clear();
        saveFromEditor();
        EXPECT_EQ(bytesOf(a + "user.js"), QByteArray("user_pref (\"a.one\",true);\r\n"
                                                     "user_pref (\"b.num\",5);\r\n"))
            << "save " << save;
        EXPECT_EQ(bytesOf(mod.RulesFileC1), view) << "save " << save;
        EXPECT_EQ(bytesOf(mod.RulesFileC2), edit) << "save " << save;
        ASSERT_EQ(host.lines.size(), 6u) << "save " << save;
        // View rows are reported before editor rows, each in file order. The value is logged as it
        // was split, so b.home stops at its first address, and the tab inside b.tab is logged as a
        // blank.
        const QStringList expected{
            logLine(QStringLiteral("user.js: v.tab = true - ") + mod.T(82)),
            logLine(QStringLiteral("user.js: v.six = true - ") + bar),
            logLine(QStringLiteral("user.js: b.tab = \"a b\" - ") + mod.T(82)),
            logLine(QStringLiteral("user.js: b.home = \"https://a.org - ") + bar),
            logLine(QStringLiteral("user.js: b.five = 1 - ") + bar),
        };
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(host.lines[std::size_t(i)].toStdString(), expected[i].toStdString()) << "save " << save;
        EXPECT_TRUE(host.lines[5].endsWith(QStringLiteral(" (1)"))) << "save " << save;
    }
}

// A kept row is shown greyed and is not edited in place, in its text or its
// check box: what it holds stays as its rules file holds it. DELETE takes it
// away, and the next SAVE leaves it out of the rules file.
TEST_F(FrmGridSave, AKeptRowIsNotEditedButCanBeDeleted)
{
    setProfiles({profile("a")});
    const app::MyModState& mod = app::MyMod();
    ASSERT_TRUE(platform::writeFileAtomic(mod.RulesFileC1, "a.one||true|true|First rule.\r\n"
                                                           "v.six||false|true|d|e\r\n"));
    FrmGrid& w = open();
    controls::grid::CellGrid& grid = *w.CellGrid[0];
    ASSERT_EQ(view().ItemCount(), 2);
    // The grey covers every column of the kept row and none of the ordinary row above it.
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(view().CellForeColor(1, col), 0x808080u) << col;
        EXPECT_NE(view().CellForeColor(0, col), 0x808080u) << col;
    }
    // These two columns hold typed text, and F2 and plain typing are two ways to open the editor,
    // so both are tried on each.
    for (int col : {0, 4}) {
        view().RowColSet(1, col);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        EXPECT_FALSE(grid.editor()->isVisible()) << col;
        QTest::keyClicks(&grid, QStringLiteral("x"));
        EXPECT_FALSE(grid.editor()->isVisible()) << col;
    }
    const QRect e = grid.ColExtent(1);
    // Column and row positions are relative to the drawing surface, so its origin is added to get
    // a point in the widget.
    const QPoint box = grid.surfaceOrigin() + QPoint(e.left() + e.width() / 2, grid.RowTop(1) + view().rowHeightPx(1) / 2);
    QTest::mouseMove(&grid, box);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, box);
    // The row was loaded with state false, so a click that got through would leave it ticked with
    // the text TRUE.
    EXPECT_FALSE(view().CellChecked(1, 1));
    EXPECT_EQ(view().CellText(1, 2), QStringLiteral("FALSE"));
    EXPECT_EQ(view().CellText(1, 4), QStringLiteral(" d"));
    // The first row is still edited as any other.
    view().RowColSet(0, 4);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_TRUE(grid.editor()->isVisible());
    QTest::keyClick(grid.editor(), Qt::Key_Escape);

    // DELETE acts on the current row, so the kept row is made current first.
    view().RowColSet(1, 0);
    w.XPbtnGrid_Click(6);
    click(w.XPbtnGrid[0]);
    click(w.XPbtnGrid[1]);
    EXPECT_EQ(bytesOf(mod.RulesFileC1), QByteArray("a.one||true|true|First rule.\r\n"));
}

TEST_F(FrmGridSave, PortableEditionWritesTheOneProfile)
{
    host.standard = false;
    const QString portable = profile("portable");
    // With host.standard off, the save goes to UserJsPath and the profile list is not set at all.
    app::MyMod().UserJsPath = portable + "user.js";
    saveFromEditor();
    EXPECT_EQ(bytesOf(portable + "user.js"), customUserJs);
    ASSERT_EQ(host.lines.size(), 1u);

    platform::ScopedMsgBoxHandler boxes;
    app::MyMod().UserJsPath = m_dir.filePath(QStringLiteral("no-portable/Data/profile/user.js"));
    saveFromEditor();
    EXPECT_EQ(boxes.requests().size(), 1u);
    // The second save shows a box instead of writing a log line, so the count stays at the one
    // line of the first save.
    EXPECT_EQ(host.lines.size(), 1u);
}

TEST_F(FrmGridSave, DebugFileHoldsTheDescriptionsThenTheComments)
{
    FrmGrid& w = open();
    // Opening the window fills the view grid; the editor grid is loaded here by hand so that its
    // comments are there to be written.
    w.CaricaGriglia(1, app::MyMod().RulesFileC2);
    const QString path = m_dir.filePath(QStringLiteral("debug.txt"));
    w.SalvaGrid_DEBUG(path);
    EXPECT_EQ(bytesOf(path), QByteArray("First rule.\r\nSecond rule.\r\nThird rule.\r\nA number.\r\nA string."));
}

} // namespace
} // namespace vantrel::rules
