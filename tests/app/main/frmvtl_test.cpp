/*
 * Drives the main window through its public handlers and checks the log, the message boxes, the
 * timers and the files on disk. MainWindow starts the program on a seeded folder;
 * StartedInsideFirefox closes it and starts it again with a working folder that itself holds
 * Firefox. A restart within a test closes the window, releases the windows and the instance lock,
 * resets the shared MyMod() state and runs StartupChecks again. In XPbtn_Click, 0 is APPLY, 1
 * browse, 2 about, 3 the options page, 4 that page's APPLY and 5 the rules editor.
 */
#include "app/main/frmvtl.h"

#include "app/frmsplash.h"
#include "app/main/firefoxfolder.h"
#include "app/main/programfolder.h"
#include "app/main/readonlyfolder.h"
#include "app/main/uninstallerwatch.h"
#include "app/mymod.h"
#include "app/windowregistry.h"
#include "controls/framebox.h"
#include "controls/listboxex.h"
#include "controls/searchbox.h"
#include "rules/frmgrid.h"
#include "controls/xpbtn.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::ReadOnlyFolder;
namespace pf = vantrel::platform;

namespace {

// The main window loaded on a seeded program folder, with a fake Firefox
// folder beside it.
class MainWindow : public vantrel::app::testing::ProgramFolderTest {
public:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The agreement has to be on disk before the start; the tests that delete this file get a
        // different closing.
        write("eula.txt", "accepted\r\n");
        ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    }

    FrmVTL& window() { return frmVTL(); }
    QStringList log()
    {
        QStringList lines;
        for (int i = 0; i < window().LstLog->ListCount(); ++i)
            lines << window().LstLog->List(i);
        return lines;
    }
    // The log lines' messages, without the timestamp.
    QStringList messagesSince(int first)
    {
        // Takes the log from index `first` on. Tests note ListCount() before an action and pass it
        // here, so older lines do not matter.
        QStringList messages;
        const QStringList lines = log();
        for (int i = first; i < lines.size(); ++i) {
            const qsizetype sign = lines[i].indexOf(QString::fromUtf8("  \u00A4  "));
            messages << (sign < 0 ? lines[i] : lines[i].mid(sign + 5));
        }
        return messages;
    }
    QString firefoxFolder(const QString& exe = "firefox.exe")
    {
        // Adds the program to the folder without clearing it, so a second call with another name
        // leaves both files there.
        write("ff/" + exe, "elf");
        return path("ff");
    }
    // Looks the text up at the moment of the call, so after a language change the same number
    // gives another text.
    QString T(int n) { return MyMod().T(n); }
    // Answers the folder browser once it is up: choose `folder`, or cancel.
    static void answerBrowser(const QString& folder, QString* startedIn = nullptr)
    {
        // Must be called before the click that opens the browser. The click blocks in the dialog's
        // own event loop, and this queued call runs inside that loop.
        QTimer::singleShot(0, [folder, startedIn] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Read before setDirectory below, which would replace the folder the browser
                // opened in.
                if (startedIn)
                    *startedIn = dialog->directory().absolutePath();
                if (folder.isEmpty()) {
                    dialog->reject();
                } else {
                    dialog->setDirectory(folder);
                    dialog->selectFile(folder);
                    // accept() is protected in QFileDialog and public in QDialog. The call is
                    // virtual, so the file dialog's own version still runs.
                    static_cast<QDialog*>(dialog)->accept();
                }
            }
        });
    }
    // Every file below a folder of the test with its content.
    std::map<QString, QByteArray> filesBelow(const QString& relative) const
    {
        // Keyed by full path, so two snapshots of the same folder are equal only when names and
        // contents both agree. Empty folders leave no trace in it.
        std::map<QString, QByteArray> files;
        QDirIterator it(path(relative), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files[it.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    }
};

// The program started with its working folder inside a copy of Firefox, both
// editions' programs and a few auxiliary files in it, and a home folder given
// as a relative path. The saved options name a folder that no longer holds
// Firefox, so the folder box comes up empty.
class StartedInsideFirefox : public MainWindow {
public:
    // Runs the program twice: the first run saves options that name a missing folder, the second
    // starts inside the Firefox copy and reads them.
    void SetUp() override
    {
        MainWindow::SetUp();
        for (const char* file : {"firefox", "crashreporter", "updater", "App/firefox64/firefox.exe",
                                 "App/Firefox64/pingsender.exe", "ff/firefox", "ff/pingsender",
                                 "home/.mozilla/firefox/p.default/prefs.js"})
            write(QStringLiteral("work/") + file, "elf");
        window().setEditionSelected(0, true);
        // Nothing creates "gone", so the next start drops this text while the other saved options
        // stay.
        window().setFolderText(path("gone"));
        window().setCheckValue(1, 1);
        window().setCheckValue(4, 1);
        window().close();
        // The first run has to be gone entirely before the second: its windows, its instance lock
        // and its MyMod() state. StartupChecks below then begins as a new process would.
        releaseAllWindows();
        releaseInstanceLock();
        resetMyMod(paths());
        // Kept so that TearDown can leave the test folder again.
        m_workingFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(path("work")));
        // From the working folder this relative home leads to work/home, where a profile was
        // written above. A search that accepted it would find that profile.
        qputenv("HOME", "home");
        ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    }
    void TearDown() override
    {
        // The working folder is moved back before the base class tears down, so that it no longer
        // lies inside the test's folder.
        QDir::setCurrent(m_workingFolder);
        MainWindow::TearDown();
    }

    // Taken before and after an action, this shows whether the copy of Firefox was touched.
    std::map<QString, QByteArray> workingFolder() const { return filesBelow("work"); }

private:
    QString m_workingFolder;
};

} // namespace

TEST_F(MainWindow, StartsWithTheHeaderLineAndTheInitialOptions)
{
    const QStringList lines = log();
    // A fresh log holds the header and nothing else; later tests count from there.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("  \u00A4   Vantrel  0.1.201"))) << qPrintable(lines[0]);
    const int initial[] = {1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window().checkValue(i), initial[i]) << i;
    EXPECT_FALSE(window().ChkCustom[2]->isEnabled());
    // No edition is chosen at first, which is why the actions further down can answer with the
    // edition hint.
    EXPECT_FALSE(window().editionSelected(0) || window().editionSelected(1));
    EXPECT_EQ(window().windowTitle(), "   Vantrel  0.1.201");
    EXPECT_EQ(window().ChkCustom[0]->text(), T(0));
    EXPECT_EQ(window().FrameBox[3]->Caption(), " " + T(68) + "   ");
    EXPECT_EQ(window().XPbtn[2]->Caption(), "  " + T(13));
}

TEST_F(MainWindow, OptionsAreSavedAtCloseAndComeBackAtTheNextStart)
{
    const QString folder = firefoxFolder();
    // Values unlike the initial ones in most places, so that a restart which fell back to the
    // defaults would show. Box 6 is greyed (2) and returns as 1.
    const int values[] = {0, 1, 0, 0, 1, 0, 2};
    for (int i = 0; i < 7; ++i)
        window().setCheckValue(i, values[i]);
    window().setEditionSelected(0, true);
    window().setFolderText(folder);
    window().setLanguageBoxText("ITALIANO");
    MyMod().LangName = "ITALIANO";
    MyMod().GridZoom = true;
    // Closing is what writes options.xml; nothing is saved before it.
    window().close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(exists("options.xml"));

    // The order of a restart. The lock is released before StartupChecks needs it again, and
    // resetProgramEnding() clears the end that close() has set.
    releaseAllWindows();
    resetMyMod(paths());
    resetProgramEnding();
    releaseInstanceLock();
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    const int restored[] = {0, 1, 0, 0, 1, 0, 1};   // a greyed editing option comes back ticked
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window().checkValue(i), restored[i]) << i;
    EXPECT_TRUE(window().editionSelected(0));
    EXPECT_FALSE(window().editionSelected(1));
    EXPECT_EQ(window().folderText(), folder);
    EXPECT_EQ(MyMod().LangName, "ITALIANO");
    EXPECT_EQ(window().languageBoxText(), "ITALIANO");
    EXPECT_TRUE(MyMod().GridZoom);
    EXPECT_EQ(window().ChkCustom[0]->text(), T(0));
    // The language name is kept in capitals, while its file name is in small letters: ITALIANO
    // gives italiano.lng.
    EXPECT_EQ(MyMod().LangFile, paths().languageFile("italiano.lng"));
}

TEST_F(MainWindow, ClosingBeforeTheAgreementDeletesTheSettings)
{
    // The window is taken while the agreement still exists; after the file is deleted only this
    // reference is used.
    FrmVTL& loaded = window();
    write("options.xml", "<x/>");
    QFile::remove(path("eula.txt"));
    loaded.close();
    EXPECT_FALSE(exists("options.xml"));
    EXPECT_EQ(programEnds, 1);
    // A deletion that succeeds is silent: no message box appears.
    EXPECT_TRUE(requests().empty());
}

TEST_F(MainWindow, ASettingsFileThatCannotBeDeletedIsReportedAndTheProgramEnds)
{
    FrmVTL& loaded = window();
    write("options.xml", "<x/>");
    QFile::remove(path("eula.txt"));
    {
        // A file cannot be removed from a folder without write permission. The inner block limits
        // that state to the close.
        const ReadOnlyFolder readOnly(paths().programFolder(), paths().programFolder());
        loaded.close();
    }
    ASSERT_EQ(requests().size(), 1u);
    // The message begins with T(25) and the name of the failing step, and it also names the file.
    // The test checks these parts and leaves the system's own wording open.
    EXPECT_TRUE(requests()[0].prompt.startsWith(T(25) + " Form_Unload()\r\n")) << qPrintable(requests()[0].prompt);
    EXPECT_TRUE(requests()[0].prompt.contains(path("options.xml"))) << qPrintable(requests()[0].prompt);
    EXPECT_EQ(requests()[0].buttons, pf::vbCritical);
    EXPECT_TRUE(exists("options.xml"));
    EXPECT_EQ(programEnds, 1);
    // The failed deletion does not stop the ending: the windows are unloaded and the program end
    // is counted once.
    EXPECT_TRUE(loadedWindowNames().empty());
}

TEST_F(MainWindow, ASavedFolderWithoutFirefoxIsDropped)
{
    window().setEditionSelected(1, true);
    window().setFolderText(path("nothing-here"));
    window().close();
    releaseAllWindows();
    resetMyMod(paths());
    releaseInstanceLock();
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    // The two settings are judged apart: the edition survives although its folder text is dropped.
    EXPECT_TRUE(window().editionSelected(1));
    EXPECT_EQ(window().folderText(), "");
}

TEST_F(MainWindow, ActionsWithoutAnEditionWriteTheHintAndBlink)
{
    window().show();
    // A folder browser that opens all the same is counted and cancelled.
    int browsers = 0;
    // With an interval of 0 it also fires inside a dialog's event loop. A browser opened by
    // mistake is therefore closed and counted instead of blocking the test.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&browsers] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                ++browsers;
                dialog->reject();
            }
        }
    });
    cancel.start(0);
    for (const int button : {0, 1, 5}) {
        const int before = window().LstLog->ListCount();
        window().XPbtn_Click(button);
        // Three lines: the request with a stamp, then the two edition names as hints.
        // messagesSince() strips the first and leaves the bullets of the others.
        EXPECT_EQ(messagesSince(before), (QStringList{T(39), QString::fromUtf8(" \u2022 ") + T(7),
                                                      QString::fromUtf8(" \u2022 ") + T(8)}))
            << button;
        EXPECT_TRUE(window().TmrBlinkF.isActive());
        // Only the edition is missing, so the folder's timer stays still. A failed folder check
        // starts both.
        EXPECT_FALSE(window().TmrBlinkP.isActive());
    }
    EXPECT_EQ(browsers, 0);
    // Browse hides the window only while its browser is open.
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindow, ACheckBoxActsOnClickAndSpaceAlike)
{
    window().show();
    // Ticked beforehand so that its clearing by the click on box 1 can be seen.
    window().setCheckValue(2, 1);
    const int before = window().LstLog->ListCount();
    QTest::mouseClick(window().ChkCustom[1], Qt::LeftButton);
    EXPECT_EQ(messagesSince(before).size(), 3);         // the edition hint, not the warning
    EXPECT_EQ(window().checkValue(2), 0);
    EXPECT_TRUE(window().TmrBlinkF.isActive());

    // Choosing an edition answers the hint, so its blinking ends.
    window().setEditionSelected(0, true);
    EXPECT_FALSE(window().TmrBlinkF.isActive());
    // Space toggles, so the box is cleared first; the warning below belongs to ticking it.
    window().setCheckValue(1, 0);
    const int second = window().LstLog->ListCount();
    window().ChkCustom[1]->setFocus();
    QTest::keyClick(window().ChkCustom[1], Qt::Key_Space);
    EXPECT_EQ(window().checkValue(1), 1);
    const QStringList warning = messagesSince(second);
    // Two lines of text and five file names: indexes 0 and 1 are the warning, 2 to 6 the files.
    ASSERT_EQ(warning.size(), 7);
    EXPECT_EQ(warning[0], T(37));
    EXPECT_EQ(warning[1], T(38));
    EXPECT_EQ(warning[2], QString::fromUtf8("   \u2022   crashreporter.exe"));
    EXPECT_EQ(warning[6], QString::fromUtf8("   \u2022   pingsender.exe"));
}

TEST_F(MainWindow, ChoosingAnEditionSetsTheMaintenanceOption)
{
    struct Case { bool admin; int edition; bool enabled; bool portable; };
    // The maintenance option is open only to an administrator with the standard edition. Of the
    // three cases just the first has both.
    for (const Case& c : {Case{true, 0, true, false}, Case{false, 0, false, false}, Case{true, 1, false, true}}) {
        setAdministratorTest([&] { return c.admin; });
        // The box and the folder timer are put in the state that the choice has to undo; otherwise
        // the checks below would hold without it.
        window().setCheckValue(2, 1);
        window().TmrBlinkP.start();
        window().setEditionSelected(c.edition, true);
        EXPECT_EQ(window().ChkCustom[2]->isEnabled(), c.enabled);
        EXPECT_EQ(MyMod().IsPortable, c.portable);
        EXPECT_EQ(MyMod().EditionCaption, window().Opt[static_cast<std::size_t>(c.edition)]->text());
        EXPECT_FALSE(window().TmrBlinkP.isActive());
        EXPECT_EQ(window().FrameBox[2]->FrameColor(), 0u);
        if (c.edition == 0) {
            EXPECT_EQ(window().checkValue(2), 0);
        }
    }
}

TEST_F(MainWindow, TheMaintenanceOptionIsRefusedWithItsReason)
{
    window().setEditionSelected(0, true);
    for (const bool admin : {true, false}) {
        // The second line of the refusal depends on the rights: T(44) for an administrator, T(79)
        // for others. The box ends up cleared and disabled for both.
        setAdministratorTest([&] { return admin; });
        window().setCheckValue(2, 1);
        const int before = window().LstLog->ListCount();
        // Called directly, so it also works in the second pass, when the first has left the box
        // disabled and a real click would not reach it.
        window().ChkCustom_Click(2);
        EXPECT_EQ(messagesSince(before), (QStringList{T(43), admin ? T(44) : T(79)}));
        EXPECT_EQ(window().checkValue(2), 0);
        EXPECT_FALSE(window().ChkCustom[2]->isEnabled());
    }
}

TEST_F(MainWindow, ApplyFailsTheFolderCheckWithFourLinesAndBlinks)
{
    // Portable edition with only the 32-bit program: APPLY needs the 64-bit one.
    write("pe/App/firefox/firefox.exe", "elf");
    window().setEditionSelected(1, true);
    // The blanks around the path are there to come back in the message. After the bullet stand the
    // line's two blanks and the text's own one, and the final blank is kept too.
    window().setFolderText(" " + path("pe") + " ");
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(0);
    EXPECT_EQ(messagesSince(before),
              (QStringList{"ERRORE: controllare la versione di Firefox selezionata (Standard o Portable)",
                           QString::fromUtf8("Selezione attuale:  \u2022  ") + T(8),
                           QString::fromUtf8("ERRORE: controllare la validit\u00E0 del percorso della cartella di Firefox"),
                           QString::fromUtf8("Selezione attuale:  \u2022   ") + path("pe") + " "}));
    EXPECT_TRUE(window().TmrBlinkF.isActive() && window().TmrBlinkP.isActive());
    EXPECT_FALSE(MyMod().PathValid);
    // The check comes before any writing, so a failed APPLY leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(path("pe/FirefoxPortable.ini")));
    // The timer's handler is called by hand instead of waiting. One call turns the frame red, the
    // next sets its colour back to 0, so the blink has a period of two ticks.
    window().TmrBlinkF_Timer();
    EXPECT_EQ(window().FrameBox[1]->TextBoxColor(), pf::vbRed);
    EXPECT_EQ(window().FrameBox[1]->FrameColor(), pf::vbRed);
    window().TmrBlinkF_Timer();
    EXPECT_EQ(window().FrameBox[1]->TextBoxColor(), 0u);
}

TEST_F(MainWindow, ApplyWritesThePoliciesAndReportsDone)
{
    // The Linux name firefox-bin passes the check of the standard edition.
    const QString folder = firefoxFolder("firefox-bin");
    window().setEditionSelected(0, true);
    window().setFolderText(folder);
    // The sizes checked below hold for this set of options, with the boxes not named here at their
    // initial values. A new option text or another default changes them.
    window().setCheckValue(4, 1);
    window().setCheckValue(0, 0);
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(0);
    // The good case logs two lines, the start and the end.
    EXPECT_EQ(messagesSince(before), (QStringList{T(41), T(42)}));
    EXPECT_TRUE(MyMod().PathValid);
    EXPECT_EQ(read("ff/distribution/policies.json").size(), 365);
    EXPECT_EQ(read("ff/FirefoxPortable.ini").size(), 66);
    EXPECT_EQ(window().XPbtn[0]->MousePointer(), 99);
}

TEST_F(MainWindow, AFailedApplyStepIsLoggedWithoutDone)
{
    const QString folder = firefoxFolder();
    // A plain file under the folder's name makes creating the folder fail, whatever rights the
    // test runs with.
    write("ff/distribution", "a file in the way");
    window().setEditionSelected(0, true);
    window().setFolderText(folder);
    window().setCheckValue(4, 1);
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(0);
    const QStringList messages = messagesSince(before);
    // The error stands alone: neither T(41) nor T(42) is logged when a step fails.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ERROR: could not create the folder " + path("ff/distribution")));
}

TEST_F(MainWindow, TheUninstallerHidesTheWindowUntilItHasGone)
{
    setAdministratorTest([] { return true; });
    UninstallerWatch& watch = window().uninstallerWatch();
    // Linux has no program-files folder: the uninstaller is placed by hand.
    write("pf/Mozilla Maintenance Service/Uninstall.exe", "MZ");
    MyMod().MaintUninstaller = path("pf/Mozilla Maintenance Service/Uninstall.exe");
    // Both flags are captured by reference below, so the test can end the process or make the next
    // start fail without new callbacks.
    bool running = true;
    bool startOk = true;
    // Replaces the real start. The process number 77 is only handed on to setPidRunning's
    // callback, which ignores it and answers with `running`.
    watch.setStarter([&](const QString&, qint64* pid, QString* error) {
        *pid = 77;
        if (!startOk)
            *error = "Exec format error";
        return startOk;
    });
    watch.setPidRunning([&](qint64) { return running; });
    // No process is reported by name, so the wait here depends on the process number alone.
    watch.setProcessRunning([](const QString&) { return false; });
    window().setEditionSelected(0, true);
    window().setFolderText(firefoxFolder());
    window().show();

    // Set after the edition, since choosing the standard edition clears this box.
    window().setCheckValue(2, 1);
    window().XPbtn_Click(0);
    EXPECT_TRUE(window().isHidden());
    EXPECT_TRUE(watch.waiting());
    // A tick while the process still runs changes nothing.
    watch.tick();
    EXPECT_TRUE(window().isHidden());
    // A finished uninstaller, as the watch sees it: the process is gone and so is its file. The
    // next tick ends the wait.
    running = false;
    QFile::remove(MyMod().MaintUninstaller);
    watch.tick();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().checkValue(2), 0);
    EXPECT_FALSE(window().ChkCustom[2]->isEnabled());

    // A start that fails is logged and the window comes back at once.
    write("pf/Mozilla Maintenance Service/Uninstall.exe", "MZ");
    // The finished run left the option disabled. The file is back, so the edition is chosen again
    // before the box is ticked.
    window().setEditionSelected(0, true);
    window().setCheckValue(2, 1);
    startOk = false;
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(0);
    EXPECT_TRUE(window().isVisible());
    const QStringList messages = messagesSince(before);
    ASSERT_FALSE(messages.isEmpty());
    // Only the first message is compared, and only its beginning, because the path and the
    // system's reason follow.
    EXPECT_TRUE(messages[0].startsWith("ERROR: could not start ")) << qPrintable(messages[0]);
}

TEST_F(MainWindow, TheRulesEditorButtonFindsTheProfiles)
{
    write("home/.mozilla/firefox/abc.default/prefs.js", "x");
    window().setEditionSelected(0, true);
    window().setFolderText(firefoxFolder());
    window().show();
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(5);
    // Profile folders are noted with a final slash, so "user.js" is appended without another.
    const QString profile = path("home/.mozilla/firefox/abc.default/");
    EXPECT_EQ(messagesSince(before), (QStringList{T(77) + " 01 " + T(78), profile}));
    EXPECT_EQ(MyMod().UserJsPath, profile + "user.js");
    // Positions count from 1; 0 means that no profile was found.
    EXPECT_EQ(MyMod().ProfilePos, 1);
    EXPECT_EQ(MyMod().ProfileCount, 1);
    // The rules editor takes the main window's place.
    EXPECT_TRUE(window().isHidden());
    EXPECT_TRUE(vantrel::rules::frmGrid().isVisible());

    window().setEditionSelected(1, true);
    // The rules editor's button runs the folder check as well, so the portable program must exist
    // first.
    write("ff/App/firefox64/firefox.exe", "elf");
    window().XPbtn_Click(5);
    // Nothing creates Data/profile here: in the portable edition the path is made from the folder
    // text, not from a search.
    EXPECT_EQ(MyMod().UserJsPath, path("ff") + "/Data/profile/user.js");
}

TEST_F(MainWindow, ThePortableProfileIsThatOfTheChosenFolderAsItIs)
{
    // The chosen folder's name ends in a blank; the folder beside it has none.
    for (const char* folder : {"pe /App/firefox64/firefox", "pe/App/firefox64/firefox"})
        write(folder, "elf");
    window().setEditionSelected(1, true);
    // With the final blank lost, the check would still pass on the folder beside it, and the
    // profile path would point there.
    window().setFolderText(path("pe "));
    window().show();
    window().XPbtn_Click(5);
    EXPECT_EQ(MyMod().UserJsPath, path("pe ") + "/Data/profile/user.js");
}

// A new Firefox installation makes its profiles in the configuration folder,
// an older one keeps them in ~/.mozilla: both are found.
TEST_F(MainWindow, TheRulesEditorButtonFindsTheProfilesOfOldAndNewInstallations)
{
    write("home/.mozilla/firefox/old.default/prefs.js", "x");
    write("home/.config/mozilla/firefox/new.default-esr/prefs.js", "x");
    window().setEditionSelected(0, true);
    window().setFolderText(firefoxFolder());
    window().show();
    const int before = window().LstLog->ListCount();
    window().XPbtn_Click(5);
    const QString oldProfile = path("home/.mozilla/firefox/old.default/");
    const QString newProfile = path("home/.config/mozilla/firefox/new.default-esr/");
    // Each profile gives two lines, its two-digit number and its path. The ones in ~/.mozilla come
    // first.
    EXPECT_EQ(messagesSince(before),
              (QStringList{T(77) + " 01 " + T(78), oldProfile, T(77) + " 02 " + T(78), newProfile}));
    EXPECT_EQ(MyMod().ProfileDirs, (std::vector<QString>{oldProfile, newProfile}));
    // With several profiles the last one found is the one selected, here number 02.
    EXPECT_EQ(MyMod().UserJsPath, newProfile + "user.js");
}

TEST_F(MainWindow, AboutHidesTheWindowBehindTheSplash)
{
    window().show();
    window().XPbtn_Click(2);
    EXPECT_TRUE(window().isHidden());
    EXPECT_TRUE(frmSplash().isVisible());
    EXPECT_EQ(MyMod().SplashTime, 6);
    // SplashTime is counted down by the timer's handler. Six calls by hand use up the 6 and bring
    // the main window back without waiting.
    for (int tick = 0; tick < 6; ++tick)
        frmSplash().TmrSplash_Timer();
    EXPECT_TRUE(window().isVisible());
    // Either outcome will do: the splash object is gone, or it exists but is no longer loaded.
    EXPECT_FALSE(frmSplashExists() && isWindowLoaded("frmSplash"));
}

TEST_F(MainWindow, TheOptionsPagesToggleAndItsApplyStartsTheLogAfresh)
{
    window().XPbtn_Click(3);
    // The window is not shown in this test, and isVisible() would be false for both pages.
    // isHidden() reports each page's own state.
    EXPECT_TRUE(window().PicContainer[0]->isHidden());
    EXPECT_FALSE(window().PicContainer[1]->isHidden());
    // Choosing a language changes nothing until the page's APPLY.
    const QString english = window().ChkCustom[0]->text();
    const int italian = window().CmbLNG->findText("ITALIANO");
    window().CmbLNG->setCurrentIndex(italian);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the signal is sent by hand.
    emit window().CmbLNG->activated(italian);
    EXPECT_EQ(MyMod().LangName, "ITALIANO");
    EXPECT_EQ(window().ChkCustom[0]->text(), english);
    // No edition is chosen, so this adds three hint lines to the header. From four lines the log
    // must fall back to one.
    window().XPbtn_Click(0);     // hint lines
    window().XPbtn_Click(4);
    EXPECT_EQ(window().LstLog->ListCount(), 1);
    EXPECT_FALSE(window().PicContainer[0]->isHidden());
    EXPECT_EQ(MyMod().LangFile, paths().languageFile("italiano.lng"));
    EXPECT_EQ(window().ChkCustom[0]->text(), T(0));
    // The comparison above would also hold if the language had never changed; this one rules that
    // out.
    EXPECT_NE(T(0), english);
}

TEST_F(MainWindow, TheApplyCaptionIsMadeSmallerOnlyWhereItsWordDoesNotFit)
{
    // In the fonts the tests run with, "APPLIQUER" is wider than the button
    // at the buttons' 8.25 points; the next language brings that size back.
    // The options page's APPLY has room for it.
    const struct { const char* language; bool smaller; } cases[] = {{"FRENCH", true}, {"ENGLISH", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        MyMod().LangName = c.language;
        // Loads the language and sets the captions again. French runs first, so the English pass
        // also shows that the smaller size does not stay.
        window().Carica_Lingua();
        EXPECT_EQ(window().XPbtn[0]->Caption(), T(53));
        EXPECT_EQ(window().XPbtn[0]->Font().Size() < 8.25, c.smaller) << window().XPbtn[0]->Font().Size();
        EXPECT_EQ(window().XPbtn[4]->Font().Size(), 8.25);
    }
}

TEST_F(MainWindow, ApplyActsOnTheChosenFolderExactlyAsWritten)
{
    // Each chosen folder stands beside one whose name differs only by what a
    // Windows path (a\b beside a/b) or a trim of white space (a final tab or
    // blank, a name the folder browser returns as it is) would not tell
    // apart: APPLY changes the chosen one alone.
    struct Case { int edition; const char* folder; const char* beside; const char* program; const char* changed; };
    // Each row has a chosen folder, its near twin, the program that makes both pass the check, and
    // a file that APPLY must create.
    const Case cases[] = {
        {0, "std/a\\b", "std/a/b", "firefox", "distribution/policies.json"},
        {1, "pe/a\\b", "pe/a/b", "App/Firefox64/firefox", "App/Firefox64/distribution/policies.json"},
        {0, "tab/ff\t", "tab/ff", "firefox", "distribution/policies.json"},
        {0, "blank/ff ", "blank/ff", "firefox", "distribution/policies.json"},
        {1, "peblank/ff  ", "peblank/ff", "App/Firefox64/firefox", "App/Firefox64/distribution/policies.json"},
    };
    for (const Case& c : cases) {
        const QString chosen = c.folder;
        const QString beside = c.beside;
        // Both folders get the same files, so a mix-up would succeed on the wrong one instead of
        // failing. For "firefox" the path part is ".", for "App/Firefox64/firefox" it is
        // "App/Firefox64"; the auxiliary files land beside the program.
        for (const QString& folder : {chosen, beside})
            for (const char* file : {c.program, "crashreporter", "updater.exe"})
                write(folder + "/" + QFileInfo(c.program).path() + "/" + QFileInfo(file).fileName(), "elf");
        const std::map<QString, QByteArray> besideBefore = filesBelow(beside);
        window().setEditionSelected(c.edition, true);
        window().setFolderText(path(chosen));
        // Together these boxes make APPLY both delete and write, so either kind of change in the
        // wrong folder would be noticed.
        for (const int box : {1, 3, 4})
            window().setCheckValue(box, 1);
        const int before = window().LstLog->ListCount();
        window().XPbtn_Click(0);
        EXPECT_EQ(messagesSince(before), (QStringList{T(41), T(42)})) << c.folder;
        EXPECT_TRUE(exists(chosen + "/" + c.changed)) << c.folder;
        EXPECT_TRUE(exists(chosen + "/FirefoxPortable.ini")) << c.folder;
        // The file has no .exe here: the removal finds auxiliary programs under their Linux names
        // too.
        EXPECT_FALSE(exists(chosen + "/" + QFileInfo(c.program).path() + "/crashreporter")) << c.folder;
        EXPECT_EQ(filesBelow(beside), besideBefore) << c.folder;
    }
}

TEST_F(MainWindow, ASavedFolderThatIsGoneIsNotTakenForOneOfAnotherCase)
{
    write("case/firefox/firefox", "elf");
    const std::map<QString, QByteArray> before = filesBelow("case");
    window().setEditionSelected(0, true);
    // The folder on disk is "firefox". Names inside a Firefox folder are matched without regard to
    // case, but the chosen folder itself is not.
    window().setFolderText(path("case/Firefox"));
    window().setCheckValue(4, 1);
    const int first = window().LstLog->ListCount();
    window().XPbtn_Click(0);
    EXPECT_FALSE(MyMod().PathValid);
    // The expected lines come from the function that makes them, with the folder text exactly as
    // it was set.
    EXPECT_EQ(messagesSince(first), folderCheckErrorLines(window().Opt[0]->text(), path("case/Firefox")));
    EXPECT_EQ(filesBelow("case"), before);
}

TEST_F(MainWindow, TheFolderCheckLooksForTheEditionsProgram)
{
    // Which program each check needs: APPLY the 64-bit one in the portable
    // edition, the rules editor either of the two.
    struct Case { const char* onDisk; int edition; int button; bool passes; };
    const Case cases[] = {
        {"App/firefox/firefox.exe", 1, 5, true},
        {"App/firefox/firefox.exe", 1, 0, false},
        {"App/Firefox64/firefox", 1, 0, true},
        {"App/firefox64/firefox.exe", 1, 5, true},
        {"firefox.exe", 0, 0, true},
        {"firefox-bin", 0, 5, true},
        {"App/firefox64/firefox.exe", 0, 0, false},
        {"firefox.exe", 1, 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A folder of its own for each case, tree0, tree1 and so on, so that no program from an
        // earlier row can satisfy the check.
        const QString folder = QString("tree%1").arg(n++);
        write(folder + "/" + c.onDisk, "elf");
        window().setEditionSelected(c.edition, true);
        window().setFolderText(path(folder));
        window().setCheckValue(3, 0);
        window().XPbtn_Click(c.button);
        // The rows mix passes and failures, so the value has to be set anew by every click; one
        // left over from the row before would fail.
        EXPECT_EQ(MyMod().PathValid, c.passes) << c.onDisk << " edition " << c.edition << " button " << c.button;
    }
}

TEST_F(MainWindow, AFolderThatNeedsAdministratorRightsAsksFirst)
{
    const QString folder = firefoxFolder();
    window().setEditionSelected(0, true);
    window().setFolderText(folder);
    window().setCheckValue(4, 1);
    // No changes nothing; Yes ends the program at once.
    for (const int reply : {pf::vbNo, pf::vbYes}) {
        // The reply given to the next message box. No comes first because Yes ends the program,
        // and the count of ends below relies on that order.
        answer = [reply](const pf::MsgBoxRequest&) { return reply; };
        // Set again in each pass, since the question clears and disables the option whatever the
        // answer is.
        window().setCheckValue(2, 1);
        const std::size_t boxes = requests().size();
        const int lines = window().LstLog->ListCount();
        {
            // The folder is write-protected for the click alone, so the checks after the block see
            // it in its usual state.
            const ReadOnlyFolder readOnly(paths().programFolder(), folder);
            window().XPbtn_Click(0);
        }
        ASSERT_EQ(requests().size(), boxes + 1);
        EXPECT_EQ(requests().back().prompt, T(32) + "\r\n\r\n" + T(33));
        EXPECT_EQ(requests().back().buttons, pf::vbYesNo | pf::vbQuestion);
        EXPECT_EQ(requests().back().title, MyMod().AppTitle);
        EXPECT_EQ(MyMod().MsgAnswer, reply == pf::vbYes);
        EXPECT_EQ(window().checkValue(2), 0);
        EXPECT_FALSE(window().ChkCustom[2]->isEnabled());
        // The question comes before the log's start line, so neither answer leaves a trace in the
        // log.
        EXPECT_EQ(window().LstLog->ListCount(), lines);
        // The program is still the only entry: nothing was written before the question.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"firefox.exe"});
        EXPECT_EQ(programEnds, reply == pf::vbYes ? 1 : 0);
    }
    // The end skipped the closing steps: the windows go, the options stay unsaved.
    releaseAllWindows();
    EXPECT_FALSE(exists("options.xml"));
}

TEST_F(MainWindow, BrowseTakesTheChosenFolderAndStartsWhereItShould)
{
    const QString chosen = firefoxFolder();
    window().setEditionSelected(0, true);
    window().show();

    QString startedIn;
    // Queued before the click, because XPbtn_Click(1) does not return until the browser is closed.
    answerBrowser(chosen, &startedIn);
    window().XPbtn_Click(1);
    EXPECT_EQ(window().folderText(), chosen);
    EXPECT_TRUE(MyMod().BrowseOk);
    EXPECT_EQ(startedIn, QDir(paths().programFolder()).absolutePath());
    EXPECT_TRUE(window().isVisible());
    // The tool tip shows the path with a blank on both sides; the folder text has none.
    EXPECT_EQ(window().LblPath->toolTip(), " " + chosen + " ");

    // After a chosen folder the next browse starts in the program folder again;
    // after a cancelled one, in the current folder.
    answerBrowser({}, &startedIn);
    window().XPbtn_Click(1);
    // A cancelled browse keeps the earlier folder and only clears BrowseOk.
    EXPECT_EQ(window().folderText(), chosen);
    EXPECT_FALSE(MyMod().BrowseOk);
    EXPECT_EQ(startedIn, QDir(paths().programFolder()).absolutePath());
    answerBrowser({}, &startedIn);
    window().XPbtn_Click(1);
    // The browse before this one was cancelled, so this one opens in the folder that is set, not
    // in the program folder.
    EXPECT_EQ(startedIn, chosen);
}

TEST_F(MainWindow, AChosenFolderIsKeptExactlyOrRefusedWhenTheSettingsCannotKeepItsName)
{
    // Tab, carriage return, line feed and delete stay in options.xml; the
    // other control characters cannot.
    struct Case { QString name; bool kept; };
    // The final x ends the hex escapes, as it is not a hex digit: "\x01x" is the character 1
    // followed by x.
    const Case cases[] = {
        {"ff\tx", true}, {"ff\rx", true}, {"ff\nx", true}, {"ff\x7Fx", true},
        {"ff\x01x", false}, {"ff\x1Bx", false}, {"ff\x1Fx", false},
    };
    for (const Case& c : cases) {
        // Percent encoding makes the control character readable in a failure message, a tab as %09
        // for instance.
        SCOPED_TRACE(c.name.toUtf8().toPercentEncoding().toStdString());
        const QString before = firefoxFolder();
        write(c.name + "/firefox", "elf");
        window().setEditionSelected(0, true);
        // A valid folder is set first, so that a refusal can be seen to leave it alone.
        window().setFolderText(before);
        window().show();
        const std::size_t boxes = requests().size();
        answerBrowser(path(c.name));
        window().XPbtn_Click(1);
        if (!c.kept) {
            ASSERT_EQ(requests().size(), boxes + 1);
            EXPECT_EQ(requests().back().prompt, T(87));
            EXPECT_EQ(requests().back().buttons, pf::vbExclamation | pf::vbOKOnly);
            EXPECT_FALSE(MyMod().BrowseOk);
            EXPECT_EQ(window().folderText(), before);
            // After a refusal the window stays loaded and the next case goes on with it; only a
            // kept name goes through the restart below.
            continue;
        }
        EXPECT_EQ(requests().size(), boxes);
        // Must hold before the close, since it is this text that gets saved.
        ASSERT_EQ(window().folderText(), path(c.name));
        // Saved at the end and read back at the next start, byte for byte.
        window().close();
        releaseAllWindows();
        resetMyMod(paths());
        resetProgramEnding();
        releaseInstanceLock();
        ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
        EXPECT_EQ(window().folderText(), path(c.name));
    }
}

TEST_F(MainWindow, BrowserHintNamesTheEditionAfterABlank)
{
    window().setEditionSelected(0, true);
    window().show();
    QString hint;
    // Queued before the click, like answerBrowser(). It reads the label while the browser is up,
    // then cancels so that the click can return.
    QTimer::singleShot(0, [&hint] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            // The label is found by its first word. If none matches, the hint stays empty and the
            // comparison fails.
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text().startsWith(QStringLiteral("Seleziona")))
                    hint = label->text();
            dialog->reject();
        }
    });
    window().XPbtn_Click(1);
    EXPECT_EQ(hint, QStringLiteral("Seleziona il percorso della cartella di ") + T(7));
}

TEST_F(StartedInsideFirefox, AFolderTextOffTheRootFailsTheCheckAndChangesNothing)
{
    // The saved folder "gone" was dropped at the start, so the first rows test the state a user
    // would really meet.
    ASSERT_EQ(window().folderText(), "");
    struct Case { const char* folder; int edition; int button; };
    const Case cases[] = {
        {"", 0, 0}, {"", 1, 0}, {"", 0, 5}, {"", 1, 5},
        {"   ", 0, 0}, {"ff", 0, 0}, {"./ff", 0, 5}, {"App/..", 1, 0},
    };
    // Taken once for all rows, so a change made by an earlier row also fails the later ones.
    const std::map<QString, QByteArray> before = workingFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " edition " + std::to_string(c.edition) + " button "
                     + std::to_string(c.button));
        window().setEditionSelected(c.edition, true);
        window().setFolderText(c.folder);
        const int first = window().LstLog->ListCount();
        window().XPbtn_Click(c.button);
        // The text is repeated as it was given, even when it is empty or blank. "ff" would lead to
        // work/ff/firefox from the working folder and must fail all the same.
        EXPECT_EQ(messagesSince(first),
                  folderCheckErrorLines(window().Opt[static_cast<std::size_t>(c.edition)]->text(), c.folder));
        EXPECT_TRUE(window().TmrBlinkF.isActive() && window().TmrBlinkP.isActive());
        EXPECT_FALSE(MyMod().PathValid);
        EXPECT_EQ(workingFolder(), before);
        // The rules editor's button stops at the check too: no profile path is set and the editor
        // does not open.
        EXPECT_TRUE(MyMod().UserJsPath.isEmpty());
        EXPECT_FALSE(vantrel::rules::frmGrid().isVisible());
    }
}

TEST_F(StartedInsideFirefox, AFolderTextOffTheRootAsksForNoRights)
{
    // The copies in the working folder cannot be changed by this user; a
    // relative text reaches neither of them, not even to ask for more rights.
    struct Case { const char* folder; const char* readOnly; };
    // Each text is paired with the folder it would mean from the working folder: "." is work
    // itself, "ff" is work/ff.
    for (const Case& c : {Case{".", "work"}, Case{"ff", "work/ff"}}) {
        SCOPED_TRACE(c.folder);
        window().setEditionSelected(0, true);
        window().setFolderText(c.folder);
        const int first = window().LstLog->ListCount();
        {
            const ReadOnlyFolder readOnly(paths().programFolder(), path(c.readOnly));
            window().XPbtn_Click(0);
        }
        // The folder check comes before the question about rights, so a text that fails it brings
        // up no message box.
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(messagesSince(first), folderCheckErrorLines(window().Opt[0]->text(), c.folder));
    }
}

TEST_F(StartedInsideFirefox, AHomeOffTheRootHoldsNoProfiles)
{
    // A valid absolute folder, so the check passes and the click gets as far as the search for
    // profiles.
    write("elsewhere/firefox", "elf");
    window().setEditionSelected(0, true);
    window().setFolderText(path("elsewhere"));
    const int first = window().LstLog->ListCount();
    window().XPbtn_Click(5);
    EXPECT_TRUE(MyMod().PathValid);
    // A profile does lie in work/home, but the relative home is not followed. The search ends at
    // position 0 and writes no line to the log.
    EXPECT_EQ(MyMod().ProfilePos, 0);
    EXPECT_TRUE(messagesSince(first).isEmpty()) << qPrintable(messagesSince(first).join('\n'));
}
