/*
 * Checks, row by row, which number, source and description dialogErrorFor builds from an error
 * code and a kind of dialog.
 */
#include "dialogs/dialogerror.h"

#include <gtest/gtest.h>

using namespace vantrel::dialogs;

TEST(DialogError, NumbersAndTextsFollowTheTable)
{
    // `start` is only the beginning of the description, so the rest of a text may change without
    // breaking a row.
    struct Case { qint32 code; DialogKind kind; qint32 number; const char* source; const char* start; };
    // Code 0 is reported as Cancelled, with the same text as Cancelled itself. A code without a
    // text of its own keeps its number, as 11 and -5 do, and is named in the description. The kind
    // only fills in the end of the source; None leaves "Common Dialog " with its trailing space.
    const Case cases[] = {
        {0, DialogKind::Open, dlgerr::Cancelled, "Common Dialog Open", "Cancel was selected"},
        {dlgerr::Cancelled, DialogKind::Save, dlgerr::Cancelled, "Common Dialog Save", "Cancel was selected"},
        {2, DialogKind::BrowseForFolder, 2, "Common Dialog BrowseForFolder", "The common dialog box function failed during"},
        {7, DialogKind::Open, 7, "Common Dialog Open", "The common dialog box function failed to find"},
        {11, DialogKind::Open, 11, "Common Dialog Open", "Unknown error code of 11"},
        {0x3002, DialogKind::Open, 0x3002, "Common Dialog Open", "A file name is invalid."},
        {0x3003, DialogKind::Open, 0x3003, "Common Dialog Open", "The PathFileBufferSize is too small"},
        {0xFFFF, DialogKind::BrowseForFolder, 0xFFFF, "Common Dialog BrowseForFolder", "The dialog box could not be created"},
        {-5, DialogKind::None, -5, "Common Dialog ", "Unknown error code of -5"},
    };
    for (const Case& c : cases) {
        const DialogError error = dialogErrorFor(c.code, c.kind);
        EXPECT_EQ(error.number(), c.number) << c.code;
        EXPECT_EQ(error.source(), QString::fromLatin1(c.source)) << c.code;
        EXPECT_TRUE(error.description().startsWith(QString::fromLatin1(c.start))) << error.description().toStdString();
    }
}
