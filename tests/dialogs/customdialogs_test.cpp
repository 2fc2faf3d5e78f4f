/*
 * Shows the dialogs of ShellDialog with custom controls, the pick basket, the folder modes and
 * added side bar places, and checks what comes back. A test sets up its ShellDialog and event
 * handlers first, then creates a DialogDriver, then calls ShowOpen or ShowSave. That call blocks
 * until the dialog closes, so the driver has to exist before it, and its step runs inside the
 * call. The step works the widgets and copies what it sees into local variables. The expectations
 * on those, and on the state left in the ShellDialog, follow once the call has returned.
 */
#include "dialogdriver.h"
#include "dialogs/shelldialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

namespace {

constexpr int AllowMultiSelect = 0x200;
// Bits 1 and 2 together. With 1 alone a check box change raises no event, as
// ControlEventsNeedTheirOwnBit checks, so control events depend on the 2.
constexpr int WantAllEvents = 3;

// Looks the widget up by object name and type: id 5 with W = QCheckBox finds the QCheckBox named
// "control5". A wrong id or a wrong type gives null, and callers use the result unchecked, so W
// must fit the type passed to Controls_Add.
template <class W>
W* control(ShellFileDialog& dialog, int controlId)
{
    return dialog.findChild<W*>(QStringLiteral("control%1").arg(controlId));
}

// A check box answers clicks on its box and text, not on the rest of its row.
void clickCheckBox(QCheckBox* box)
{
    // Without a position QTest clicks the centre of the widget, which on a wide row lies beyond
    // the text. For a row 20 pixels high this clicks at (5, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

// Runs the same input twice, once ended by OK and once by Cancel. Values entered in the controls
// reach the properties only with OK; after Cancel the properties still hold what Controls_Add gave
// them.
TEST(CustomControlsDialog, ReadBackAfterOkNotAfterCancel)
{
    Tree tree;
    tree.makeFile(QStringLiteral("a.txt"));
    for (const bool ok : {true, false}) {
        // A new ShellDialog for each pass, so that the values accepted in the first cannot pass
        // for those of the cancelled second.
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        ASSERT_TRUE(dialog.Controls_Add(0, 1, ctlEditBox, QStringLiteral("start")));
        ASSERT_TRUE(dialog.Controls_Add(0, 2, ctlCheckButton, QStringLiteral("Tick")));
        ASSERT_TRUE(dialog.Controls_Add(0, 3, ctlComboBox, {}, {QStringLiteral("x"), QStringLiteral("y")}));
        DialogDriver driver([&](ShellFileDialog& d) {
            auto* edit = control<QLineEdit>(d, 1);
            // keyClicks inserts at the cursor, so without the clear the field would still hold
            // "start" next to the typed text.
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("typed"));
            clickCheckBox(control<QCheckBox>(d, 2));
            // The index counts from zero: the second entry, "y", is read back below as Value 1,
            // and an untouched combo box as 0.
            control<QComboBox>(d, 3)->setCurrentIndex(1);
            if (ok)
                typeAndAccept(d, QStringLiteral("a.txt"));
            else
                pressCancel(d);
        });
        EXPECT_EQ(dialog.ShowOpen(nullptr), ok);
        EXPECT_EQ(dialog.Controls_PropertyGet(1, ctlprop::Text).toString(), ok ? QStringLiteral("typed") : QStringLiteral("start"));
        EXPECT_EQ(dialog.Controls_PropertyGet(2, ctlprop::Value).toInt(), ok ? 1 : 0);
        EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Value).toInt(), ok ? 1 : 0);
    }
}

// The read-only option is a check box under the caller's id 4, while the two label types change
// texts of the dialog itself and so are read through labelText, not through control().
TEST(CustomControlsDialog, ReadOnlyChoiceAndLabels)
{
    Tree tree;
    tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_AddReadOnlyOption(4));
    ASSERT_TRUE(dialog.Controls_Add(0, 8, ctlCancelLabel, QStringLiteral("Stop")));
    ASSERT_TRUE(dialog.Controls_Add(0, 9, ctlFileNameLabel, QStringLiteral("Take:")));
    // Filled by the step, because the dialog that holds these labels exists only while ShowOpen
    // runs.
    QString cancelText, nameLabel;
    DialogDriver driver([&](ShellFileDialog& d) {
        cancelText = d.labelText(QFileDialog::Reject);
        nameLabel = d.labelText(QFileDialog::FileName);
        clickCheckBox(control<QCheckBox>(d, 4));
        typeAndAccept(d, QStringLiteral("a.txt"));
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_EQ(cancelText, QStringLiteral("Stop"));
    EXPECT_EQ(nameLabel, QStringLiteral("Take:"));
    // Only the lowest bit is compared, since other flags may be set next to it.
    EXPECT_EQ(dialog.FlagsDialog() & 1, 1) << "the read-only choice comes back in the flags";
}

// Events name a control by the id given to Controls_Add, and a handler may change a control while
// the dialog is up.
TEST(CustomControlsDialog, EventsCarryTheCallersControlId)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_Add(0, 5, ctlCheckButton, QStringLiteral("Five")));
    ASSERT_TRUE(dialog.Controls_Add(0, 6, ctlPushButton, QStringLiteral("Six")));
    std::vector<std::pair<int, int>> checks;
    std::vector<int> buttons;
    QString liveText;
    dialog.events().DialogCheckBoxChanged = [&](int id, int value) { checks.emplace_back(id, value); };
    dialog.events().DialogButtonClicked = [&](int id) {
        buttons.push_back(id);
        // Runs inside the click on the button, so the step can read the new text as soon as
        // mouseClick returns.
        dialog.Controls_PropertySet(6, ctlprop::Text, QStringLiteral("Pressed"));
    };
    DialogDriver driver([&](ShellFileDialog& d) {
        // Two clicks tick the box and clear it again, which gives the pairs {5, 1} and {5, 0} in
        // that order.
        clickCheckBox(control<QCheckBox>(d, 5));
        clickCheckBox(control<QCheckBox>(d, 5));
        QTest::mouseClick(control<QPushButton>(d, 6), Qt::LeftButton);
        liveText = control<QPushButton>(d, 6)->text();
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr, WantAllEvents);
    EXPECT_EQ(checks, (std::vector<std::pair<int, int>>{{5, 1}, {5, 0}}));
    EXPECT_EQ(buttons, std::vector<int>{6});
    EXPECT_EQ(liveText, QStringLiteral("Pressed")) << "a property set while showing reaches the dialog";
}

// The handler is set and the box is clicked, but the event mask is 1, without the bit for
// controls, so the count has to stay 0.
TEST(CustomControlsDialog, ControlEventsNeedTheirOwnBit)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_Add(0, 5, ctlCheckButton, QStringLiteral("Five")));
    int fired = 0;
    dialog.events().DialogCheckBoxChanged = [&](int, int) { ++fired; };
    DialogDriver driver([&](ShellFileDialog& d) {
        clickCheckBox(control<QCheckBox>(d, 5));
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr, 1);
    EXPECT_EQ(fired, 0);
}

// In basket mode OK collects files and leaves the dialog open; the button with control id 0 ends
// it. The list returned holds a file once, however often it was picked.
TEST(PickBasket, SameFileTwiceAppearsOnceAndTheCountShows)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    const QString b = tree.makeFile(QStringLiteral("b.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    dialog.setFlagsDialog(AllowMultiSelect | 0x1000);
    // The number 0x1000 appears in two roles: as a dialog flag in the line above and here as the
    // custom mode that turns the basket on.
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x1000));
    std::vector<QStringList> offered;
    dialog.events().DialogAddBasketItem = [&](const QStringList& items, bool&) { offered.push_back(items); };
    QString countBefore, countAfter;
    bool stayedOpen = false;
    DialogDriver driver([&](ShellFileDialog& d) {
        // The group box is found by type alone, and its title carries the count. Both reads allow
        // for null, so a missing group fails the title checks instead of crashing.
        auto* group = d.findChild<QGroupBox*>();
        countBefore = group ? group->title() : QString();
        typeAndAccept(d, QStringLiteral("a.txt"));
        stayedOpen = d.isVisible();
        // Offers a.txt a second time along with b.txt. The title counts picks, 1 + 2 = 3, while
        // the returned list has two entries.
        d.nameEdit()->setText(QStringLiteral("\"a.txt\" \"b.txt\""));
        pressOk(d);
        countAfter = group ? group->title() : QString();
        QTest::mouseClick(control<QPushButton>(d, 0), Qt::LeftButton);
    });
    QStringList items;
    // The event mask is 0 here, yet DialogAddBasketItem is still raised, once for each of the two
    // presses of OK.
    ASSERT_TRUE(dialog.ShowOpen(nullptr, 0, &items));
    EXPECT_TRUE(stayedOpen) << "OK adds to the basket";
    ASSERT_EQ(offered.size(), 2u) << "the basket asks whatever WantEvents says";
    EXPECT_EQ(countBefore, QStringLiteral("0000 items selected"));
    EXPECT_EQ(countAfter, QStringLiteral("3 items selected"));
    EXPECT_EQ(items, QStringList({a, b}));
    EXPECT_EQ(dialog.FileName(), a + QChar(0) + b);
    // Starts at -1, so that the 0 expected below can only come from the call.
    int count = -1;
    EXPECT_EQ(dialog.Controls_TypeOf(0, &count), ctlText);
    EXPECT_EQ(count, 0) << "the count starts again";
}

// Closing the basket with nothing in it still raises DialogOnFileOk once, and only then ends like
// Cancel: false, the Cancelled code and an empty FileName.
TEST(PickBasket, EmptyBasketCountsAsCancel)
{
    Tree tree;
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x1000, {}, {}, false));
    int fileOks = 0;
    dialog.events().DialogOnFileOk = [&](bool&) { ++fileOks; };
    DialogDriver driver([](ShellFileDialog& d) { QTest::mouseClick(control<QPushButton>(d, 0), Qt::LeftButton); });
    EXPECT_FALSE(dialog.ShowOpen(nullptr, 1));
    EXPECT_EQ(fileOks, 1) << "the own OK button asks DialogOnFileOk";
    EXPECT_EQ(dialog.LastError(), dlgerr::Cancelled);
    EXPECT_EQ(dialog.FileName(), QString());
}

TEST(PickBasket, RejectedPicksStayOut)
{
    Tree tree;
    tree.makeFile(QStringLiteral("a.txt"));
    const QString b = tree.makeFile(QStringLiteral("b.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x1000));
    // Each OK in this test offers a single name, so looking at the first one is enough: a.txt sets
    // reject to true and b.txt sets it to false.
    dialog.events().DialogAddBasketItem = [](const QStringList& items, bool& reject) {
        reject = items.first().endsWith(QStringLiteral("a.txt"));
    };
    DialogDriver driver([](ShellFileDialog& d) {
        typeAndAccept(d, QStringLiteral("a.txt"));
        typeAndAccept(d, QStringLiteral("b.txt"));
        QTest::mouseClick(control<QPushButton>(d, 0), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_EQ(dialog.FileName(), b);
}

// Mode 0x8000 makes the open dialog pick folders. Typing a file name chooses the folder being
// shown, and typing a folder name chooses that folder without entering it.
TEST(CustomModes, SelectFolderWithAFileSelectedTakesTheCurrentFolder)
{
    Tree tree;
    const QString sub = tree.makeFolder(QStringLiteral("sub"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    tree.makeFile(QStringLiteral("a.txt"));
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x8000));
    QString title;
    {
        // The inner scope ends this driver, and with it its watchdog timer, before the second
        // dialog is shown.
        DialogDriver driver([&](ShellFileDialog& d) {
            title = d.windowTitle();
            typeAndAccept(d, QStringLiteral("a.txt"));
        });
        ASSERT_TRUE(dialog.ShowOpen(nullptr));
    }
    EXPECT_EQ(title, QStringLiteral("Select Folder"));
    EXPECT_EQ(dialog.FileName(), tree.path());
    // FileName now holds the folder just chosen and would preset the next dialog, so it is emptied
    // to let InitDir decide where that one starts.
    dialog.setFileName(QString());
    DialogDriver driver([](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("sub")); });
    ASSERT_TRUE(dialog.ShowOpen(nullptr));
    EXPECT_EQ(dialog.FileName(), sub) << "a folder is a choice, not a place to go";
}

// Mode 0x9000 is 0x8000 and 0x1000 together. The caption goes on the OK button, a blank one leaves
// the button's own text, and typing a plain folder does not end the dialog.
TEST(CustomModes, OwnCaptionRefusesPlainFolders)
{
    Tree tree;
    tree.makeFolder(QStringLiteral("sub"));
    struct Case { QString caption; QString shown; };
    const Case cases[] = {
        {QStringLiteral("Take"), QStringLiteral("Take")},
        {QStringLiteral("  "), QStringLiteral("&Open")},      // none given: the dialog's own
    };
    for (const Case& c : cases) {
        ShellDialog dialog;
        dialog.setInitDir(tree.path());
        ASSERT_TRUE(dialog.Controls_SetCustomMode(0x9000, c.caption));
        QString okText;
        bool stillOpen = false;
        DialogDriver driver([&](ShellFileDialog& d) {
            okText = d.okButton()->text();
            typeAndAccept(d, QStringLiteral("sub"));
            stillOpen = d.isVisible();
            pressCancel(d);
        });
        // False because the step cancels in the end; that OK was refused before is what stillOpen
        // records.
        EXPECT_FALSE(dialog.ShowOpen(nullptr));
        EXPECT_EQ(okText, c.shown) << c.caption.toStdString();
        EXPECT_TRUE(stillOpen);
    }
}

// A save dialog ignores the basket mode and also clears it, so the open dialog shown next from the
// same object returns on the first OK.
TEST(CustomModes, SaveDialogDropsTheMode)
{
    Tree tree;
    const QString a = tree.makeFile(QStringLiteral("a.txt"));
    ShellDialog dialog;
    dialog.setInitDir(tree.path());
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x1000));
    int offered = 0;
    dialog.events().DialogAddBasketItem = [&](const QStringList&, bool&) { ++offered; };
    {
        DialogDriver driver([](ShellFileDialog& d) { typeAndAccept(d, QStringLiteral("new.txt")); });
        ASSERT_TRUE(dialog.ShowSave(nullptr));
    }
    EXPECT_EQ(dialog.FileName(), tree.path(QStringLiteral("new.txt")));
    DialogDriver driver([](ShellFileDialog& d) {
        typeAndAccept(d, QStringLiteral("a.txt"));
        // If the mode were still on, OK would leave the dialog open; cancelling then ends the test
        // at once instead of waiting for the watchdog.
        if (d.isVisible())
            pressCancel(d);
    });
    EXPECT_TRUE(dialog.ShowOpen(nullptr)) << "the open dialog after it runs without the mode: OK closes it";
    EXPECT_EQ(dialog.FileName(), a);
    EXPECT_EQ(offered, 0);
}

TEST(Places, ListRulesAndTheSideBar)
{
    Tree tree;
    const QString one = tree.makeFolder(QStringLiteral("one"));
    const QString two = tree.makeFolder(QStringLiteral("two"));
    const QString file = tree.makeFile(QStringLiteral("file.txt"));
    ShellDialog dialog;
    EXPECT_FALSE(dialog.SetNavFolders(true, {}));
    // None of the three entries can be a place: a file, a number and a shell identifier. With
    // nothing left to add the call fails, as it does for an empty list.
    EXPECT_FALSE(dialog.SetNavFolders(true, {file, QVariant(123456), QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}")}));
    // In this form a folder may be followed by its alias: the first folder is shown as "First",
    // while the second has none and keeps its own name. The false puts the places below the
    // existing ones.
    EXPECT_TRUE(dialog.SetNavFoldersEx(false, {one, QStringLiteral("First"), two}));
    // A dialog constructed with 5 refuses added places.
    EXPECT_FALSE(ShellDialog(5).SetNavFolders(true, {one}));
    QList<QUrl> sidebar;
    QStringList names;
    DialogDriver driver([&](ShellFileDialog& d) {
        sidebar = d.sidebarUrls();
        settle();
        const QAbstractItemModel* places = d.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))->model();
        for (int row = 0; row < places->rowCount(); ++row)
            names << places->index(row, 0).data().toString();
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr);
    // Has to stop the test when it fails, because the mid() below counts back two entries from the
    // end.
    ASSERT_GE(sidebar.size(), 2);
    EXPECT_EQ(sidebar.mid(sidebar.size() - 2), (QList<QUrl>{QUrl::fromLocalFile(one), QUrl::fromLocalFile(two)}))
        << "the places go to the bottom";
    EXPECT_EQ(names.mid(names.size() - 2), QStringList({QStringLiteral("First"), QStringLiteral("two")}))
        << "a place with an alias is shown under it";
    // The true puts the place at the top, which is why the next check looks at the first entry.
    ASSERT_TRUE(dialog.SetNavFolders(true, {two}));
    // The first driver is still alive but has run its step, so it does not poll again and leaves
    // the second dialog to this one.
    DialogDriver again([&](ShellFileDialog& d) {
        sidebar = d.sidebarUrls();
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr);
    EXPECT_EQ(sidebar.value(0), QUrl::fromLocalFile(two));
    EXPECT_FALSE(sidebar.contains(QUrl::fromLocalFile(one))) << "a new list replaces the old one";
}
