/*
 * Checks that the main window's options survive a save and a load, and how the language is chosen
 * from a saved name or from the system's locale. SalvaOpzioniXML() reads the controls through an
 * OptionsView and writes rows to MyMod().OptionsFile; CaricaOpzioniXML() brings them back into a
 * view and into MyMod(). SetLanguage() works from MyMod().LangName, so a saved language wins only
 * if the load comes first. Tests also write rows or raw bytes straight into the file to see how
 * odd content is met.
 */
#include "app/cxml.h"
#include "app/mymod.h"
#include "app/options.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::platform::ScopedMsgBoxHandler;

namespace {

// The main window's option controls, as the options see them.
struct FakeView : OptionsView {
    std::array<int, 7> checks{1, 0, 0, 1, 0, 1, 1};
    std::array<bool, 2> editions{false, false};
    int editionClicks = 0;
    QString folder, language;

    // at() throws for an index outside the array, so code that reaches for an eighth box cannot
    // touch other memory unnoticed.
    int checkValue(int i) const override { return checks.at(static_cast<std::size_t>(i)); }
    void setCheckValue(int i, int v) override { checks.at(static_cast<std::size_t>(i)) = v; }
    bool editionSelected(int i) const override { return editions.at(static_cast<std::size_t>(i)); }
    void setEditionSelected(int i, bool s) override
    {
        editions.at(static_cast<std::size_t>(i)) = s;
        // Counts each call, even one that leaves the state as it was, so a test can tell a load
        // that set nothing from one that set equal values.
        ++editionClicks;
    }
    QString folderText() const override { return folder; }
    void setFolderText(const QString& t) override { folder = t; }
    QString languageBoxText() const override { return language; }
    void setLanguageBoxText(const QString& t) override { language = t; }
};

// Counting the calls of Carica_Lingua() shows that the language is loaded once, not once for each
// box that is filled.
struct FakeHost : LanguageHost {
    QString mainBox, licenseBox;
    int loads = 0;
    void setMainLanguageBox(const QString& t) override { mainBox = t; }
    QString mainLanguageBox() const override { return mainBox; }
    void setLicenseLanguageBox(const QString& t) override { licenseBox = t; }
    void Carica_Lingua() override { ++loads; }
};

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMyMod(AppPaths(dir.path()));
        // The options file is a field of its own, which tests set again after each reset and can
        // point elsewhere.
        MyMod().OptionsFile = MyMod().paths.optionsFile();
    }
    void put(const QByteArray& bytes)
    {
        // The file is closed when f goes out of scope, so the bytes are on disk when put()
        // returns.
        QFile f(MyMod().OptionsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeRows(const std::vector<StoreRow>& rows) { writeStoreFile(MyMod().OptionsFile, rows); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(OptionsTest, SaveAndLoadGiveEverythingBack)
{
    FakeView saved;
    // All three states of a check box occur, but the last box stays at 1, because a 2 there does
    // not come back as 2.
    saved.checks = {0, 1, 2, 0, 1, 0, 1};
    saved.editions = {false, true};
    saved.folder = QStringLiteral("/opt/Firefox Portable");
    MyMod().LangName = QStringLiteral("ITALIANO");
    MyMod().GridZoom = true;
    ASSERT_TRUE(SalvaOpzioniXML(saved));

    const auto rows = readStoreFile(MyMod().OptionsFile);
    // Seven check boxes, two editions, the folder, the language and the grid zoom make twelve
    // rows. Their ids count from 1, so the row at index 11 has id 12.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].group, QStringLiteral("ChkGroup"));
    EXPECT_EQ(rows[7].group, QStringLiteral("OptGroup"));
    EXPECT_EQ(rows[11].id, 12);
    EXPECT_EQ(rows[11].group, QStringLiteral("BOOL1"));
    EXPECT_EQ(rows[11].item, QStringLiteral("4"));

    // Empties the state in memory, so what is found after the load can only come from the file.
    resetMyMod(AppPaths(dir.path()));
    MyMod().OptionsFile = MyMod().paths.optionsFile();
    FakeView loaded;
    ScopedMsgBoxHandler boxes;
    CaricaOpzioniXML(loaded);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(loaded.checks, saved.checks);
    EXPECT_EQ(loaded.editions, saved.editions);
    EXPECT_EQ(loaded.folder, saved.folder);
    EXPECT_EQ(loaded.language, QStringLiteral("ITALIANO"));
    EXPECT_EQ(MyMod().LangName, QStringLiteral("ITALIANO"));
    EXPECT_TRUE(MyMod().GridZoom);
}

TEST_F(OptionsTest, SavingRewritesTheFileWhole)
{
    FakeView view;
    ASSERT_TRUE(SalvaOpzioniXML(view));
    ASSERT_TRUE(SalvaOpzioniXML(view));
    // A save that added to the file would give 24 rows here.
    EXPECT_EQ(readStoreFile(MyMod().OptionsFile).size(), 12u);
}

TEST_F(OptionsTest, GreyedRulesBoxLoadsTicked)
{
    FakeView saved;
    saved.checks = {2, 2, 2, 2, 2, 2, 2};
    ASSERT_TRUE(SalvaOpzioniXML(saved));
    FakeView loaded;
    CaricaOpzioniXML(loaded);
    // Six boxes keep the greyed state; the last one turns from 2 into 1.
    EXPECT_EQ(loaded.checks, (std::array<int, 7>{2, 2, 2, 2, 2, 2, 1}));
}

TEST_F(OptionsTest, EmptySavedLanguageShowsEnglishAndLeavesLangNameEmpty)
{
    // The box shows English, but the name stays empty so that SetLanguage() still asks the locale.
    // Had the load stored ENGLISH, the Spanish locale below would have no say.
    writeRows({{1, "ComboGroup", "3", QString()}});
    FakeView view;
    CaricaOpzioniXML(view);
    EXPECT_EQ(view.language, QStringLiteral("ENGLISH"));
    EXPECT_TRUE(MyMod().LangName.isEmpty());

    FakeHost host;
    SetLanguage(host, [] { return 0x0C0Au; });
    EXPECT_EQ(MyMod().LangName, QStringLiteral("ESPANOL"));
    EXPECT_EQ(host.mainBox, QStringLiteral("ESPANOL"));
    EXPECT_EQ(host.loads, 1);
}

TEST_F(OptionsTest, WithoutASettingsFileNothingChanges)
{
    FakeView view;
    const FakeView before = view;
    CaricaOpzioniXML(view);
    EXPECT_EQ(view.checks, before.checks);
    EXPECT_EQ(view.editionClicks, 0);
    EXPECT_FALSE(QFile::exists(MyMod().OptionsFile));
}

TEST_F(OptionsTest, BadValuesStopTheLoadWithOneBox)
{
    MyMod().setT(25, QStringLiteral("Routine error:"));
    struct Case { std::vector<StoreRow> rows; int setChecks; };
    // The count tells how many boxes were set to 0 before the load stopped. In the first two cases
    // the second row is refused, as text or as 3, so one box is set. In the third the eighth row
    // has no box left, so seven are. The last fails at a third edition and touches no check box.
    const Case cases[] = {
        {{{1, "ChkGroup", "0", 0}, {2, "ChkGroup", "0", QStringLiteral("abc")}}, 1},
        {{{1, "ChkGroup", "0", 0}, {2, "ChkGroup", "0", 3}}, 1},
        {{{1, "ChkGroup", "0", 0}, {2, "ChkGroup", "0", 0}, {3, "ChkGroup", "0", 0}, {4, "ChkGroup", "0", 0},
          {5, "ChkGroup", "0", 0}, {6, "ChkGroup", "0", 0}, {7, "ChkGroup", "0", 0}, {8, "ChkGroup", "0", 0}}, 7},
        {{{1, "OptGroup", "1", true}, {2, "OptGroup", "1", false}, {3, "OptGroup", "1", true}}, 0},
    };
    for (const Case& c : cases) {
        writeRows(c.rows);
        FakeView view;
        // No row holds a 9, so each 0 found later was put there by the load.
        view.checks.fill(9);
        ScopedMsgBoxHandler boxes;
        CaricaOpzioniXML(view);
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(QStringLiteral("Routine error: CaricaOpzioniXML()")));
        EXPECT_EQ(std::count(view.checks.begin(), view.checks.end(), 0), c.setChecks);
        // A value that does not convert is not a damaged file: it stays where it is.
        EXPECT_TRUE(QFile::exists(MyMod().OptionsFile));
    }
}

TEST_F(OptionsTest, DamagedFileIsKeptAsideAndReportedOnce)
{
    const QByteArray bad[] = {QByteArray("<xml><rs:data><z:row id='1' Group="), QByteArray("\x01\x02\x03garbage", 10),
                              QByteArray(200000, 'x')};
    for (const QByteArray& bytes : bad) {
        put(bytes);
        FakeHost host;
        ScopedMsgBoxHandler boxes;
        // The rounds share MyMod(), and a language kept from the round before would win over the
        // locale.
        MyMod().LangName.clear();
        SetLanguage(host, [] { return 0x0410u; });
        // SetLanguage() stays silent and falls back to the locale; the one box comes from the load
        // below.
        EXPECT_TRUE(boxes.requests().empty());
        EXPECT_EQ(MyMod().LangName, QStringLiteral("ITALIANO"));
        FakeView view;
        CaricaOpzioniXML(view);
        EXPECT_EQ(boxes.requests().size(), 1u);
        EXPECT_FALSE(QFile::exists(MyMod().OptionsFile));
        QFile aside(MyMod().OptionsFile + QStringLiteral(".bad"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The file is moved with its bytes unchanged. From the second round on an older .bad file
        // is already there and has to be replaced.
        EXPECT_EQ(aside.readAll(), bytes);
    }
}

TEST_F(OptionsTest, FailedSaveIsReported)
{
    // The folder does not exist, so the file cannot be created.
    MyMod().OptionsFile = dir.filePath("missing-folder/options.xml");
    FakeView view;
    ScopedMsgBoxHandler boxes;
    EXPECT_FALSE(SalvaOpzioniXML(view));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].prompt.contains(QStringLiteral("SalvaOpzioniXML()")));
}

TEST_F(OptionsTest, SavedLanguageWinsOverTheLocale)
{
    writeRows({{1, "ComboGroup", "3", QStringLiteral("ITALIANO")}});
    FakeView view;
    CaricaOpzioniXML(view); // what loading the main window does
    FakeHost host;
    // This locale stands for English, so ITALIANO can only come from the file.
    SetLanguage(host, [] { return 0x0409u; });
    EXPECT_EQ(host.mainBox, QStringLiteral("ITALIANO"));
    EXPECT_EQ(host.licenseBox, QStringLiteral("ITALIANO"));
    EXPECT_EQ(host.loads, 1);
}

TEST(Locale, TableOfLanguages)
{
    struct Case { std::uint32_t lcid; const char* language; };
    // The low ten bits of an identifier name the language and the bits above them the region. The
    // low bits alone do not decide: 0x040A and 0x540A are both Spanish, yet the second gives
    // ENGLISH.
    const Case cases[] = {
        {0x0C0A, "ESPANOL"}, {0x040A, "ESPANOL"}, {0x500A, "ESPANOL"}, {0x540A, "ENGLISH"}, {0x580A, "ENGLISH"},
        {0x200C, "ENGLISH"}, {0x280C, "ENGLISH"}, {0xE40C, "FRENCH"}, {0x040C, "FRENCH"}, {0x3C0C, "FRENCH"},
        {0x0410, "ITALIANO"}, {0x0810, "ITALIANO"}, {0x0409, "ENGLISH"}, {0x0000, "ENGLISH"}, {0x040B, "ENGLISH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageForLocaleId(c.lcid), QString::fromLatin1(c.language)) << std::hex << c.lcid;
}

TEST(Locale, QtLocalesMapToWindowsIdentifiers)
{
    EXPECT_EQ(localeIdFor(QLocale(QLocale::Italian, QLocale::Italy)), 0x0410u);
    EXPECT_EQ(localeIdFor(QLocale(QLocale::Italian, QLocale::Switzerland)), 0x0810u);
    EXPECT_EQ(localeIdFor(QLocale(QLocale::Spanish, QLocale::Spain)), 0x0C0Au);
    EXPECT_EQ(localeIdFor(QLocale(QLocale::French, QLocale::Canada)), 0x0C0Cu);
    EXPECT_EQ(localeIdFor(QLocale(QLocale::English, QLocale::UnitedStates)), 0x0409u);
    // A language the program does not have takes the identifier of English.
    EXPECT_EQ(localeIdFor(QLocale(QLocale::German, QLocale::Germany)), 0x0409u);
    EXPECT_EQ(languageForLocaleId(localeIdFor(QLocale(QLocale::French, QLocale::Senegal))), QStringLiteral("ENGLISH"));
}
