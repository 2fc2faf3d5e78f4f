/*
 * Exercises the settings of ShellDialog through its setters and getters: defaults, resetting, and
 * how accepted and refused input reads back. Only the reset test shows a dialog. There a
 * DialogDriver is created before ShowOpen, and its callback acts on the open dialog and cancels it
 * while ShowOpen runs. The tables of cases use a fresh ShellDialog per row, so no row depends on
 * an earlier one.
 */
#include "dialogdriver.h"
#include "dialogs/shelldialog.h"

#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

TEST(ShellDialog, FreshObjectDefaults)
{
    ShellDialog dialog;
    EXPECT_EQ(dialog.Version(), 10);
    EXPECT_FALSE(dialog.CancelError());
    EXPECT_EQ(dialog.MaxFileSize(), 520);
    EXPECT_EQ(dialog.FileTitle(), QString());
    EXPECT_EQ(dialog.FilterIndex(), 0);
    EXPECT_EQ(dialog.FlagsDialog(), 0);
    EXPECT_EQ(dialog.ClientDataGUID(), QString());
    EXPECT_EQ(ShellDialog(5).Version(), 5);
    EXPECT_EQ(ShellDialog(0).Version(), 0);
    EXPECT_EQ(ShellDialog(3).Version(), 0) << "below 5 no dialog can be shown";
}

TEST(ShellDialog, ClearResetsEverySettingButVersion)
{
    Tree tree;
    const QString root = tree.makeFolder(QStringLiteral("root"));
    const QString place = tree.makeFolder(QStringLiteral("place"));
    // Version 7 differs from the default 10, so the check after Clear tells a kept version from a
    // reset one.
    ShellDialog dialog(7);
    {
        // Shown and cancelled just to give ClientDataGUID a value; the assertion below proves that
        // a cancelled dialog is enough. The block destroys this driver before the second one
        // further down is created.
        DialogDriver driver([](ShellFileDialog& d) { pressCancel(d); });
        dialog.ShowOpen(nullptr, 0, nullptr, QStringLiteral("{12345678-1234-1234-1234-123456789ABC}"));
    }
    ASSERT_FALSE(dialog.ClientDataGUID().isEmpty());
    ASSERT_TRUE(dialog.Controls_Add(0, 5, ctlCheckButton, QStringLiteral("X")));
    ASSERT_TRUE(dialog.Controls_SetCustomMode(0x1000));
    ASSERT_TRUE(dialog.SetNavFolders(true, {place}));
    // Each setter from here on stores something other than the value expected after Clear, so a
    // setting that Clear forgot would fail below.
    dialog.setCancelError(true);
    dialog.setTag(QStringLiteral("t"));
    dialog.setFileName(QStringLiteral("/tmp/a.txt"));
    dialog.setInitDir(QStringLiteral("/tmp"));
    dialog.setDialogTitle(QStringLiteral("Title"));
    dialog.setFilter(QStringLiteral("Text|*.txt"));
    dialog.setFlagsDialog(6184);
    dialog.setFlagsDialogEx(4);
    dialog.setFlagsFolderBrowsing(1);
    dialog.setCustomData(9);
    dialog.setMaxFileSize(100);
    dialog.setFilterIndex(2);
    dialog.setDefaultExt(QStringLiteral("txt"));
    ASSERT_TRUE(dialog.SetRootFolder(root));
    dialog.Clear();
    EXPECT_EQ(dialog.Version(), 7);
    EXPECT_FALSE(dialog.CancelError());
    EXPECT_EQ(dialog.Tag(), QString());
    EXPECT_EQ(dialog.FileName(), QString());
    EXPECT_EQ(dialog.InitDir(), QString());
    EXPECT_EQ(dialog.DialogTitle(), QString());
    EXPECT_EQ(dialog.Filter(), QString());
    EXPECT_EQ(dialog.FlagsDialog(), 0);
    EXPECT_EQ(dialog.FlagsDialogEx(), 0);
    EXPECT_EQ(dialog.FlagsFolderBrowsing(), 0);
    EXPECT_EQ(dialog.CustomData(), 0);
    EXPECT_EQ(dialog.MaxFileSize(), 520);
    EXPECT_EQ(dialog.FilterIndex(), 0);
    EXPECT_EQ(dialog.DefaultExt(), QString());
    EXPECT_EQ(dialog.ClientDataGUID(), QString());
    EXPECT_EQ(dialog.Controls_TypeOf(5), -1) << "no custom controls";
    EXPECT_EQ(dialog.Controls_TypeOf(0), -1) << "no pick basket";

    // Neither the root nor the places reach the next dialog.
    dialog.setInitDir(tree.path());
    // Declared before the driver because its callback fills them by reference while ShowOpen runs;
    // they are compared after it returns. The start folder just set lies above `root`, so a
    // leftover root would show as a different folder.
    QString shownOn;
    QList<QUrl> sidebar;
    DialogDriver driver([&](ShellFileDialog& d) {
        shownOn = d.directory().absolutePath();
        sidebar = d.sidebarUrls();
        pressCancel(d);
    });
    dialog.ShowOpen(nullptr);
    EXPECT_EQ(shownOn, tree.path()) << "no root keeps the dialog within it";
    EXPECT_FALSE(sidebar.contains(QUrl::fromLocalFile(place)));
    EXPECT_TRUE(dialog.Controls_SetCustomMode(0x8000)) << "no custom mode is set";
}

TEST(ShellDialog, InitDirRules)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    struct Case { int version; const char* text; QString expected; };
    // A number is looked up as a special folder: "5" gives the documents path, while "38" and
    // "123456" give nothing. A drive path gets backslashes, yet a colon inside a Unix path changes
    // nothing. The same braced identifier resolves under version 10 and is refused under version
    // 5.
    const Case cases[] = {
        {10, "/home/user/Firefox", QStringLiteral("/home/user/Firefox")},
        {10, "/opt/fire:fox", QStringLiteral("/opt/fire:fox")},
        {10, "C:/Program Files/Mozilla", QStringLiteral("C:\\Program Files\\Mozilla")},
        {10, "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}")},
        {10, "5", documents},
        {10, "38", QString()},                       // program files: none on Linux
        {10, "123456", QString()},                  // a number is never an address
        {10, "Firefox", QString()},
        {10, "relative/path", QString()},
        {10, "\\\\server\\share", QString()},
        {10, "{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", documents},
        {5, "{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", QString()},
        {10, "{00000000-0000-0000-0000-000000000001}", QString()},
    };
    for (const Case& c : cases) {
        ShellDialog dialog(c.version);
        // The earlier value shows that refused text empties InitDir instead of leaving the old
        // folder in place. An empty text, tested after the loop, differs: it keeps the old value.
        dialog.setInitDir(QStringLiteral("/previous"));
        dialog.setInitDir(QString::fromUtf8(c.text));
        EXPECT_EQ(dialog.InitDir(), c.expected) << c.text;
    }
    ShellDialog dialog;
    dialog.setInitDir(QStringLiteral("/kept"));
    dialog.setInitDir(QString());
    EXPECT_EQ(dialog.InitDir(), QStringLiteral("/kept")) << "an empty text changes nothing";
}

TEST(ShellDialog, FilterRoundTrip)
{
    struct Case { const char* set; QString read; };
    // A single closing bar is dropped on reading, and a filter of only spaces reads back empty.
    const Case cases[] = {
        {"Text files|*.txt", QStringLiteral("Text files|*.txt")},
        {"Text files|*.txt|", QStringLiteral("Text files|*.txt")},
        {"Text|*.txt|All|*.*", QStringLiteral("Text|*.txt|All|*.*")},
        {"   ", QString()},
        {"", QString()},
    };
    for (const Case& c : cases) {
        ShellDialog dialog;
        dialog.setFilter(QString::fromUtf8(c.set));
        EXPECT_EQ(dialog.Filter(), c.read) << c.set;
    }
    ShellDialog dialog;
    // A string holding one NUL character has length 1 in Qt, so it is not empty and must survive
    // unchanged.
    dialog.setFilter(QString(QChar(0)));
    EXPECT_EQ(dialog.Filter(), QString(QChar(0)));
}

TEST(ShellDialog, MasksAndClamps)
{
    ShellDialog modern;
    modern.setFlagsDialog(6184);
    EXPECT_EQ(modern.FlagsDialog(), 6184);
    // -1 sets all 32 bits, so what reads back is the mask itself: 0xFF9FFBEF lacks the bits
    // 0x00600410. 6184 is 0x1828 and shares none of them, which is why it came back whole above.
    modern.setFlagsDialog(-1);
    EXPECT_EQ(quint32(modern.FlagsDialog()), 0xFF9FFBEFu);
    modern.setFlagsDialogEx(3);
    EXPECT_EQ(modern.FlagsDialogEx(), 2);
    // A fresh object reads 0, but setting 0 or less gives 1.
    modern.setFilterIndex(0);
    EXPECT_EQ(modern.FilterIndex(), 1);
    modern.setFilterIndex(-3);
    EXPECT_EQ(modern.FilterIndex(), 1);
    modern.setMaxFileSize(-5);
    EXPECT_EQ(modern.MaxFileSize(), 520);
    modern.setMaxFileSize(1000);
    EXPECT_EQ(modern.MaxFileSize(), 1000);

    ShellDialog classic(5);
    // 6184 minus 6152 is 32, so version 5 drops bit 0x20, which version 10 keeps.
    classic.setFlagsDialog(6184);
    EXPECT_EQ(classic.FlagsDialog(), 6152) << "the hook flag is the class's own";
    classic.setFlagsDialogEx(3);
    EXPECT_EQ(classic.FlagsDialogEx(), 3);
}

TEST(ShellDialog, CancelErrorTogglesAndFileTitleNeedsAChoice)
{
    ShellDialog dialog;
    dialog.setCancelError(true);
    dialog.setCancelError(true);
    EXPECT_TRUE(dialog.CancelError());
    dialog.setFileName(QStringLiteral("/a/b.txt"));
    EXPECT_EQ(dialog.FileTitle(), QString()) << "no file chosen yet";
    EXPECT_FALSE(dialog.CloseDialog()) << "nothing is showing";
}

TEST(ShellDialog, SetRootFolderKinds)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    struct Case { QVariant value; bool stored; };
    // The number 5 can be stored only if the machine has a documents folder, hence the computed
    // expectation. An unknown braced identifier is stored here, though setInitDir empties it. The
    // extra `x}` makes the `::{...}` text invalid even though it still starts and ends like a
    // valid one.
    const Case cases[] = {
        {QStringLiteral("/tmp"), true},
        {QStringLiteral("C:\\Windows"), true},
        {QStringLiteral("{FDD39AD0-238F-46AF-ADB4-6C85480369C7}"), true},
        {QStringLiteral("{00000000-1111-2222-3333-444444444444}"), true},      // kept as a shell path
        {QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"), true},
        {QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}x}"), false},
        {QStringLiteral("plainname"), false},
        {QVariant(5), !documents.isEmpty()},
        {QVariant(0x26), false},
        {QVariant(123456), false},                                             // never an address
        {QStringLiteral("123456"), false},
    };
    for (const Case& c : cases) {
        ShellDialog dialog;
        EXPECT_EQ(dialog.SetRootFolder(c.value), c.stored) << c.value.toString().toStdString();
    }
    ShellDialog dialog;
    EXPECT_EQ(dialog.GetKnownFolderGUID(25), QStringLiteral("{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}"));
    EXPECT_EQ(dialog.GetKnownFolderGUID(-1), QString());
}
