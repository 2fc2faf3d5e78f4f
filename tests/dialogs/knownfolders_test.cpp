/*
 * Checks the table of known-folder identifiers by row number, and the lookups that turn an
 * identifier or a special-folder number into a Linux path. The expected paths come from
 * QStandardPaths at run time, so the tests follow the machine's own configuration. Where a lookup
 * finds nothing, an empty string is expected; Qt compares null and empty strings as equal, so
 * QString() accepts either.
 */
#include "dialogs/knownfolders.h"

#include <QStandardPaths>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vantrel::dialogs;

TEST(KnownFolders, RowsAreBracedIdentifiersAndOthersEmpty)
{
    EXPECT_EQ(knownFolderGuid(25), QStringLiteral("{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}"));
    EXPECT_EQ(knownFolderGuid(27), QStringLiteral("{FDD39AD0-238F-46AF-ADB4-6C85480369C7}"));
    EXPECT_EQ(knownFolderGuid(59), QStringLiteral("{905E63B6-C1BF-494E-B29C-65B732D3D21A}"));
    // Compared as QUuid values, so the letter case of the row's text does not matter here, unlike
    // in the string comparisons above.
    EXPECT_EQ(QUuid(knownFolderGuid(79)), QUuid(QStringLiteral("{bd85e001-112e-431e-983b-7b15ac09fff1}")));
    EXPECT_EQ(QUuid(knownFolderGuid(116)), QUuid(QStringLiteral("{5b3749ad-b49f-49c1-83eb-15370fbd4882}")));
    EXPECT_EQ(knownFolderGuid(-1), QString());
    EXPECT_EQ(knownFolderGuid(126), QString());
    for (int row = 0; row < KnownFolderCount; ++row)
        EXPECT_TRUE(isBracedGuid(knownFolderGuid(row))) << row;
}

TEST(KnownFolders, LinuxFoldersBehindIdentifiersAndNumbers)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(knownFolderPath(knownFolderGuid(27)), documents);
    // Identifiers must be found whatever their letter case.
    EXPECT_EQ(knownFolderPath(knownFolderGuid(27).toLower()), documents);
    EXPECT_EQ(specialFolderPath(5), documents);
    EXPECT_EQ(knownFolderPath(knownFolderGuid(57)), QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    EXPECT_EQ(knownFolderPath(knownFolderGuid(29)), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_EQ(knownFolderPath(knownFolderGuid(59)), QString()) << "Linux has no program-files folder";
    EXPECT_EQ(knownFolderPath(QStringLiteral("{00000000-1111-2222-3333-444444444444}")), QString());
    EXPECT_EQ(specialFolderPath(0x26), QString());
    EXPECT_EQ(specialFolderPath(0), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}
