/*
 * Checks the shared helpers for splitting text, reading files, looking up texts and showing
 * errors, and the way the program closes. Several of them leave their result in one global state
 * reached through MyMod(), where the test reads it back, so the fixture resets that state before
 * each test and points its paths at a new temporary folder. Ending the program is replaced by a
 * counter, which lets a test go through an end and look at what it left.
 */
#include "app/errorbox.h"
#include "app/mymod.h"
#include "app/windowregistry.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel::app;

namespace {
// The test framework builds a new object for each test, so dir and ends start afresh. The MyMod()
// state, the ending flag and the end handler are global and need SetUp() and TearDown().
class MyModTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMyMod(AppPaths(dir.path()));
        // A test that calls CloseAll() leaves the program marked as ending, which would carry over
        // into the next test.
        resetProgramEnding();
        setProgramEndHandler([this] { ++ends; });
    }
    // The handler points at this object, so it has to go before the object does.
    void TearDown() override { setProgramEndHandler({}); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    int ends = 0;
};
} // namespace

TEST_F(MyModTest, GetFieldCountsFromOne)
{
    struct Case { const char* text; int n; const char* expected; };
    // Fields count from 1, so 0 and numbers past the last field give an empty string. Two
    // separators in a row enclose an empty field: in "a||c" the "c" is field 3.
    const Case cases[] = {{"a|b", 2, "b"}, {"a|b", 3, ""}, {"a|b", 1, "a"}, {"a|b", 0, ""},
                          {"a||c", 2, ""}, {"a||c", 3, "c"}, {"", 1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GetField(QString::fromUtf8(c.text), c.n, QStringLiteral("|")), QString::fromUtf8(c.expected))
            << c.text << " " << c.n;
}

TEST_F(MyModTest, FolderPartEndsAtTheLastSeparator)
{
    EXPECT_EQ(GetFolderPart(QStringLiteral("C:\\x\\y.txt")), QStringLiteral("C:\\x\\"));
    // A colon ends the folder part too when no slash follows it.
    EXPECT_EQ(GetFolderPart(QStringLiteral("C:y")), QStringLiteral("C:"));
    EXPECT_EQ(GetFolderPart(QStringLiteral("file.txt")), QString());
    EXPECT_EQ(GetFolderPart(QStringLiteral("/home/u/.mozilla/x/prefs.js")), QStringLiteral("/home/u/.mozilla/x/"));
}

TEST_F(MyModTest, SplitRuleLineNeverInheritsFields)
{
    SplitRuleLine(QStringLiteral("1|2|3|4|5"));
    SplitRuleLine(QStringLiteral("a|b"));
    // A short line is filled up to five fields, so 3, 4 and 5 of the line before must not show
    // through. A longer line keeps all its fields, as the seven below show.
    const std::vector<QString> expected{"a", "b", "", "", ""};
    EXPECT_EQ(MyMod().RuleFields, expected);
    SplitRuleLine(QString());
    EXPECT_EQ(MyMod().RuleFields, std::vector<QString>(5));
    SplitRuleLine(QStringLiteral("1|2|3|4|5|6|7"));
    ASSERT_EQ(MyMod().RuleFields.size(), 7u);
    EXPECT_EQ(MyMod().RuleFields[6], QStringLiteral("7"));
}

TEST_F(MyModTest, CaricaBinarioReadsWholeAndCreatesNothing)
{
    EXPECT_EQ(CaricaBinario(path("missing.txt")), QString());
    EXPECT_FALSE(QFile::exists(path("missing.txt")));
    QFile f(path("t.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last two bytes are one letter in UTF-8, so the check covers the decoding as well as the
    // untouched CR LF.
    f.write("line1\r\nl\xC3\xA8");
    f.close();
    EXPECT_EQ(CaricaBinario(path("t.txt")), QStringLiteral("line1\r\nl\u00E8"));
    EXPECT_EQ(ends, 0);
}

TEST_F(MyModTest, CaricaBinarioOfAFolderShowsTheErrorBoxAndEnds)
{
    vantrel::platform::ScopedMsgBoxHandler boxes;
    MyMod().setT(25, QStringLiteral("Routine error:"));
    // A folder is there but cannot be read as a file, unlike a missing file, which gives an empty
    // text without ending the program.
    QDir().mkpath(path("folder"));
    EXPECT_EQ(CaricaBinario(path("folder")), QString());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(QStringLiteral("Routine error: CaricaBinario()\r\n")));
    EXPECT_EQ(ends, 1);
}

TEST_F(MyModTest, ReadIniLinesKeepsNonBlankLines)
{
    QFile f(path("p.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Of these four lines the empty one and the one made of blanks are dropped, so the setting
    // moves up to index 1.
    f.write("[FirefoxPortableSettings]\r\n\r\n   \r\nAllowMultipleInstances=true\r\n");
    f.close();
    ASSERT_TRUE(ReadIniLines(path("p.ini")));
    EXPECT_EQ(MyMod().IniLineCount, 2);
    EXPECT_EQ(MyMod().IniLines[1], QStringLiteral("AllowMultipleInstances=true"));
    QString error;
    EXPECT_FALSE(ReadIniLines(path("none.ini"), &error));
    // A failed read also sets the count to 0, so the lines of the file before cannot pass for
    // those of this one.
    EXPECT_EQ(MyMod().IniLineCount, 0);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(MyModTest, TextTableGrowsAndAnswersEmptyBeyond)
{
    EXPECT_EQ(MyMod().T(500), QString());
    EXPECT_EQ(MyMod().T(-1), QString());
    MyMod().setT(90, QStringLiteral("x"));
    EXPECT_EQ(MyMod().T(90), QStringLiteral("x"));
    EXPECT_EQ(MyMod().T(89), QString());
}

TEST_F(MyModTest, RoutineErrorBoxHasThreeLines)
{
    MyMod().setT(25, QStringLiteral("Routine error:"));
    MyMod().setT(26, QStringLiteral("Error number"));
    MyMod().setT(27, QStringLiteral("Error description: "));
    // A number that is not negative has a blank in the place of its sign: two blanks stand before
    // 13, one before -1000.
    EXPECT_EQ(RoutineErrorText(QStringLiteral(" CaricaOpzioniXML()"), 13, QStringLiteral("Type mismatch")),
              QStringLiteral("Routine error: CaricaOpzioniXML()\r\n\u00A4 Error number  13\r\n"
                             "\u00A4 Error description:  Type mismatch"));
    EXPECT_EQ(RoutineErrorText(QStringLiteral(" X()"), -1000, QStringLiteral("No such row")),
              QStringLiteral("Routine error: X()\r\n\u00A4 Error number -1000\r\n\u00A4 Error description:  No such row"));
    // The last argument adds an empty line under the heading.
    EXPECT_EQ(RoutineErrorText(QStringLiteral(" Load Language"), 0, QStringLiteral("Language file (ENG) path error"), true),
              QStringLiteral("Routine error: Load Language\r\n\r\n\u00A4 Error number  0\r\n"
                             "\u00A4 Error description:  Language file (ENG) path error"));
    vantrel::platform::ScopedMsgBoxHandler boxes;
    ShowRoutineError(QStringLiteral(" X()"), 1, QStringLiteral("d"));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].buttons, vantrel::platform::vbCritical);
    EXPECT_TRUE(boxes.requests()[0].title.isEmpty());
}

TEST_F(MyModTest, CloseAllUnloadsEveryOtherWindowOnce)
{
    std::vector<QString> unloaded;
    // The second member throws, and the window must still be unloaded.
    registerLoadedWindow({QStringLiteral("FrmLicense"), [] { throw std::runtime_error("cannot minimise"); },
                          [&] { unloaded.push_back(QStringLiteral("FrmLicense")); }});
    registerLoadedWindow({QStringLiteral("FrmVTL"), {}, [&] {
                              unloaded.push_back(QStringLiteral("FrmVTL"));
                              CloseAll(QString()); // an unload handler that ends the program again
                          }});
    registerLoadedWindow({QStringLiteral("FrmGrid"), {}, [&] { unloaded.push_back(QStringLiteral("FrmGrid")); }});
    CloseAll(QStringLiteral("FrmGrid"));
    EXPECT_EQ(unloaded, (std::vector<QString>{"FrmLicense", "FrmVTL"}));
    // The nested call neither unloads a window again nor counts a second end, and FrmGrid stays
    // although that call excepts no window.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(programEnding());
    EXPECT_TRUE(isWindowLoaded(QStringLiteral("FrmGrid")));
    // The registry outlives the test, and this entry's callback refers to the local list.
    unregisterLoadedWindow(QStringLiteral("FrmGrid"));
}

TEST_F(MyModTest, AllowConfigEditFollowsTheCheckBox)
{
    // 2 is the greyed state of a check box and counts as ticked, so a comparison with 1 would not
    // do.
    UpdateAllowConfigEdit(2);
    EXPECT_TRUE(MyMod().AllowConfigEdit);
    UpdateAllowConfigEdit(0);
    EXPECT_FALSE(MyMod().AllowConfigEdit);
}
