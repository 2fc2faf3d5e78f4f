/*
 * Drives the folder browser of ShellDialog through real dialogs and checks the result, the error
 * number, the written-back settings and the events. A test sets up a Tree of folders and a
 * ShellDialog, then creates a DialogDriver before calling ShowBrowseForFolder, because that call
 * returns when the dialog has closed and the driver's callback has to act in between. The callback
 * presses, types or clicks, and stores what it sees in locals captured by reference; the
 * expectations on those locals follow once the call has returned. A callback must leave the dialog
 * closed, which is why many of them end with a cancel if it is still visible.
 */
#include "dialogdriver.h"
#include "dialogs/shelldialog.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QUrl>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

namespace {

// What the main window does: Clear, InitDir, FlagsDialog, then the browser.
ShellDialog& preparedAsTheMainWindowDoes(ShellDialog& browser, const QString& start)
{
    // Clear has to come first: it empties the start folder too, so a later Clear would undo
    // setInitDir.
    browser.Clear();
    browser.setInitDir(start);
    browser.setFlagsDialog(6184);
    return browser;
}

} // namespace

TEST(FolderBrowser, OkOnTheStartFolderReturnsIt)
{
    Tree tree;
    const QString start = tree.makeFolder(QStringLiteral("Firefox"));
    ShellDialog browser;
    preparedAsTheMainWindowDoes(browser, start);
    QString shownOn;
    DialogDriver driver([&](ShellFileDialog& dialog) {
        // Read before OK is pressed, so this is the folder the browser opened on and not one
        // reached by choosing.
        shownOn = dialog.directory().absolutePath();
        pressOk(dialog);
    });
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr, QStringLiteral("Choose the Firefox folder")));
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(shownOn, start);
    EXPECT_EQ(browser.FileName(), start);
    EXPECT_EQ(browser.FileTitle(), QStringLiteral("Firefox"));
    EXPECT_EQ(browser.FlagsFolderBrowsing(), 0x40) << "the flags it ran with stay";
    // The flags set with setFlagsDialog are kept apart from the folder browsing flags: showing the
    // browser adds 0x40 to the latter and leaves 6184 as it was.
    EXPECT_EQ(browser.FlagsDialog(), 6184);
}

TEST(FolderBrowser, TypedSubfolderIsChosen)
{
    Tree tree;
    const QString sub = tree.makeFolder(QStringLiteral("top/sub"));
    ShellDialog browser;
    browser.setInitDir(tree.path(QStringLiteral("top")));
    QString item;
    // Starts at a value other than 0, so that the 0 expected below proves that the call wrote to
    // it.
    int icon = 7;
    // The typed name is relative and resolves against the folder on show: "sub" typed in "top"
    // gives the full path of "top/sub", both in FileName and in the item argument.
    DialogDriver driver([](ShellFileDialog& dialog) { typeAndAccept(dialog, QStringLiteral("sub")); });
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr, {}, false, 0, &icon, &item));
    EXPECT_EQ(browser.FileName(), sub);
    EXPECT_EQ(item, sub);
    EXPECT_EQ(icon, 0);
}

TEST(FolderBrowser, HintSitsInARowAboveTheList)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    QString hint;
    bool above = false;
    DialogDriver driver([&](ShellFileDialog& dialog) {
        // Both widgets are found by object name. If either name is not found, hint stays empty and
        // above stays false, so the test fails on its expectations instead of using a null
        // pointer.
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("browserHint"));
        auto* list = dialog.findChild<QWidget*>(QStringLiteral("splitter"));
        if (label && list) {
            hint = label->text();
            // geometry() is relative to the parent widget, so the comparison means something only
            // while the label and the splitter share a parent. isVisible() is checked because a
            // hidden label still has a geometry.
            above = label->isVisible() && label->geometry().bottom() <= list->geometry().top();
        }
        pressCancel(dialog);
    });
    browser.ShowBrowseForFolder(nullptr, QStringLiteral("Pick the folder of Firefox"));
    EXPECT_EQ(hint, QStringLiteral("Pick the folder of Firefox"));
    EXPECT_TRUE(above);
}

TEST(FolderBrowser, CancelWithoutCancelErrorReturnsFalse)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    // An old result that the cancelled run has to wipe: FileName must come back empty, not as
    // "/old".
    browser.setFileName(QStringLiteral("/old"));
    int icon = 7;
    DialogDriver driver([](ShellFileDialog& dialog) { pressCancel(dialog); });
    EXPECT_FALSE(browser.ShowBrowseForFolder(nullptr, {}, false, 0, &icon));
    EXPECT_EQ(browser.FileName(), QString());
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(browser.LastError(), dlgerr::Cancelled);
}

TEST(FolderBrowser, CancelWithCancelErrorThrows)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    // Turns a cancel from a false return value into a DialogError thrown out of
    // ShowBrowseForFolder, with the same number that LastError gives otherwise.
    browser.setCancelError(true);
    DialogDriver driver([](ShellFileDialog& dialog) { pressCancel(dialog); });
    // Caught by hand, not with EXPECT_THROW, since the number, source and description inside the
    // error are checked as well.
    try {
        browser.ShowBrowseForFolder(nullptr);
        FAIL() << "no error raised";
    } catch (const DialogError& error) {
        EXPECT_EQ(error.number(), dlgerr::Cancelled);
        EXPECT_EQ(error.source(), QStringLiteral("Common Dialog BrowseForFolder"));
        EXPECT_EQ(error.description(), QStringLiteral("Cancel was selected"));
    }
}

TEST(FolderBrowser, VersionZeroAlwaysThrows)
{
    // No driver is prepared here, because the call is expected to throw without a dialog that
    // needs an answer. CancelError is not set either, so this throw does not depend on it.
    ShellDialog browser(0);
    try {
        browser.ShowBrowseForFolder(nullptr);
        FAIL() << "no error raised";
    } catch (const DialogError& error) {
        EXPECT_EQ(error.number(), dlgerr::CannotCreate);
    }
}

TEST(FolderBrowser, FlagsGainedAreWrittenBack)
{
    struct Case { qint32 set; qint32 after; };
    // Bits are added and none are removed. 0 gains 0x40; 0x80 gains 0x40, 0x10 and 0x4000, which
    // makes 0x40D0; 0x8000 gains just 0x40; 0x41 already has 0x40 and stays the same. The dialog
    // is cancelled in each case, so the write-back does not depend on a choice.
    const Case cases[] = {{0, 0x40}, {0x80, 0x40D0}, {0x8000, 0x8040}, {0x41, 0x41}};
    Tree tree;
    for (const Case& c : cases) {
        ShellDialog browser;
        browser.setInitDir(tree.path());
        browser.setFlagsFolderBrowsing(c.set);
        DialogDriver driver([](ShellFileDialog& dialog) { pressCancel(dialog); });
        browser.ShowBrowseForFolder(nullptr);
        EXPECT_EQ(browser.FlagsFolderBrowsing(), c.after) << c.set;
    }
}

TEST(FolderBrowser, RootFolderBoundsOneBrowserOnly)
{
    Tree tree;
    const QString root = tree.makeFolder(QStringLiteral("root"));
    ShellDialog browser;
    browser.setInitDir(root);
    ASSERT_TRUE(browser.SetRootFolder(root));
    QString first, second;
    // The same ShellDialog is shown twice after a single SetRootFolder. Both runs start in root
    // and click the up button once: the first must stay in root, the second must reach the parent,
    // because the root has been used up.
    for (QString* shown : {&first, &second}) {
        DialogDriver driver([&](ShellFileDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton")), Qt::LeftButton);
            settle();
            *shown = dialog.directory().absolutePath();
            pressCancel(dialog);
        });
        browser.ShowBrowseForFolder(nullptr);
    }
    EXPECT_EQ(first, root) << "the browser stays within its root";
    EXPECT_EQ(second, tree.path()) << "the root served one browser";
}

TEST(FolderBrowser, TypedFolderOutsideTheRootIsNoChoice)
{
    Tree tree;
    const QString root = tree.makeFolder(QStringLiteral("root"));
    const QString other = tree.makeFolder(QStringLiteral("other"));
    ShellDialog browser;
    browser.setInitDir(root);
    ASSERT_TRUE(browser.SetRootFolder(root));
    QString refused;
    browser.events().DialogBrowseFoldersValidateFailed = [&](const QString& name, bool& closeDialog) {
        refused = name;
        // Lets the dialog close although the name was refused. The call still returns false and
        // FileName stays empty, so closing this way counts as no choice.
        closeDialog = true;
    };
    DialogDriver driver([&](ShellFileDialog& dialog) {
        typeAndAccept(dialog, other);
        // The handler may already have closed the dialog, so cancel is pressed only if it is still
        // there.
        if (dialog.isVisible())
            pressCancel(dialog);
    });
    // The 1 in the fourth argument asks for events; without it the handler above would not be
    // called and refused would stay empty.
    EXPECT_FALSE(browser.ShowBrowseForFolder(nullptr, {}, false, 1));
    EXPECT_EQ(refused, other);
    EXPECT_EQ(browser.FileName(), QString());
}

TEST(FolderBrowserEvents, InitSelectionAndLiveTitle)
{
    Tree tree;
    const QString sub = tree.makeFolder(QStringLiteral("sub"));
    ShellDialog browser;
    browser.setInitDir(tree.path());
    std::vector<std::string> seen;
    QString titleDuringInit;
    browser.events().DialogBrowseFoldersInit = [&](QWidget* window) {
        seen.push_back("init");
        // Changes the title from inside the Init handler and reads it back from the window at
        // once, so the change must reach the open dialog and not wait for the next one. The driver
        // reads it again later to see that it lasts.
        browser.setDialogTitle(QStringLiteral("Changed live"));
        titleDuringInit = window->windowTitle();
    };
    browser.events().DialogBrowseFoldersOnSelectionChanged = [&](const QString& item) {
        // Other items may be reported as well, so just the one of interest is recorded and the
        // check below searches for it instead of expecting an exact list. Init, however, must be
        // the first entry.
        if (item == sub)
            seen.push_back("selected sub");
    };
    QString titleAfter;
    DialogDriver driver([&](ShellFileDialog& dialog) {
        titleAfter = dialog.windowTitle();
        dialog.selectFile(sub);
        pressOk(dialog);
    });
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr, {}, false, 1));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "init");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "selected sub"), seen.end());
    EXPECT_EQ(titleAfter, QStringLiteral("Changed live"));
    EXPECT_EQ(titleDuringInit, QStringLiteral("Changed live"));
    EXPECT_EQ(browser.FileName(), sub);
}

TEST(FolderBrowserEvents, NoEventsWithoutWantEvents)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    int fired = 0;
    browser.events().DialogBrowseFoldersInit = [&](QWidget*) { ++fired; };
    browser.events().DialogBrowseFoldersEvent = [&](QObject*, QEvent*) { ++fired; };
    DialogDriver driver([](ShellFileDialog& dialog) { pressOk(dialog); });
    // The fourth argument is left at its default, so both handlers are set but neither may run.
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr));
    EXPECT_EQ(fired, 0);
}

TEST(FolderBrowserEvents, ValidationFailureKeepsTheDialogOpenUnlessTheHandlerCloses)
{
    Tree tree;
    // With false the dialog survives the refused name and the driver has to cancel it; with true
    // accept() itself ends it. Either way the call returns false with LastError at Cancelled.
    for (const bool close : {false, true}) {
        ShellDialog browser;
        browser.setInitDir(tree.path());
        QString invalid;
        bool stillOpen = false;
        browser.events().DialogBrowseFoldersValidateFailed = [&](const QString& name, bool& closeDialog) {
            invalid = name;
            closeDialog = close;
        };
        DialogDriver driver([&](ShellFileDialog& dialog) {
            dialog.nameEdit()->setText(QStringLiteral("no such folder"));
            dialog.accept();
            // Read straight after accept(), before the cancel below, as this is the moment that
            // tells the two cases apart.
            stillOpen = dialog.isVisible();
            if (stillOpen)
                pressCancel(dialog);
        });
        EXPECT_FALSE(browser.ShowBrowseForFolder(nullptr, {}, false, 1));
        EXPECT_EQ(invalid, QStringLiteral("no such folder"));
        EXPECT_EQ(stillOpen, !close);
        EXPECT_EQ(browser.LastError(), dlgerr::Cancelled);
    }
}

TEST(FolderBrowserEvents, CloseDialogDisablesOk)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    bool closed = true;
    bool okEnabled = true;
    // Called while the dialog is being set up. It returns false and leaves the dialog open with
    // its OK button disabled, so the driver still has to cancel. Both flags start as true so that
    // a false must have been stored.
    browser.events().DialogBrowseFoldersInit = [&](QWidget*) { closed = browser.CloseDialog(); };
    DialogDriver driver([&](ShellFileDialog& dialog) {
        okEnabled = dialog.okButton()->isEnabled();
        pressCancel(dialog);
    });
    browser.ShowBrowseForFolder(nullptr, {}, false, 1);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(okEnabled);
}

TEST(FolderBrowserEvents, ThrowingHandlerClosesTheDialogAndReachesTheCaller)
{
    Tree tree;
    ShellDialog browser;
    browser.setInitDir(tree.path());
    browser.events().DialogBrowseFoldersInit = [](QWidget*) { throw std::runtime_error("handler failed"); };
    DialogDriver driver([](ShellFileDialog& dialog) { pressOk(dialog); });
    // The exception must come out of ShowBrowseForFolder with its own type, not wrapped in a
    // DialogError.
    EXPECT_THROW(browser.ShowBrowseForFolder(nullptr, {}, false, 1), std::runtime_error);
    EXPECT_EQ(browser.FileName(), QString());
    browser.events().DialogBrowseFoldersInit = nullptr;
    // Clear does nothing while a browser is showing, so an empty InitDir afterwards proves that
    // the throw also ended the showing state; otherwise the folder set above would remain.
    browser.Clear();
    EXPECT_EQ(browser.InitDir(), QString()) << "the object is usable again after the throw";
}

TEST(FolderBrowserEvents, SettingsThatWaitForTheBrowserToClose)
{
    Tree tree;
    const QString start = tree.makeFolder(QStringLiteral("start"));
    ShellDialog browser;
    browser.setInitDir(start);
    bool rootTaken = true;
    QString initDirDuring;
    browser.events().DialogBrowseFoldersInit = [&](QWidget*) {
        // The three setters are tried while the browser is up. SetRootFolder reports the refusal
        // by returning false, whereas Clear and setInitDir are ignored silently, so InitDir still
        // gives the start folder.
        rootTaken = browser.SetRootFolder(tree.path());
        browser.Clear();
        browser.setInitDir(QStringLiteral("/elsewhere"));
        initDirDuring = browser.InitDir();
    };
    DialogDriver driver([](ShellFileDialog& dialog) { pressOk(dialog); });
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr, {}, false, 1));
    EXPECT_FALSE(rootTaken);
    EXPECT_EQ(initDirDuring, start) << "neither Clear nor InitDir change a showing browser";
    EXPECT_EQ(browser.FileName(), start);
}

// "Computer" heads Qt's side bar: the place above "/", which is no folder and
// lists "/" alone. OK there chooses what is selected in its list, and nothing
// else; a relative name typed there names no folder.
TEST(FolderBrowser, ComputerIsNoFolderToChoose)
{
    using Move = void (*)(ShellFileDialog&);
    // chosen is the expected FileName, and an empty one also means that the call returns false and
    // the dialog stays open. boxSays is the expected beginning of the message box text.
    struct Case { const char* way; Move move; const char* chosen; const char* boxSays; };
    const Case cases[] = {
        {"nothing selected", pressOk, "", ""},
        {"/ selected",
         [](ShellFileDialog& d) {
             clickEntry(d, QStringLiteral("/"));
             pressOk(d);
         },
         "/", ""},
        {"a name typed", [](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("tmp")); }, "",
         "tmp\nDirectory not found."},
    };
    for (const Case& c : cases) {
        Tree tree;
        ShellDialog browser;
        preparedAsTheMainWindowDoes(browser, tree.path());
        const MessageBoxAnswer box(QMessageBox::Ok);
        bool stayedOpen = false;
        DialogDriver driver([&](ShellFileDialog& dialog) {
            // A file URL without a path is how Qt's side bar stores the "Computer" entry.
            clickPlace(dialog, QUrl(QStringLiteral("file:")));
            settle();
            c.move(dialog);
            settle();
            // Taken before the cancel, so it tells whether the move alone closed the dialog: it
            // does for "/", and not for the other two cases.
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                pressCancel(dialog);
        });
        const QString chosen = QString::fromUtf8(c.chosen);
        EXPECT_EQ(browser.ShowBrowseForFolder(nullptr), !chosen.isEmpty()) << c.way;
        EXPECT_EQ(stayedOpen, chosen.isEmpty()) << c.way;
        EXPECT_EQ(browser.FileName().toStdString(), c.chosen) << c.way;
        // Only as many characters as boxSays has are compared, so text that follows the expected
        // beginning does not matter; an empty boxSays matches whatever the box said.
        EXPECT_EQ(box.text().left(int(strlen(c.boxSays))).toStdString(), c.boxSays) << c.way;
    }
}

// Linux allows a double quote in a name: the browser takes one name only, so
// what is typed is that name, whole; the selection-changed event names it too,
// not the entry that Qt selects after splitting the name at the quote.
TEST(FolderBrowser, TypedNameWithAQuoteIsOneFolder)
{
    Tree tree;
    const QString quoted = tree.makeFolder(QStringLiteral("q\"x"));
    // This folder bears the name of the piece after the quote, so a browser that split the typed
    // text would find a real folder to select and report.
    const QString other = tree.makeFolder(QStringLiteral("x"));
    ShellDialog browser;
    preparedAsTheMainWindowDoes(browser, tree.path());
    QStringList named;
    browser.events().DialogBrowseFoldersOnSelectionChanged = [&](const QString& item) { named << item; };
    DialogDriver driver([](ShellFileDialog& dialog) {
        typeAndAccept(dialog, QStringLiteral("q\"x"));
        if (dialog.isVisible())
            pressCancel(dialog);
    });
    EXPECT_TRUE(browser.ShowBrowseForFolder(nullptr, {}, false, 1));
    EXPECT_EQ(browser.FileName(), quoted);
    EXPECT_FALSE(named.contains(other)) << named.join(u' ').toStdString();
    // The last event must name the folder that was returned. value() gives an empty string for an
    // index out of range, so a run without events fails here and does not crash.
    EXPECT_EQ(named.value(named.size() - 1), quoted);
}

// A link inside the root that leads out of it is no way out: the browser
// neither enters it nor returns it, however it is reached.
TEST(FolderBrowser, LinkOutOfTheRootIsNoWayOut)
{
    using Move = void (*)(ShellFileDialog&);
    // Move is a plain function pointer, to which a lambda converts only if it captures nothing; a
    // new case must therefore work with the dialog alone and literal names.
    struct Case { const char* way; Move move; };
    const Case cases[] = {
        {"typed", [](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("out")); }},
        {"opened in the list",
         [](ShellFileDialog& d) {
             clickEntry(d, QStringLiteral("out"));
             QTest::keyClick(d.findChild<QAbstractItemView*>(QStringLiteral("listView")), Qt::Key_Return);
         }},
        {"selected and chosen",
         [](ShellFileDialog& d) {
             clickEntry(d, QStringLiteral("out"));
             pressOk(d);
         }},
    };
    for (const Case& c : cases) {
        Tree tree;
        const QString root = tree.makeFolder(QStringLiteral("root"));
        const QString outside = tree.makeFolder(QStringLiteral("outside"));
        // The first argument is the target and the second the link, so "out" lies in root and
        // points to its sibling "outside". Asserted, because without the link the cases would pass
        // without testing anything.
        ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/out")));
        ShellDialog browser;
        browser.setInitDir(root);
        ASSERT_TRUE(browser.SetRootFolder(root));
        QString shown;
        const MessageBoxAnswer box(QMessageBox::Ok);
        DialogDriver driver([&](ShellFileDialog& dialog) {
            c.move(dialog);
            settle();
            shown = dialog.directory().absolutePath();
            if (dialog.isVisible())
                pressCancel(dialog);
        });
        EXPECT_FALSE(browser.ShowBrowseForFolder(nullptr)) << c.way;
        EXPECT_EQ(browser.FileName(), QString()) << c.way;
        // The false result shows that the link was not returned; this shows that it was not
        // entered either.
        EXPECT_EQ(shown, root) << c.way;
    }
}

// A folder deleted with its parent: going up leads to the nearest folder
// above it that is still there.
TEST(FolderBrowser, UpFromAFolderGoneWithItsParentReachesTheNearestFolderLeft)
{
    using Move = void (*)(ShellFileDialog&);
    struct Case { const char* way; Move move; };
    const Case cases[] = {
        {"typed ..", [](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("..")); }},
        {"up button", clickUp},
        {"Backspace", [](ShellFileDialog& d) {
             QTest::keyClick(d.findChild<QAbstractItemView*>(QStringLiteral("listView")), Qt::Key_Backspace);
         }},
    };
    for (const Case& c : cases) {
        Tree tree;
        const QString kept = tree.makeFolder(QStringLiteral("kept"));
        // Two levels below kept, so that removing "gone" takes both the folder on show and its
        // direct parent.
        const QString start = tree.makeFolder(QStringLiteral("kept/gone/deleted"));
        ShellDialog browser;
        browser.setInitDir(start);
        const MessageBoxAnswer box(QMessageBox::Ok);
        QString shown;
        DialogDriver driver([&](ShellFileDialog& dialog) {
            // Done while the dialog is open on the deepest folder. Going up one level would lead
            // to "gone", which no longer exists, so the browser has to climb on to "kept".
            QDir(kept + QStringLiteral("/gone")).removeRecursively();
            c.move(dialog);
            settle();
            shown = dialog.directory().absolutePath();
            pressCancel(dialog);
        });
        browser.ShowBrowseForFolder(nullptr);
        EXPECT_EQ(shown, kept) << c.way;
        // An empty text means that no message box came up on the way, as going up past missing
        // folders must work silently.
        EXPECT_EQ(box.text(), QString()) << c.way << ": no message";
    }
}
