/*
 * Tests the licence agreement window: its texts and captions for each language, the repair of
 * wrongly decoded text, and what the continue and close buttons do. The fixture runs StartupChecks
 * on a program folder, after which the tests drive the window from frmLicense() through its
 * language box, tick box and buttons. The outcome is read from the window, the MyMod() globals and
 * the files in the folder, while requests() holds the messages raised and programEnds counts how
 * often the program ended.
 */
#include "app/frmlicense.h"

#include "app/frmsplash.h"
#include "app/main/frmvtl.h"
#include "app/main/programfolder.h"
#include "app/main/readonlyfolder.h"
#include "app/mymod.h"
#include "controls/xpbtn.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::ReadOnlyFolder;

namespace {

class Agreement : public vantrel::app::testing::ProgramFolderTest {
public:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to be called here, before its paths
        // are used. No eula.txt is written, which leaves the agreement still to be accepted.
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    }
};

} // namespace

TEST(AgreementTexts, EachLanguageRowHasItsOwnFileAndCaptions)
{
    struct Case { const char* box; const char* file; const char* continueText; const char* accept; bool italian; };
    // Each language answers to two names in capitals. The lower-case italiano gets the English
    // row, which shows that the match is case-sensitive and that English is the fall-back.
    const Case cases[] = {
        {"ESPANOL", "data/eula/es.txt", "CONTINUAR", " Acepto las condiciones de la licencia", false},
        {"SPAGNOLO", "data/eula/es.txt", "CONTINUAR", " Acepto las condiciones de la licencia", false},
        {"FRENCH", "data/eula/fr.txt", "CONTINUER", " J'accepte les conditions de la licence", false},
        {"FRANCESE", "data/eula/fr.txt", "CONTINUER", " J'accepte les conditions de la licence", false},
        {"ITALIANO", "data/eula/it.txt", "CONTINUA", " Accetto i termini della licenza", true},
        {"ITALIAN", "data/eula/it.txt", "CONTINUA", " Accetto i termini della licenza", true},
        {"ENGLISH", "data/eula/en.txt", "CONTINUE", " I accept the term of license", false},
        {"italiano", "data/eula/en.txt", "CONTINUE", " I accept the term of license", false},
    };
    for (const Case& c : cases) {
        const EulaLanguage row = eulaLanguageFor(c.box);
        EXPECT_EQ(row.eulaFile, c.file) << c.box;
        EXPECT_EQ(row.continueCaption, c.continueText) << c.box;
        EXPECT_EQ(row.acceptCaption, c.accept) << c.box;
        EXPECT_EQ(row.italian, c.italian) << c.box;
    }
}

TEST(AgreementTexts, RepairsTextReadAsSingleBytes)
{
    // The first three characters are the bytes EF BB BF of a UTF-8 byte order mark read one by
    // one, and they vanish. The pair C3 B3 becomes the single letter ó.
    EXPECT_EQ(RepairEulaText(QString::fromUtf8("\u00EF\u00BB\u00BFcondici\u00C3\u00B3n")), QString::fromUtf8("condici\u00F3n"));
    EXPECT_EQ(RepairEulaText(QString::fromUtf8("\u00C3\u00A9t\u00C3\u00A9")), QString::fromUtf8("\u00E9t\u00E9"));
    // Byte 93 reads as a curly quote in Windows-1252, so this pair stands for Ó. The repair gives
    // a plain O without the accent.
    EXPECT_EQ(RepairEulaText(QString::fromUtf8("\u00C3\u201C")), "O");
    // A C3 followed by a character with no rule of its own becomes í, and that next character
    // stays.
    EXPECT_EQ(RepairEulaText(QString::fromUtf8("\u00C3x")), QString::fromUtf8("\u00EDx"));
}

TEST_F(Agreement, ChoosingALanguageShowsItsTextAndCaptions)
{
    FrmLicense& window = frmLicense();
    EXPECT_TRUE(window.txtLicense->toPlainText().startsWith("VANTREL"));
    const int french = window.CmbLNG->findText("FRENCH");
    window.CmbLNG->setCurrentIndex(french);
    // The handler is called directly, so the test does not depend on whether a selection made by
    // code signals it.
    window.CmbLNG_Click();
    EXPECT_EQ(window.EulaPath, path("data/eula/fr.txt"));
    // toPlainText joins lines with a bare line feed, so the carriage returns of the file are taken
    // out before comparing.
    EXPECT_EQ(window.txtLicense->toPlainText(), QString::fromUtf8(read("data/eula/fr.txt")).remove('\r'));
    EXPECT_EQ(window.XPcmdOK[0]->Caption(), "CONTINUER");
    EXPECT_EQ(window.ChkOK->text(), " J'accepte les conditions de la licence");
    EXPECT_EQ(window.windowTitle(), "   Vantrel  0.1.201  | EULA|");

    window.CmbLNG->setCurrentIndex(window.CmbLNG->findText("ITALIANO"));
    window.CmbLNG_Click();
    EXPECT_EQ(MyMod().LangName, "ITALIANO");
    // The main window opens later in the same language.
    EXPECT_EQ(frmVTL().languageBoxText(), "ITALIANO");
    EXPECT_EQ(MyMod().LangFile, paths().languageFile("italiano.lng"));
}

TEST_F(Agreement, EveryAcceptCaptionFitsItsBox)
{
    FrmLicense& window = frmLicense();
    for (const char* language : {"ENGLISH", "ITALIANO", "ESPANOL", "FRENCH"}) {
        window.CmbLNG->setCurrentIndex(window.CmbLNG->findText(language));
        window.CmbLNG_Click();
        // sizeHint is the width the whole caption needs. A translation wider than the box would be
        // cut off on screen.
        EXPECT_LE(window.ChkOK->sizeHint().width(), window.ChkOK->width()) << language;
        EXPECT_LE(window.ChkOK->geometry().right(), window.CmbLNG->geometry().left()) << language;
    }
}

TEST_F(Agreement, ContinueNeedsTheTickAndAcceptsOnAnyButtonPress)
{
    FrmLicense& window = frmLicense();
    window.show();
    EXPECT_FALSE(window.XPcmdOK[0]->isEnabled());
    QTest::mouseClick(window.ChkOK, Qt::LeftButton);
    EXPECT_TRUE(window.XPcmdOK[0]->isEnabled());
    QTest::mouseClick(window.ChkOK, Qt::LeftButton);
    EXPECT_FALSE(window.XPcmdOK[0]->isEnabled());
    // The second click has taken the tick away again. A disabled button ignores the press, so no
    // marker file may appear.
    QTest::mousePress(window.XPcmdOK[0], Qt::LeftButton);
    EXPECT_FALSE(exists("eula.txt"));

    QTest::mouseClick(window.ChkOK, Qt::LeftButton);
    // A press without a release is enough, and the right button counts as well as the left.
    QTest::mousePress(window.XPcmdOK[0], Qt::RightButton);
    EXPECT_TRUE(read("eula.txt").endsWith(" - EULA approved\r\n")) << read("eula.txt").constData();
    // The splash window sets the captions again, which loads the agreement
    // window once more, hidden.
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(frmSplash().isVisible());
    EXPECT_EQ(MyMod().SplashTime, 6);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(Agreement, CloseRefusesAndDeletesTheSettings)
{
    FrmLicense& window = frmLicense();
    // The settings file is planted so that its deletion can be seen; without it the check below
    // would pass for nothing.
    write("options.xml", "<x/>");
    window.show();
    QTest::mousePress(window.XPcmdOK[1], Qt::LeftButton);
    EXPECT_FALSE(exists("options.xml"));
    EXPECT_FALSE(exists("eula.txt"));
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Agreement, ASettingsFileThatCannotBeDeletedIsReportedAndTheProgramEnds)
{
    FrmLicense& window = frmLicense();
    write("options.xml", "<x/>");
    window.show();
    {
        // On Linux, deleting a file needs write access to its folder, not to the file, so a
        // read-only folder makes the deletion fail. The block ends the guard before the results
        // are checked.
        const ReadOnlyFolder readOnly(paths().programFolder(), paths().programFolder());
        QTest::mousePress(window.XPcmdOK[1], Qt::LeftButton);
    }
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_TRUE(requests()[0].prompt.startsWith(MyMod().T(25) + " ByBy()\r\n")) << qPrintable(requests()[0].prompt);
    EXPECT_TRUE(requests()[0].prompt.contains(path("options.xml"))) << qPrintable(requests()[0].prompt);
    EXPECT_TRUE(exists("options.xml"));
    // The failed deletion is reported but does not keep the program open.
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Agreement, AMarkerThatCannotBeWrittenIsReported)
{
    // A folder now stands at the marker's own path, and a folder cannot be opened as a file for
    // writing.
    QDir().mkpath(path("eula.txt/in-the-way"));
    MyMod().EulaFile = path("eula.txt/in-the-way");
    EXPECT_FALSE(SaveEulaAcceptance());
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_TRUE(requests()[0].prompt.startsWith("The agreement could not be recorded:"));
}
