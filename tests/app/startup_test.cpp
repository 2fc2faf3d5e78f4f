/*
 * Runs the program's start in a prepared folder and checks what the user gets: the right first
 * window, or one box that says why there is none. Main() goes as far as the first window,
 * StartupChecks() is called alone where only files matter, and RunProgram() covers a whole run.
 * The instance lock, the windows and the MyMod() state outlive a start, so a test that starts
 * twice in one process releases what the first start took before it goes on.
 */
#include "app/startup.h"

#include "app/frmlicense.h"
#include "app/frmsplash.h"
#include "app/main/frmvtl.h"
#include "app/main/programfolder.h"
#include "app/main/readonlyfolder.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/windowregistry.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::ProgramFolderTest;
using vantrel::app::testing::ReadOnlyFolder;
namespace pf = vantrel::platform;

namespace {

// As a QString it can be joined to a plain literal with +, which two literals cannot.
const QString Crlf = "\r\n";

class Startup : public ProgramFolderTest {};

// Records every window that is shown while it is alive.
class ShownWindows : public QObject {
public:
    // A filter on the application object sees the events of widgets that are made later too, and a
    // window that is shown and hidden again still leaves its name.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Controls inside a window get show events as well; isWindow() keeps the top-level widgets
        // only.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            names << widget->objectName();
        // Returning true would swallow the event and change the behaviour under test.
        return false;
    }
};

} // namespace

TEST_F(Startup, AFailedCheckShowsItsBoxAndEndsWithoutAWindow)
{
    struct Case {
        const char* name;
        std::function<void(Startup&)> damage;
        // The expected text is a function because it holds paths of the fixture's folder, which is
        // set up anew for each case.
        std::function<QString(Startup&)> box;
    };
    const std::vector<Case> cases{
        {"English language file missing",
         [](Startup& t) { QFile::remove(t.path("data/language/English.lng")); },
         [](Startup&) {
             return QString("Routine error: Load Language\r\n\r\n\u00A4 Error number  0\r\n"
                            "\u00A4 Error description:  Language file (ENG) path error");
         }},
        {"English agreement missing", [](Startup& t) { QFile::remove(t.path("data/eula/en.txt")); },
         [](Startup&) {
             return QString("Routine error: Load Language\r\n\r\n\u00A4 Error number  0\r\n"
                            "\u00A4 Error description:  Language EULA (ENG) path error");
         }},
        {"french template missing",
         [](Startup& t) { QFile::remove(t.path("data/$VTL-user/french/VTL-user-C1.txt")); },
         [](Startup& t) {
             return "The rules database:" + Crlf + t.path("data/$VTL-user/french/VTL-user-C1.txt") + Crlf
                    + "is not present in the default path.";
         }},
        {"a template and its rules file missing",
         [](Startup& t) { QFile::remove(t.path("data/$VTL-user/italiano/VTL-user-D2.txt")); },
         [](Startup& t) {
             return "The rules database:" + Crlf + t.path("data/$VTL-user/italiano/VTL-user-D2.txt") + Crlf
                    + "is not present in the default path.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case its own folder and an empty list of boxes. The calls stay paired, since
        // the test framework runs SetUp() before the test and TearDown() after it.
        TearDown();
        SetUp();
        c.damage(*this);
        EXPECT_FALSE(Main(paths(), lockFolder()));
        ASSERT_EQ(requests().size(), 1u);
        EXPECT_EQ(requests()[0].prompt, c.box(*this));
        EXPECT_EQ(requests()[0].buttons, pf::vbOKOnly);
        // A window loaded before the failed check would still be listed here, even if it was never
        // shown.
        EXPECT_TRUE(loadedWindowNames().empty());
    }
}

TEST_F(Startup, ARulesFolderOrFileThatCannotBeMadeIsReportedWithItsReason)
{
    // The first start of a user who may not write into the data folder, or
    // into a rules folder that is there already but empty.
    struct Case { const char* name; const char* readOnly; const char* madeFirst; std::function<QString(Startup&)> box; };
    // With the data folder read-only each language folder would fail, and in a read-only rules
    // folder each file would. The single box names the first one reached: italiano, and in it the
    // set D1.
    const std::vector<Case> cases{
        {"data folder read-only", "data", nullptr,
         [](Startup& t) {
             return "The rules database folder:" + Crlf + t.path("data/VTL-user/italiano") + Crlf
                    + "could not be created: Permission denied";
         }},
        {"rules folder read-only", "data/VTL-user/italiano", "data/VTL-user/italiano",
         [](Startup& t) {
             return "The rules database:" + Crlf + t.path("data/VTL-user/italiano/VTL-user-D1.txt") + Crlf
                    + "could not be copied from its template: Permission denied";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Has to come before the folders lose their write permission.
        if (c.madeFirst)
            QDir().mkpath(path(c.madeFirst));
        // The lock is taken by the user the test acts as.
        QFile::setPermissions(lockFolder(), QFile::Permissions(0x7777));
        bool started = true;
        {
            // The block ends the read-only state before the checks, so the user and the
            // permissions are back even when an ASSERT leaves the test early.
            const ReadOnlyFolder readOnly(paths().programFolder(), path(c.readOnly));
            started = Main(paths(), lockFolder());
        }
        EXPECT_FALSE(started);
        ASSERT_EQ(requests().size(), 1u);
        EXPECT_EQ(requests()[0].prompt, c.box(*this)) << qPrintable(requests()[0].prompt);
        EXPECT_EQ(requests()[0].buttons, pf::vbOKOnly);
        EXPECT_TRUE(loadedWindowNames().empty());
    }
}

TEST_F(Startup, SeedsMissingRulesFoldersAndKeepsExistingFiles)
{
    // No rules folders at all: the parent is created too.
    write("data/VTL-user/english/VTL-user-D1.txt", "mine");
    // The file written above differs from its template, so a copy made over it would show.
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    // Four languages with four sets make 16 files; 15 must equal their templates, and the one that
    // was there before is skipped.
    for (const char* language : {"italiano", "espanol", "english", "french"}) {
        for (const char* set : {"D1", "D2", "C1", "C2"}) {
            const QString name = QString("/%1/VTL-user-%2.txt").arg(language, set);
            if (name == "/english/VTL-user-D1.txt")
                continue;
            EXPECT_EQ(read("data/VTL-user" + name), read("data/$VTL-user" + name)) << qPrintable(name);
        }
    }
    EXPECT_EQ(read("data/VTL-user/english/VTL-user-D1.txt"), "mine");
    // After the checks the C1 path in MyMod() is that of the French file.
    EXPECT_EQ(MyMod().RulesFileC1, paths().rulesFile("french", RulesSet::C1));
    EXPECT_TRUE(requests().empty());
}

TEST_F(Startup, AnEmptySettingsFileIsDeletedAndAnotherKept)
{
    write("options.xml", "");
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    EXPECT_FALSE(exists("options.xml"));
    // Without this the second start would find the lock taken and be refused as another instance.
    releaseInstanceLock();
    // This file holds no settings either, but it is not empty, and that alone decides.
    write("options.xml", "<xml/>");
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    EXPECT_EQ(read("options.xml"), "<xml/>");
}

TEST_F(Startup, ASecondInstanceIsRefusedWithoutTouchingAnything)
{
    write("options.xml", "");
    // The name must be built just as the program builds it, from the first 16 hex digits of the
    // SHA-1 of the folder's path. With any other name the two locks would not meet and Main()
    // would start.
    const QByteArray hash = QCryptographicHash::hash(paths().programFolder().toUtf8(), QCryptographicHash::Sha1);
    pf::SingleInstance running("vantrel-" + QString::fromLatin1(hash.toHex().left(16)), lockFolder());
    ASSERT_TRUE(running.tryAcquire());

    EXPECT_FALSE(Main(paths(), lockFolder()));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].prompt,
              QString::fromUtf8("Non \u00E8 possibile caricare due istanze contemporanee di questo programma!"));
    EXPECT_EQ(requests()[0].title, "Operazione annullata");
    EXPECT_EQ(requests()[0].buttons, pf::vbInformation);
    // The start-up checks would have deleted the empty settings file and made the rules folders,
    // so both lines show that the refusal comes before them.
    EXPECT_TRUE(exists("options.xml"));
    EXPECT_FALSE(exists("data/VTL-user"));
    EXPECT_TRUE(loadedWindowNames().empty());
    EXPECT_FALSE(frmVTLExists());
}

TEST_F(Startup, TheFirstWindowFollowsTheAgreementAndTheSplashOption)
{
    struct Case { const char* name; bool agreed; int splashOption; const char* shown; };
    const Case cases[] = {
        {"first start", false, 1, "FrmLicense"},
        {"splash option ticked", true, 1, "frmSplash"},
        {"splash option cleared", true, 0, "FrmVTL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.agreed)
            write("eula.txt", "ok\r\n");
        if (c.splashOption == 0) {
            // A previous run saved the option cleared.
            ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
            // Check box 5 is the splash option. It is saved as a run of the program would save it;
            // then the windows, the lock and the state are dropped, so Main() can learn of it only
            // from the file.
            frmVTL().setCheckValue(5, 0);
            ASSERT_TRUE(SalvaOpzioniXML(frmVTL()));
            releaseAllWindows();
            releaseInstanceLock();
            resetMyMod(paths());
        }
        ASSERT_TRUE(Main(paths(), lockFolder()));
        // Each line compares with the expected name, so the two windows that are not named must be
        // hidden.
        EXPECT_EQ(frmLicense().isVisible(), QString(c.shown) == "FrmLicense");
        EXPECT_EQ(frmSplash().isVisible(), QString(c.shown) == "frmSplash");
        EXPECT_EQ(frmVTL().isVisible(), QString(c.shown) == "FrmVTL");
        EXPECT_EQ(MyMod().AppTitle, "   Vantrel  0.1.201");
        EXPECT_EQ(frmLicense().windowTitle(), "   Vantrel  0.1.201  | EULA|");
        EXPECT_EQ(frmVTL().windowTitle(), "   Vantrel  0.1.201");
        if (QString(c.shown) == "frmSplash") {
            EXPECT_EQ(MyMod().SplashTime, 6);
        }
        EXPECT_TRUE(requests().empty()) << qPrintable(requests().empty() ? QString() : requests()[0].prompt);
    }
}

TEST_F(Startup, AnEndDuringTheStartUpEndsTheProgramWithOneBoxAndNoWindow)
{
    // A first run saved French, whose agreement text cannot be read now (a
    // folder stands in its place); the agreement is not accepted yet.
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    // The load takes the language from the settings file, so the name has to be in MyMod() before
    // the save.
    MyMod().LangName = "FRENCH";
    ASSERT_TRUE(SalvaOpzioniXML(frmVTL()));
    releaseAllWindows();
    releaseInstanceLock();
    ASSERT_TRUE(QFile::remove(path("data/eula/fr.txt")));
    ASSERT_TRUE(QDir().mkpath(path("data/eula/fr.txt")));

    // The program's own end; an event loop that runs at all is left at once.
    setProgramEndHandler({});
    bool loopRan = false;
    // A timer of 0 ms fires as soon as an event loop runs. It notes that and leaves the loop with
    // 1, so a missed end makes the test fail instead of hanging.
    QTimer loopProbe;
    loopProbe.setSingleShot(true);
    QObject::connect(&loopProbe, &QTimer::timeout, [&loopRan] {
        loopRan = true;
        QCoreApplication::exit(1);
    });
    loopProbe.start(0);
    // Made after the save above, which used the main window, so it records the windows of the run
    // under test only.
    const ShownWindows shown;

    EXPECT_EQ(RunProgram(paths(), lockFolder()), 0);
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(shown.names.isEmpty()) << qPrintable(shown.names.join(' '));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_TRUE(requests()[0].prompt.contains(" CaricaBinario()")) << qPrintable(requests()[0].prompt);
    // The agreement's window must be gone too, not just hidden.
    EXPECT_TRUE(loadedWindowNames().empty());
}
