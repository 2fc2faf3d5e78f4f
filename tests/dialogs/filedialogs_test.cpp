/*
 * Checks what the open and save dialogs of ShellDialog return, which events they raise and which
 * names and folders they refuse, for the modern dialog and for the classic one made with
 * ShellDialog(5). A test prepares a temporary Tree, sets up the ShellDialog and its handlers, and
 * creates a DialogDriver, whose step runs while ShowOpen or ShowSave blocks. Where a message box
 * is expected, a MessageBoxAnswer has to exist before the call as well. Tables of cases build a
 * new tree and dialog for each row, so no row sees the files or flags of another.
 */
#include "dialogdriver.h"
#include "dialogs/shelldialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include <unistd.h>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

namespace {

constexpr qint32 PickFolders = 0x20;
constexpr qint32 AllowMultiSelect = 0x200;
constexpr qint32 PathMustExist = 0x800;
constexpr qint32 FileMustExist = 0x1000;
constexpr qint32 CreatePrompt = 0x2000;

// The form in which FileName returns several names. A single name gets no separator, and an empty
// list gives an empty string, which is what a cancelled dialog leaves.
QString joined(const QStringList& names)
{
    return names.join(QChar(0));
}

// Shows an open dialog for `client`, goes to `goTo` (unless empty) and
// cancels; returns the folder the dialog opened on.
QString openOnAndGoTo(ShellDialog& dialog, const QString& client, const QString& goTo)
{
    QString shownOn;
    // Although the dialog is cancelled, the folder it was in at the end is kept for the next one;
    // the tests of the kept state build on that.
    DialogDriver driver([&](ShellFileDialog& d) {
        shownOn = d.directory().absolutePath();
        if (!goTo.isEmpty())
            d.setDirectory(goTo);
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr, 0, nullptr, client);
    return shownOn;
}

} // namespace

TEST(OpenDialog, SeveralFilesComeBackJoinedByNul)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    const QString b = tree.makeFile(QStringLiteral("b.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFlagsDialog(AllowMultiSelect | FileMustExist);
    QStringList items;
    DialogDriver driver([](ShellFileDialog& d) {
        // Names in double quotes, separated by a space, are read as a list because multiple
        // selection is allowed.
        d.nameEdit()->setText(QStringLiteral("\"a.txt\" \"b.txt\""));
        pressOk(d);
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr, 0, &items));
    EXPECT_EQ(dialog.FileName(), joined({a, b}));
    EXPECT_EQ(items, QStringList({a, b}));
    // With several files the title is that of the first alone.
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("a.txt"));
}

TEST(FileDialogs, OkAppliesTheFlagsToEveryName)
{
    struct Case {
        qint32 flags;
        bool save;
        const char* typed;
        int boxAnswer;              // 0: no message box may come
        const char* boxSays;
        QStringList chosen;         // empty: the dialog stays open
    };
    // Flags combine in an order: with CreatePrompt and FileMustExist both set, a missing file
    // brings the question whether to create it, not "File not found". PickFolders with a file name
    // keeps the dialog open without any message. The save dialog obeys the same flags.
    const Case cases[] = {
        {0, false, "missing.txt", QMessageBox::Ok, "missing.txt\nFile not found", {}},
        {AllowMultiSelect | FileMustExist, false, "\"a.txt\" \"missing.txt\"", QMessageBox::Ok,
         "missing.txt\nFile not found", {}},
        {AllowMultiSelect, false, "\"a.txt\" \"missing.txt\"", 0, "", {"a.txt", "missing.txt"}},
        {AllowMultiSelect, false, "\"a.txt\" \"b.txt\"", 0, "", {"a.txt", "b.txt"}},
        // Without multiple selection the text is one name, quotes and all.
        {FileMustExist, false, "\"a.txt\" \"b.txt\"", QMessageBox::Ok, "\"a.txt\" \"b.txt\"\nFile not found", {}},
        {PathMustExist, false, "nowhere/x.txt", QMessageBox::Ok, "x.txt\nPath does not exist", {}},
        {CreatePrompt | FileMustExist, false, "missing.txt", QMessageBox::Yes, "Do you want to create it?",
         {"missing.txt"}},
        {CreatePrompt, false, "missing.txt", QMessageBox::No, "Do you want to create it?", {}},
        {PickFolders, false, "a.txt", 0, "", {}},
        {FileMustExist, true, "missing.txt", QMessageBox::Ok, "missing.txt\nFile not found", {}},
        {CreatePrompt, true, "missing.txt", QMessageBox::Yes, "Do you want to create it?", {"missing.txt"}},
        // Linux allows a double quote in a name. Where one name is allowed the
        // typed text is that name, whole; where several are, the text is a list
        // only when it is names each in double quotes, and one name otherwise.
        {0x1808, false, "a\"b.txt", 0, "", {"a\"b.txt"}},
        {0, true, "report\"2.txt", 0, "", {"report\"2.txt"}},
        {AllowMultiSelect | FileMustExist, false, "a\"b.txt", 0, "", {"a\"b.txt"}},
        {AllowMultiSelect | FileMustExist, false, " \"a\"b.txt", QMessageBox::Ok, " \"a\"b.txt\nFile not found", {}},
        {AllowMultiSelect | FileMustExist, false, "\"b.txt\"  \"2.txt\" ", 0, "", {"b.txt", "2.txt"}},
    };
    for (const Case& c : cases) {
        Tree tree;
        tree.makeFile(QStringLiteral("a.txt"));
        tree.makeFile(QStringLiteral("b.txt"));
        // With b.txt and 2.txt also present, a text wrongly split at its quote could still hit an
        // existing file, and the comparison of names would show it.
        tree.makeFile(QStringLiteral("a\"b.txt"));
        tree.makeFile(QStringLiteral("2.txt"));
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        dialog.setFlagsDialog(c.flags);
        // Stays empty for rows that expect no box. It is declared outside the step because the box
        // appears inside typeAndAccept, which does not return until the box is answered.
        std::optional<MessageBoxAnswer> box;
        if (c.boxAnswer != 0)
            box.emplace(c.boxAnswer);
        DialogDriver driver([&](ShellFileDialog& d) {
            typeAndAccept(d, QString::fromUtf8(c.typed));
            // A refused name leaves the dialog open, so the step has to cancel it for the show
            // call to return.
            if (d.isVisible())
                pressCancel(d);
        });
        const bool chosen = c.save ? dialog.ShowSave(nullptr) : dialog.ShowOpen(nullptr);
        QStringList expected;
        for (const QString& name : c.chosen)
            expected << tree.path(name);
        const std::string which = std::to_string(c.flags) + " " + c.typed;
        EXPECT_EQ(chosen, !c.chosen.isEmpty()) << which;
        EXPECT_EQ(dialog.FileName(), joined(expected)) << which;
        const QString boxText = box ? box->text() : QString();
        // An empty boxSays is contained in every text, so those rows make no demand here.
        EXPECT_TRUE(boxText.contains(QString::fromUtf8(c.boxSays))) << which << ": " << boxText.toStdString();
    }
}

// Taken literally, *.* asks for a dot in the name and would hide README. It has to mean all files.
TEST(OpenDialog, AllFilesPatternShowsFilesWithoutExtension)
{
    Tree tree;
    tree.makeFile(QStringLiteral("README"));
    tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFilter(QStringLiteral("All files|*.*"));
    QStringList shown;
    DialogDriver driver([&](ShellFileDialog& d) {
        auto* view = d.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
        // The folder is read in the background, so the rows are counted until both files have
        // arrived or three seconds have passed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows() >= 2; }, 3000));
        for (int row = 0; row < rows(); ++row)
            shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
        typeAndAccept(d, QStringLiteral("README"));
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_TRUE(shown.contains(QStringLiteral("README"))) << shown.join(u',').toStdString();
    EXPECT_EQ(dialog.FileName(), tree.path(QStringLiteral("README")));
}

// The filter is a list of description and pattern pairs, and the index counts the pairs from 1, so
// 2 selects "All". The index follows the user's choice, both while the dialog is up and after it.
TEST(OpenDialog, FilterIndexRoundTripAndTypeChangeEvent)
{
    Tree tree;
    tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFilter(QStringLiteral("Text|*.txt|All|*.*"));
    dialog.setFilterIndex(2);
    int typeChanges = 0;
    qint32 liveIndex = 0;
    // Reads the index from inside the handler, which checks that the property is already up to
    // date when the event is raised.
    dialog.events().DialogOnFileTypeChange = [&] { ++typeChanges; liveIndex = dialog.FilterIndex(); };
    QString selectedAtStart;
    DialogDriver driver([&](ShellFileDialog& d) {
        selectedAtStart = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        // One step up moves from "All" to "Text", a single change of type, so the event is
        // expected once and the index becomes 1.
        QTest::keyClick(d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Up);
        typeAndAccept(d, QStringLiteral("a.txt"));
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr, 1));
    EXPECT_EQ(selectedAtStart, QStringLiteral("All"));
    EXPECT_EQ(typeChanges, 1);
    EXPECT_EQ(liveIndex, 1);
    EXPECT_EQ(dialog.FilterIndex(), 1);
}

// CancelError decides only how a cancel is reported: by a DialogError thrown from ShowOpen, or by
// false together with LastError. FileName and FileTitle end up empty both ways, even though a name
// was set before.
TEST(OpenDialog, CancelEmptiesFileNameAndFollowsCancelError)
{
    Tree tree;
    for (const bool cancelError : {false, true}) {
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        dialog.setFileName(QStringLiteral("old.txt"));
        dialog.setCancelError(cancelError);
        DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
        if (cancelError) {
            try {
                dialog.ShowOpen(nullptr);
                // Reached only if ShowOpen returns, which it must not do here.
                ADD_FAILURE() << "no error raised";
            } catch (const DialogError& error) {
                EXPECT_EQ(error.number(), dlgerr::Cancelled);
                EXPECT_EQ(error.source(), QStringLiteral("Common Dialog Open"));
            }
        } else {
            EXPECT_FALSE(dialog.ShowOpen(nullptr));
            EXPECT_EQ(dialog.LastError(), dlgerr::Cancelled);
        }
        EXPECT_EQ(dialog.FileName(), QString());
        EXPECT_EQ(dialog.FileTitle(), QString());
    }
}

// A full path in FileName is split: its folder takes precedence over InitDir, and the name field
// receives only "report.txt". OK without typing then returns the original path.
TEST(OpenDialog, FileNameWithAFolderOpensThatFolder)
{
    Tree tree;
    const QString docs = tree.makeFolder(QStringLiteral("docs"));
    const QString report = tree.makeFile(QStringLiteral("docs/report.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFileName(report);
    QString folder, typed;
    DialogDriver driver([&](ShellFileDialog& d) {
        folder = d.directory().absolutePath();
        typed = d.nameEdit()->text();
        pressOk(d);
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_EQ(folder, docs);
    EXPECT_EQ(typed, QStringLiteral("report.txt"));
    EXPECT_EQ(dialog.FileName(), report);
}

// An identifier without braces gets them, one with braces stays as it is, and one that is a
// character too long is not kept at all.
TEST(OpenDialog, ClientIdentifierGetsBraces)
{
    struct Case { QString given; QString kept; };
    const Case cases[] = {
        {QStringLiteral("12345678-1234-1234-1234-123456789ABC"), QStringLiteral("{12345678-1234-1234-1234-123456789ABC}")},
        {QStringLiteral("{12345678-1234-1234-1234-123456789ABC}"), QStringLiteral("{12345678-1234-1234-1234-123456789ABC}")},
        {QStringLiteral("12345678-1234-1234-1234-123456789ABCD"), QString()},
    };
    Tree tree;
    for (const Case& c : cases) {
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
        dialog.ShowOpen(nullptr, 0, nullptr, c.given);
        EXPECT_EQ(dialog.ClientDataGUID(), c.kept) << c.given.toStdString();
    }
}

// The last folder is kept apart for each client identifier, and calls without an identifier have
// one of their own. After a reset the client opens on the same folder as a call without an
// identifier.
TEST(OpenDialog, ClientStateKeepsTheLastFolderPerClient)
{
    Tree tree;
    const QString other = tree.makeFolder(QStringLiteral("other"));
    const QString guid = QStringLiteral("{12345678-1234-1234-1234-123456789ABC}");
    ShellDialog dialog;
    // No InitDir is set in this test, so the folder that a dialog opens on comes from the kept
    // state.
    const auto show = [&](const QString& client, const QString& goTo) { return openOnAndGoTo(dialog, client, goTo); };
    show(guid, other);
    // Moves the state without a client to a different folder; otherwise the next line could not
    // tell the two states apart.
    show(QString(), tree.path());
    EXPECT_EQ(show(guid, {}), other) << "the client's own last folder";
    const QString withoutClient = show(QString(), {});
    dialog.ResetClientData(guid);
    EXPECT_EQ(show(guid, {}), withoutClient) << "the client's state was forgotten";
}

TEST(OpenDialog, ForgettingTheStateWithoutClientLeavesOtherProgramsAlone)
{
    Tree tree;
    const QString other = tree.makeFolder(QStringLiteral("other"));
    // Stands for what another program keeps in the settings shared through Qt. The temporary
    // QSettings object writes the value out when it is destroyed at the end of the statement.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("FileDialog/anotherProgram"), 1);
    ShellDialog dialog;
    const auto show = [&](const QString& goTo) { return openOnAndGoTo(dialog, QString(), goTo); };
    show(other);
    EXPECT_EQ(show({}), other) << "the last folder is kept";
    dialog.ResetClientData(QString());
    // With no kept folder and no InitDir the dialog opens on the current directory of the process.
    EXPECT_EQ(show({}), QDir::currentPath()) << "the kept folder was forgotten";
    EXPECT_TRUE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).contains(QStringLiteral("FileDialog/anotherProgram")))
        << "what Qt keeps for every program of the user stays";
}

// Covers the members that work only while a dialog is up, called from a handler and from the step,
// and the veto that DialogOnFileOk has over OK.
TEST(FileDialogEvents, InitFileOkCancelAndLiveMembers)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    QWidget* initWindow = nullptr;
    int fileOks = 0;
    qint32 liveFlags = 0;
    bool detailsApplied = false, contentApplied = true, zeroApplied = true;
    int viewMode = 0;
    QString currentFolder;
    dialog.events().DialogOnInit = [&](QWidget* window) {
        initWindow = window;
        liveFlags = dialog.FlagsDialog();
        // Three view modes are tried in turn: 4 is applied and read back, while 1 and 0 are
        // refused. The mode is read before the refused calls.
        detailsApplied = dialog.IFileDialog_SetViewMode(4);
        viewMode = dialog.IFileDialog_GetViewMode();
        contentApplied = dialog.IFileDialog_SetViewMode(1);
        zeroApplied = dialog.IFileDialog_SetViewMode(0);
        currentFolder = dialog.IFileDialog_GetCurrentFolder();
    };
    // Vetoes the first OK only: the counter is then 1 and cancel becomes true, while at the second
    // OK it is 2 and cancel becomes false.
    dialog.events().DialogOnFileOk = [&](bool& cancel) { cancel = ++fileOks == 1; };
    bool openAfterCancel = false;
    QStringList selection;
    DialogDriver driver([&](ShellFileDialog& d) {
        d.nameEdit()->clear();
        QTest::keyClicks(d.nameEdit(), QStringLiteral("a.txt"));
        pressOk(d);
        openAfterCancel = d.isVisible();
        int count = 0;
        // Read between the two presses of OK, while the vetoed dialog is still open with the name
        // in place.
        selection = dialog.IFileDialog_GetCurrentSelection(true, &count);
        pressOk(d);
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr, 1));
    EXPECT_NE(initWindow, nullptr);
    // The caller set no flags, so the handler sees the defaults in use. Once the call has
    // returned, the property is back at 0, as checked at the end.
    EXPECT_EQ(liveFlags, 0x1808) << "the dialog's own options";
    EXPECT_TRUE(detailsApplied);
    EXPECT_EQ(viewMode, 4);
    EXPECT_FALSE(contentApplied) << "no icon view on Linux: nothing applied";
    EXPECT_FALSE(zeroApplied);
    EXPECT_EQ(currentFolder, tree.path());
    EXPECT_EQ(fileOks, 2);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(selection, QStringList{a});
    EXPECT_EQ(dialog.FileName(), a);
    EXPECT_EQ(dialog.IFileDialog(), nullptr) << "no dialog once the call returned";
    EXPECT_EQ(dialog.FlagsDialog(), 0);
}

// Exit code 0 counts as OK, so the preset FileName comes back as the choice although nobody
// pressed a button.
TEST(FileDialogEvents, CloseDialogWithExitCodeZeroSucceeds)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFileName(a);
    dialog.events().DialogOnInit = [&](QWidget*) { dialog.CloseDialog(nullptr, 0); };
    // A fallback that ends the dialog should CloseDialog leave it open; the expected true would
    // then fail.
    DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
    EXPECT_TRUE(dialog.ShowOpen(nullptr, 1));
    EXPECT_EQ(dialog.FileName(), a);
}

// Tries each way into a folder with a handler that refuses and with one that allows.
// DialogOnFolderChanging comes before the move and can stop it; DialogOnFolderChanged comes after
// it, and only if it took place.
TEST(FileDialogEvents, EveryWayIntoAFolderAsksFirst)
{
    using Move = void (*)(ShellFileDialog&);
    // `target` is relative to the tree, and the empty one is the tree itself, the parent of
    // "start".
    struct Case { const char* way; Move move; const char* target; };
    const Case cases[] = {
        {"typed folder", [](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("sub")); }, "start/sub"},
        {"typed ..", [](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("..")); }, ""},
        {"up button",
         [](ShellFileDialog& d) {
             QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("toParentButton")), Qt::LeftButton);
         },
         ""},
    };
    for (const Case& c : cases) {
        for (const bool veto : {true, false}) {
            Tree tree;
            const QString start = tree.makeFolder(QStringLiteral("start"));
            tree.makeFolder(QStringLiteral("start/sub"));
            const QString target = QDir::cleanPath(tree.path(QString::fromUtf8(c.target)));
            ShellDialog dialog;
            dialog.setInitDir(start);
            // Each handler also notes the folder the dialog is in as it runs.
            QStringList asked, changed;
            dialog.events().DialogOnFolderChanging = [&](const QString& folder, bool& cancel) {
                // Two entries for each event: the folder asked about and the folder still shown.
                // For "sub" that is start/sub followed by start, so a second question would also
                // show, as a longer list.
                asked << folder << dialog.IFileDialog_GetCurrentFolder();
                cancel = veto;
            };
            dialog.events().DialogOnFolderChanged = [&] { changed << dialog.IFileDialog_GetCurrentFolder(); };
            QString shown;
            DialogDriver driver([&](ShellFileDialog& d) {
                c.move(d);
                // The check of a change of folder is queued, so its events have to run before the
                // folder is read.
                settle();
                shown = d.directory().absolutePath();
                pressCancel(d);
            });
            dialog.ShowOpen(nullptr, 1);
            const std::string which = std::string(c.way) + (veto ? " refused" : " allowed");
            EXPECT_EQ(asked, QStringList({target, start})) << which << ": asked while still in the folder it leaves";
            // A refused move raises no changed event. An allowed one raises it once, with the new
            // folder already current.
            EXPECT_EQ(changed, veto ? QStringList() : QStringList{target}) << which;
            EXPECT_EQ(shown, veto ? start : target) << which;
        }
    }
}

// With a root set, neither a full path beside it nor ".." from it moves the dialog, and the
// handler is not asked about either.
TEST(FileDialogs, NoWayIntoAFolderLeavesTheRoot)
{
    Tree tree;
    const QString root = tree.makeFolder(QStringLiteral("root"));
    const QString other = tree.makeFolder(QStringLiteral("other"));
    ShellDialog dialog;
    dialog.setInitDir(root);
    ASSERT_TRUE(dialog.SetRootFolder(root));
    int asked = 0;
    dialog.events().DialogOnFolderChanging = [&](const QString&, bool&) { ++asked; };
    QStringList shown;
    DialogDriver driver([&](ShellFileDialog& d) {
        // Both attempts start from the root, as the first one is refused, so ".." means its
        // parent.
        for (const QString& typed : {other, QStringLiteral("..")}) {
            typeAndAccept(d, typed);
            settle();
            shown << d.directory().absolutePath();
        }
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr, 1);
    EXPECT_EQ(shown, QStringList({root, root}));
    EXPECT_EQ(asked, 0) << "a change the root refuses is no change to ask about";
}

// An exception thrown by a handler while the dialog runs comes out of ShowOpen with its type
// intact, and the ShellDialog no longer refers to a dialog afterwards.
TEST(FileDialogEvents, ThrowingHandlerReachesTheCaller)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.events().DialogOnInit = [](QWidget*) { throw std::logic_error("bad handler"); };
    DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
    EXPECT_THROW(dialog.ShowOpen(nullptr, 1), std::logic_error);
    EXPECT_EQ(dialog.IFileDialog(), nullptr);
}

// The handler's response decides whether an existing file may be overwritten. Accept and Refuse
// settle it without a message box, and Default leaves the question to the user.
TEST(SaveDialog, EachOverwriteAnswer)
{
    struct Case { int response; int boxAnswer; bool saved; bool boxShown; };
    const Case cases[] = {
        {overwrite::Accept, 0, true, false},
        {overwrite::Refuse, 0, false, false},
        {overwrite::Default, QMessageBox::Yes, true, true},
        {overwrite::Default, QMessageBox::No, false, true},
    };
    for (const Case& c : cases) {
        Tree tree;
        const QString out = tree.makeFile(QStringLiteral("out.txt"));
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        QString asked;
        dialog.events().DialogOnOverwrite = [&](const QString& item, int& response) {
            asked = item;
            response = c.response;
        };
        // Created only for rows that expect the question, so `box` also serves as the flag in the
        // check of its text below.
        std::optional<MessageBoxAnswer> box;
        if (c.boxShown)
            box.emplace(c.boxAnswer);
        DialogDriver driver([&](ShellFileDialog& d) {
            typeAndAccept(d, QStringLiteral("out.txt"));
            if (d.isVisible())
                pressCancel(d);
        });
        EXPECT_EQ(dialog.ShowSave(nullptr, 1), c.saved) << c.response << " " << c.boxAnswer;
        // The handler is given the full path and is asked in every row, also where a message box
        // follows.
        EXPECT_EQ(asked, out);
        EXPECT_EQ(box && box->text().contains(QStringLiteral("out.txt already exists")), c.boxShown);
        EXPECT_EQ(dialog.FileName(), c.saved ? out : QString());
    }
}

// Unlike the open dialog closed with a preset name, this one has no name to return. Closing it
// works, so `closed` is true, but the result is that of a cancel.
TEST(SaveDialog, CloseDialogWithAnEmptyNameIsACancel)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    bool closed = false;
    dialog.events().DialogOnInit = [&](QWidget*) { closed = dialog.CloseDialog(nullptr, 0); };
    DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
    EXPECT_FALSE(dialog.ShowSave(nullptr, 1));
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.LastError(), dlgerr::Cancelled);
    EXPECT_EQ(dialog.FileName(), QString());
    EXPECT_EQ(dialog.FileTitle(), QString());
}

// A folder typed into the name field is used up when the dialog enters it, but a file name typed
// there survives when OK opens a folder selected in the list. The next OK then saves under that
// name in the new folder.
TEST(SaveDialog, OpeningASelectedFolderKeepsTheTypedName)
{
    Tree tree;
    const QString sub = tree.makeFolder(QStringLiteral("sub"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    QString afterTypedFolder;
    DialogDriver driver([&](ShellFileDialog& d) {
        typeAndAccept(d, QStringLiteral("sub"));
        settle();
        afterTypedFolder = d.nameEdit()->text();
        // Goes back up to the tree, which leaves the name field empty again, so that the keys sent
        // next form the whole name.
        typeAndAccept(d, QStringLiteral(".."));
        settle();
        QTest::keyClicks(d.nameEdit(), QStringLiteral("new.txt"));
        auto* view = d.findChild<QAbstractItemView*>(d.viewMode() == QFileDialog::Detail ? QStringLiteral("treeView")
                                                                                          : QStringLiteral("listView"));
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }, 3000));
        // The tree holds nothing but "sub", so the first row is that folder.
        const QRect row = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        // This OK enters the selected folder; the one after it takes the name that was typed.
        pressOk(d);
        settle();
        pressOk(d);
        if (d.isVisible())
            pressCancel(d);
    });
    ASSERT_TRUE(dialog.ShowSave(nullptr));
    EXPECT_EQ(afterTypedFolder, QString()) << "a typed folder goes with it";
    EXPECT_EQ(dialog.FileName(), sub + QStringLiteral("/new.txt"));
}

TEST(SaveDialog, DefaultExtensionIsAdded)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    // Given without a dot, which is added along with it: "notes" becomes "notes.txt" in both
    // FileName and FileTitle.
    dialog.setDefaultExt(QStringLiteral("txt"));
    DialogDriver driver([](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("notes")); });
    ASSERT_TRUE(dialog.ShowSave(nullptr));
    EXPECT_EQ(dialog.FileName(), tree.path(QStringLiteral("notes.txt")));
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("notes.txt"));
}

// Opens and then saves with the same object. The defaults used by the open dialog must not remain
// in the flags, because the save dialog would then run with those and not with its own, which
// include the question before overwriting.
TEST(ClassicDialog, DefaultsAreNotWrittenBackSoALaterSaveStillAsks)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog(5);
    dialog.setInitDir(tree.path());
    {
        // The scope ends the first driver before the save dialog gets its own.
        DialogDriver driver([](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("a.txt")); });
        ASSERT_TRUE(dialog.ShowOpen(nullptr));
    }
    EXPECT_EQ(dialog.FlagsDialog(), 0);
    EXPECT_EQ(dialog.MaxFileSize(), 520);
    // Created after the open dialog has finished, so it answers the overwrite question and nothing
    // earlier.
    const MessageBoxAnswer box(QMessageBox::Yes);
    DialogDriver driver([](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("a.txt")); });
    EXPECT_TRUE(dialog.ShowSave(nullptr));
    EXPECT_TRUE(box.text().contains(QStringLiteral("a.txt already exists")));
    EXPECT_EQ(dialog.FileName(), a);
}

// The classic dialog reports through DialogXPInit, PreInitMessage and DialogXPEvent, and never
// through DialogOnInit. A cancel leaves FileName as it was, where the modern dialog empties it.
TEST(ClassicDialog, HookEventsAndCancelWithoutPadding)
{
    Tree tree;
    ShellDialog dialog(5);
    dialog.setInitDir(tree.path());
    dialog.setFileName(QStringLiteral("old.txt"));
    int inits = 0, preInit = 0, later = 0, modernInits = 0;
    dialog.events().DialogXPInit = [&](QWidget*) { ++inits; };
    dialog.events().PreInitMessage = [&](QObject*, QEvent*, bool&) { ++preInit; };
    dialog.events().DialogXPEvent = [&](QObject*, QEvent*, bool&) { ++later; };
    dialog.events().DialogOnInit = [&](QWidget*) { ++modernInits; };
    DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
    EXPECT_FALSE(dialog.ShowOpen(nullptr, 1));
    EXPECT_EQ(inits, 1);
    // How many events Qt sends is not fixed, so only their presence is checked, while the init
    // event has to come exactly once.
    EXPECT_GT(preInit, 0);
    EXPECT_GT(later, 0);
    EXPECT_EQ(modernInits, 0) << "the classic dialog raises the classic events only";
    EXPECT_EQ(dialog.FileName(), QStringLiteral("old.txt"));
    EXPECT_EQ(dialog.LastError(), dlgerr::Cancelled);
}

// Asking for events must not change what the classic dialog accepts: a plain file is still a valid
// choice.
TEST(ClassicDialog, HookedOpenDialogTakesAFile)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog(5);
    dialog.setInitDir(tree.path());
    DialogDriver driver([](ShellFileDialog& d) {
        typeAndAccept(d, QStringLiteral("a.txt"));
        if (d.isVisible())
            pressCancel(d);
    });
    EXPECT_TRUE(dialog.ShowOpen(nullptr, 1)) << "the hook's flag is no folder picker";
    EXPECT_EQ(dialog.FileName(), a);
}

// An exit code other than 0 makes ShowOpen fail and becomes LastError, here 12. With 0 the modern
// dialog succeeds if it has a name.
TEST(ClassicDialog, CloseDialogReportsItsExitCode)
{
    Tree tree;
    ShellDialog dialog(5);
    dialog.setInitDir(tree.path());
    bool closed = false;
    dialog.events().DialogXPInit = [&](QWidget* window) { closed = dialog.CloseDialog(window, 12); };
    DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
    EXPECT_FALSE(dialog.ShowOpen(nullptr, 1));
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.LastError(), 12);
}

// "Computer", the side bar's place above "/", is no folder: the events name
// none for it, the open dialog picking folders chooses nothing there, and the
// next dialog opens on the last folder that this one showed.
TEST(FileDialogEvents, ComputerIsNoFolder)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFlagsDialog(PickFolders);
    QStringList asked;
    // Starts with a text that no folder has, so the empty string expected at the end shows that
    // the handler ran and found no current folder.
    QString current = QStringLiteral("never asked");
    dialog.events().DialogOnFolderChanging = [&](const QString& folder, bool&) { asked << folder; };
    dialog.events().DialogOnFolderChanged = [&] { current = dialog.IFileDialog_GetCurrentFolder(); };
    bool stayedOpen = false;
    // Starts at -1 to tell a reported count of 0 from a call that wrote nothing.
    int selected = -1;
    DialogDriver driver([&](ShellFileDialog& d) {
        clickPlace(d, QUrl(QStringLiteral("file:")));
        settle();
        dialog.IFileDialog_GetCurrentSelection(true, &selected);
        pressOk(d);
        settle();
        stayedOpen = d.isVisible();
        if (stayedOpen)
            pressCancel(d);
    });
    EXPECT_FALSE(dialog.ShowOpen(nullptr, 1));
    EXPECT_TRUE(stayedOpen);
    // A list with one empty string, not an empty list: the handler is asked once, with no folder
    // name.
    EXPECT_EQ(asked, QStringList{QString()});
    EXPECT_EQ(current, QString());
    EXPECT_EQ(selected, 0) << "nothing is selected on Computer";
    // Removes InitDir and the flags, so that the folder the next dialog opens on comes from the
    // kept state.
    dialog.Clear();
    EXPECT_EQ(openOnAndGoTo(dialog, QString(), {}).toStdString(), tree.path().toStdString());
}

// Qt writes the files selected in the list into the name field, each in
// double quotes: names that hold quotes themselves come back as they are.
TEST(OpenDialog, SelectedNamesWithQuotesComeBack)
{
    Tree tree;
    // The name contains the very sequence that separates two names. Selected together with c.txt
    // it puts "a" "b.txt" "c.txt" into the name field, which read as plain text would be three
    // names.
    const QString quoted = tree.makeFile(QStringLiteral("a\" \"b.txt"));
    const QString plain = tree.makeFile(QStringLiteral("c.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFlagsDialog(AllowMultiSelect | FileMustExist);
    DialogDriver driver([](ShellFileDialog& d) {
        clickEntry(d, QStringLiteral("a\" \"b.txt"));
        // Control adds the entry to the selection; a plain click would replace the first one.
        clickEntry(d, QStringLiteral("c.txt"), Qt::ControlModifier);
        pressOk(d);
        if (d.isVisible())
            pressCancel(d);
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_EQ(dialog.FileName(), joined({quoted, plain}));
}

// A handler that reads the selection once a name holding a double quote is
// typed reads that name, as OK takes it, not the entry that Qt selects after
// its own reading of the text, which splits the name at the quote.
TEST(FileDialogEvents, SelectionOfATypedNameIsWhatOkTakes)
{
    struct Case {
        qint32 flags;
        bool save;
        const char* typed;
        QStringList selected;
    };
    const Case cases[] = {
        {0x1808, false, "a\"b.txt", {"a\"b.txt"}},
        {0, true, "report\"2.txt", {"report\"2.txt"}},
        {AllowMultiSelect | FileMustExist, false, "a\"b.txt", {"a\"b.txt"}},
        {AllowMultiSelect | FileMustExist, false, "\"b.txt\" \"2.txt\"", {"b.txt", "2.txt"}},
    };
    for (const Case& c : cases) {
        // b.txt exists next to a"b.txt, so a reading that splits at the quote has an entry to
        // select and would return the wrong name.
        Tree tree;
        tree.makeFile(QStringLiteral("a\"b.txt"));
        tree.makeFile(QStringLiteral("b.txt"));
        tree.makeFile(QStringLiteral("2.txt"));
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        dialog.setFlagsDialog(c.flags);
        QStringList read;
        int count = -1;
        DialogDriver driver([&](ShellFileDialog& d) {
            // Only types, without OK, so that the selection is read while the name is still
            // pending. The same name is then accepted and both results are compared with one list.
            typeName(d, QString::fromUtf8(c.typed));
            read = dialog.IFileDialog_GetCurrentSelection(true, &count);
            pressOk(d);
            if (d.isVisible())
                pressCancel(d);
        });
        const bool chosen = c.save ? dialog.ShowSave(nullptr) : dialog.ShowOpen(nullptr);
        QStringList expected;
        for (const QString& name : c.selected)
            expected << tree.path(name);
        const std::string which = std::to_string(c.flags) + " " + c.typed;
        EXPECT_TRUE(chosen) << which;
        EXPECT_EQ(read, expected) << which;
        EXPECT_EQ(count, expected.size()) << which;
        EXPECT_EQ(dialog.FileName(), joined(expected)) << which;
    }
}

// The root bounds every name that an open or save dialog returns, typed or
// clicked, also through a link inside the root that leads out of it.
TEST(FileDialogs, NoNameOutsideTheRootComesBack)
{
    using Move = void (*)(ShellFileDialog&, const QString& outside);
    // Each move receives the path of the outside folder; those that use a relative name or a link
    // ignore it.
    struct Case { const char* way; qint32 flags; bool save; Move move; };
    const Case cases[] = {
        {"folder typed", PickFolders, false, [](ShellFileDialog& d, const QString& outside) { typeAndAccept(d, outside); }},
        {"file typed", 0x1808, false,
         [](ShellFileDialog& d, const QString& outside) { typeAndAccept(d, outside + QStringLiteral("/f.txt")); }},
        {"file typed relative", 0x1808, false,
         [](ShellFileDialog& d, const QString&) { typeAndAccept(d, QStringLiteral("../outside/f.txt")); }},
        {"file typed through a link", 0x1808, false,
         [](ShellFileDialog& d, const QString&) { typeAndAccept(d, QStringLiteral("out/f.txt")); }},
        {"linked file clicked", 0x1808, false,
         [](ShellFileDialog& d, const QString&) {
             clickEntry(d, QStringLiteral("link.txt"));
             pressOk(d);
         }},
        {"linked folder clicked", PickFolders, false,
         [](ShellFileDialog& d, const QString&) {
             clickEntry(d, QStringLiteral("out"));
             pressOk(d);
         }},
        {"new file typed", 0, true,
         [](ShellFileDialog& d, const QString& outside) { typeAndAccept(d, outside + QStringLiteral("/new.txt")); }},
        {"new file typed through a link", 0, true,
         [](ShellFileDialog& d, const QString&) { typeAndAccept(d, QStringLiteral("out/new.txt")); }},
    };
    for (const Case& c : cases) {
        // The tree holds "root" and "outside" side by side. Inside the root, "out" links to the
        // outside folder and "link.txt" to the file f.txt in it, so their paths begin with the
        // root although their targets lie beyond it.
        Tree tree;
        const QString root = tree.makeFolder(QStringLiteral("root"));
        const QString outside = tree.makeFolder(QStringLiteral("outside"));
        tree.makeFile(QStringLiteral("outside/f.txt"));
        // The rows about links would prove nothing without them, so a link that cannot be made
        // stops the test.
        ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/out")));
        ASSERT_TRUE(QFile::link(outside + QStringLiteral("/f.txt"), root + QStringLiteral("/link.txt")));
        ShellDialog dialog;
        dialog.setInitDir(root);
        dialog.setFlagsDialog(c.flags);
        ASSERT_TRUE(dialog.SetRootFolder(root));
        // Each row expects a message that the choice is kept within the root. It is answered with
        // OK, after which the dialog has to be open still.
        const MessageBoxAnswer box(QMessageBox::Ok);
        bool stayedOpen = false;
        DialogDriver driver([&](ShellFileDialog& d) {
            c.move(d, outside);
            settle();
            stayedOpen = d.isVisible();
            if (stayedOpen)
                pressCancel(d);
        });
        EXPECT_FALSE(c.save ? dialog.ShowSave(nullptr) : dialog.ShowOpen(nullptr)) << c.way;
        EXPECT_TRUE(stayedOpen) << c.way;
        EXPECT_EQ(dialog.FileName(), QString()) << c.way;
        EXPECT_TRUE(box.text().contains(QStringLiteral("kept within"))) << c.way << ": " << box.text().toStdString();
    }
}

// A handler that closes the dialog with what it shows as chosen gets no name
// outside the root either: with none left, the dialog was cancelled.
TEST(FileDialogEvents, CloseDialogReturnsNoNameOutsideTheRoot)
{
    Tree tree;
    const QString root = tree.makeFolder(QStringLiteral("root"));
    const QString outside = tree.makeFile(QStringLiteral("outside.txt"));
    ShellDialog dialog;
    dialog.setInitDir(root);
    ASSERT_TRUE(dialog.SetRootFolder(root));
    DialogDriver driver([&](ShellFileDialog& d) {
        d.activateWindow();
        // A failed ASSERT leaves only this step, not the test. The dialog would then stay up until
        // the watchdog rejects it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.nameEdit()->setFocus();
        QTest::keyClicks(d.nameEdit(), outside);
        // Code 0 asks for success with the name just typed. That name lies outside the root and is
        // dropped, which leaves none, so the call ends as cancelled.
        dialog.CloseDialog(nullptr, 0);
    });
    EXPECT_FALSE(dialog.ShowOpen(nullptr, 1));
    EXPECT_EQ(dialog.FileName().toStdString(), "");
    EXPECT_EQ(dialog.LastError(), dlgerr::Cancelled);
}

namespace {

// While alive, a test run by the administrator (root, whom permissions do
// not bind) acts as the unprivileged user "nobody"; only the effective user
// changes, so the test takes its place back at the end.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser()
    {
        if (::geteuid() == 0) {
            // seteuid leaves the real user id alone, and that is what lets the destructor return
            // to 0. The switch is remembered only if it worked.
            m_switched = ::seteuid(65534) == 0;
            EXPECT_TRUE(m_switched) << "the administrator could not act as nobody";
        }
    }
    ~AsUnprivilegedUser()
    {
        // Does nothing for a test run started by an ordinary user, where no switch took place.
        if (m_switched) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    bool m_switched = false;
};

} // namespace

// &H8000 (no read-only return, in the save dialog's defaults): a name that
// this user cannot write, or whose folder this user cannot write into, is
// refused with a message and the dialog stays open.
TEST(SaveDialog, NoReadOnlyReturnRefusesWhatThisUserCannotWrite)
{
    // Explicit flags replace the save dialog's defaults. These lack 0x8000, so the locked file
    // brings only the overwrite question and can be chosen.
    constexpr qint32 SaveWithoutNoReadOnlyReturn = 0x80A;
    struct Case { qint32 flags; const char* typed; int boxAnswer; const char* boxSays; bool saved; };
    // Flags of 0 stand for the defaults. The file itself is checked for locked.txt, and the folder
    // for the two names in "shut": inside.txt is writable but is still refused, with the message
    // about the location.
    const Case cases[] = {
        {0, "locked.txt", QMessageBox::Ok, "locked.txt\nThis file is set to read-only.", false},
        {0, "shut/new.txt", QMessageBox::Ok, "new.txt\nYou don't have permission to save in this location.", false},
        {0, "shut/inside.txt", QMessageBox::Ok, "inside.txt\nYou don't have permission to save in this location.",
         false},
        {0, "new.txt", 0, "", true},
        {SaveWithoutNoReadOnlyReturn, "locked.txt", QMessageBox::Yes, "already exists", true},
    };
    for (const Case& c : cases) {
        Tree tree;
        const QString locked = tree.makeFile(QStringLiteral("locked.txt"));
        const QString shut = tree.makeFolder(QStringLiteral("shut"));
        const QString inside = tree.makeFile(QStringLiteral("shut/inside.txt"));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions open = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // A temporary folder is open to its owner alone. When the tree belongs to the
        // administrator, the user switched to below could not even enter it without this.
        ASSERT_TRUE(QFile::setPermissions(tree.path(), open | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        ASSERT_TRUE(QFile::setPermissions(locked, readable));
        // Writable for everyone, so that a refusal of this file can only come from its folder.
        ASSERT_TRUE(QFile::setPermissions(inside, readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        // Set after the file inside was made, because without write permission on the folder an
        // ordinary user could no longer create it.
        ASSERT_TRUE(QFile::setPermissions(shut, open));
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        dialog.setFlagsDialog(c.flags);
        std::optional<MessageBoxAnswer> box;
        if (c.boxAnswer != 0)
            box.emplace(c.boxAnswer);
        bool stayedOpen = false;
        bool saved = false;
        {
            // Lasts only for the show call. Declared before the driver, it is destroyed after it,
            // and the scope ends before the permissions are changed back.
            const AsUnprivilegedUser user;
            DialogDriver driver([&](ShellFileDialog& d) {
                typeAndAccept(d, QString::fromUtf8(c.typed));
                settle();
                stayedOpen = d.isVisible();
                if (stayedOpen)
                    pressCancel(d);
            });
            saved = dialog.ShowSave(nullptr);
        }
        // Gives the owner write access again, without which an ordinary user could not delete
        // inside.txt and the temporary tree would stay behind.
        QFile::setPermissions(shut, open | QFile::WriteOwner);
        EXPECT_EQ(saved, c.saved) << c.typed;
        // A refusal has to keep the dialog open for another name, not end it as a cancel; the
        // false from ShowSave alone could not tell the two apart.
        EXPECT_EQ(stayedOpen, !c.saved) << c.typed;
        EXPECT_EQ(dialog.FileName(), c.saved ? tree.path(QString::fromUtf8(c.typed)) : QString()) << c.typed;
        const QString boxText = box ? box->text() : QString();
        EXPECT_TRUE(boxText.contains(QString::fromUtf8(c.boxSays))) << c.typed << ": " << boxText.toStdString();
    }
}
