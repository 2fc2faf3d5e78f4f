/*
 * Checks the functions that treat plain path strings as shell items: attributes, parents, display
 * names, and picking from and merging lists. An action that hands back an item returns -1 on
 * success and 0 on failure, and writes the item through a pointer. Strings preset to "untouched"
 * show that a failed call writes nothing.
 */
#include "dialogdriver.h"
#include "dialogs/shellitems.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

TEST(ShellItems, AttributesAndParent)
{
    Tree tree;
    const QString folder = tree.makeFolder(QStringLiteral("dir"));
    const QString file = tree.makeFile(QStringLiteral("dir/a.txt"));
    // The mask limits the check to the named bits, so other attributes may be set. A folder must
    // lack Stream, and a file must lack Folder.
    EXPECT_EQ(itemAttributes(folder) & (sfgao::Folder | sfgao::FileSystem | sfgao::Stream), sfgao::Folder | sfgao::FileSystem);
    EXPECT_EQ(itemAttributes(file) & (sfgao::Folder | sfgao::Stream), sfgao::Stream);
    EXPECT_EQ(itemAttributes(tree.path(QStringLiteral("missing"))), 0u);
    QString parent = QStringLiteral("untouched");
    EXPECT_EQ(shellItemAction(file, 1, &parent), -1);
    EXPECT_EQ(parent, folder);
    parent = QStringLiteral("untouched");
    EXPECT_EQ(shellItemAction(file, 1, nullptr), 0);
    EXPECT_EQ(shellItemAction(file, 2, &parent), 0) << "no streams on Linux";
    EXPECT_EQ(parent, QStringLiteral("untouched"));
}

TEST(ShellItems, DisplayNames)
{
    Tree tree;
    const QString file = tree.makeFile(QStringLiteral("a.txt"));
    const QString missing = tree.path(QStringLiteral("gone.txt"));
    struct Case { QString item; qint32 form; bool fallBack; QString name; };
    // With `fallBack` set, a missing file gives its path instead of an empty name, but an empty
    // item stays empty.
    const Case cases[] = {
        {file, sigdn::NormalDisplay, false, QStringLiteral("a.txt")},
        {file, sigdn::FileSysPath, false, file},
        {file, sigdn::DesktopAbsoluteParsing, false, file},
        {file, sigdn::Url, false, QUrl::fromLocalFile(file).toString()},
        {missing, sigdn::FileSysPath, false, QString()},
        {missing, sigdn::FileSysPath, true, missing},
        {QString(), sigdn::NormalDisplay, true, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shellItemDisplayName(c.item, c.form, c.fallBack, false), c.name) << c.item.toStdString();
}

TEST(ShellItems, ArrayActionsAndMerge)
{
    const QStringList items = {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")};
    QString item = QStringLiteral("untouched");
    EXPECT_EQ(shellItemArrayAction(items, 0, 0, nullptr), 3);
    // Positions count from 0: with three items, 3 is one past the end and fails, while 2 gives
    // `/c`.
    EXPECT_EQ(shellItemArrayAction(items, 1, 3, &item), 0);
    EXPECT_EQ(item, QStringLiteral("untouched"));
    EXPECT_EQ(shellItemArrayAction(items, 1, 2, &item), -1);
    EXPECT_EQ(item, QStringLiteral("/c"));
    // `/b/` and `/b` count as the same file, so five entries shrink to three.
    EXPECT_EQ(mergeItems({{QStringLiteral("/a"), QStringLiteral("/b")}, {QStringLiteral("/b/"), QStringLiteral("/c")}, {QStringLiteral("/a")}}),
              items) << "the same file twice appears once";
}
