/*
 * Exports a small grid to a CSV file in a temporary folder and compares the file's bytes with the
 * expected text. The fixture fills a model with three columns and two rows, a test changes it and
 * calls ExportGrid, and exported() reads the result back. Message boxes are answered by a handler
 * that also records them, so success, refusal and errors are checked through boxes.requests(). The
 * export folder and the default locale are process-wide, so they are set before the model is
 * filled and put back after the test.
 */
#include "controls/grid/cellgridmodel.h"

#include "platform/msgbox.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using vantrel::platform::MsgBoxRequest;
using vantrel::platform::ScopedMsgBoxHandler;

namespace {

class GridCsvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A failed ASSERT in SetUp skips the test body, so nothing is exported when the temporary
        // folder could not be made.
        ASSERT_TRUE(folder.isValid());
        CellGridModel::setExportFolder(folder.path());
        model.AddColumn(QStringLiteral("Name"));
        model.AddColumn(QStringLiteral("Size, bytes"), 500, 4, ColTypeNumber);
        model.AddColumn(QStringLiteral("On"), 500, 4, ColTypeBoolean);
        // Tabs separate the cells of a row. The comma in "b,c" and the one in the "Size, bytes"
        // header are there to show that the export turns a comma inside a field into a space.
        model.AddRow(QStringLiteral("a\t1\tTrue"));
        model.AddRow(QStringLiteral("b,c\t2\tFalse"));
    }
    void TearDown() override
    {
        CellGridModel::setExportFolder(QString());
        QLocale::setDefault(QLocale::system());
    }

    // A file that can't be opened gives the text "<missing>", which keeps "no file written" apart
    // from an empty file.
    QByteArray exported(const QString& name = QStringLiteral("grid"))
    {
        QFile file(folder.filePath(name + QStringLiteral(".csv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
    // Answers No to each box, so the offer to open the saved file is declined and the test runs
    // unattended.
    ScopedMsgBoxHandler boxes{[](const MsgBoxRequest&) { return vantrel::platform::vbNo; }};
    CellGridModel model;
};

} // namespace

// Every field, the last one too, is followed by a comma, and each line ends with CR LF. "Size,
// bytes" comes out with two spaces: one replaces the comma, the other was already there.
TEST_F(GridCsvTest, WritesHeaderAndRowsWithTrailingCommas)
{
    model.ExportGrid(QStringLiteral("grid"));
    EXPECT_EQ(exported(), QByteArray("Name,Size  bytes,On,\r\na,1,True,\r\nb c,2,False,\r\n"));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt,
              QStringLiteral("File grid.csv was saved to your desktop.\r\nDo you want to open it?"));
    EXPECT_EQ(boxes.requests()[0].buttons, vantrel::platform::vbQuestion | vantrel::platform::vbYesNo);
}

TEST_F(GridCsvTest, OptionsChooseRowsColumnsAndBooleans)
{
    struct Case { bool visibleCols, visibleRows, booleanAsText; const char* expected; };
    // Column 1 and row 1 are hidden. With visibleRows set, the hidden row still leaves an empty
    // line, hence the double CR LF in the second case. Without booleanAsText, True becomes -1 and
    // False 0. With visibleCols false the hidden size column is written too, and the booleans stay
    // text although booleanAsText is false.
    const Case cases[] = {
        {true, false, true, "Name,On,\r\na,True,\r\nb c,False,\r\n"},
        {true, true, true, "Name,On,\r\na,True,\r\n\r\n"},
        {true, false, false, "Name,On,\r\na,-1,\r\nb c,0,\r\n"},
        {false, false, false, "Name,Size  bytes,On,\r\na,1,True,\r\nb c,2,False,\r\n"},
    };
    model.setColVisible(1, false);
    model.setRowVisible(1, false);
    for (const Case& c : cases) {
        model.ExportGrid(QStringLiteral("grid"), c.visibleCols, c.visibleRows, c.booleanAsText);
        EXPECT_EQ(exported(), QByteArray(c.expected)) << c.visibleCols << c.visibleRows << c.booleanAsText;
    }
}

// The caption line has no trailing comma and the totals line no line end. Totals are set by column
// index but written in display order: column 1 comes first with the average (1 + 2) / 2 = 1.5,
// then column 0 with "Total", then an empty field for column 2.
TEST_F(GridCsvTest, FollowsTheDisplayOrderAndWritesCaptionAndTotals)
{
    model.setCaption(QStringLiteral("My grid"));
    model.setTotalsLineShow(true);
    model.setTotalsLineCaption(0, QStringLiteral("Total"));
    model.setTotalsLineColAvg(1, true);
    ASSERT_TRUE(model.setColOrder({1, 0, 2}));
    model.ExportGrid(QStringLiteral("grid"));
    EXPECT_EQ(exported(), QByteArray("My grid\r\nSize  bytes,Name,On,\r\n1,a,True,\r\n2,b c,False,\r\n1.5,Total,,"));
}

TEST_F(GridCsvTest, LineBreaksBecomeSpacesAndTextIsUtf8)
{
    // A CR LF pair counts as one break and gives a single space, not two.
    model.setCellText(0, 0, QStringLiteral("two\r\nlines\u00e9"));
    model.ExportGrid(QStringLiteral("grid"));
    EXPECT_TRUE(exported().contains(QStringLiteral("two lines\u00e9,").toUtf8()));
}

// The caption line is one field as well: its commas and line breaks would
// split it into more fields and lines.
TEST_F(GridCsvTest, TheCaptionIsCleanedAsEveryField)
{
    // Holds all three kinds of line break, and each gives one space. The comma gives another, next
    // to the space already after it.
    model.setCaption(QStringLiteral("Rules, default\r\nset\nnew\rold"));
    model.ExportGrid(QStringLiteral("grid"));
    EXPECT_EQ(exported(), QByteArray("Rules  default set new old\r\nName,Size  bytes,On,\r\na,1,True,\r\nb c,2,False,\r\n"));
}

TEST_F(GridCsvTest, EmptyBooleanCellsExportTheirCheckBox)
{
    model.setCellText(0, 2, QString());
    model.setCellChecked(1, 2, true);
    // Row 1 is checked again after its text is emptied and then reads back as True, so it exports
    // -1. Row 0 is emptied with no check set and exports 0.
    model.setCellText(1, 2, QString());
    model.setCellChecked(1, 2, true);
    EXPECT_EQ(model.CellText(1, 2), QStringLiteral("True"));
    model.ExportGrid(QStringLiteral("grid"), true, false, false);
    EXPECT_EQ(exported(), QByteArray("Name,Size  bytes,On,\r\na,1,0,\r\nb c,2,-1,\r\n"));
}

// With booleanAsText false the cell has to be turned into -1 or 0, which "perhaps" does not allow.
// The single box is the error, so no success message follows, and no partial file is left behind.
TEST_F(GridCsvTest, AnUnreadableBooleanStopsWithTheErrorBoxAndWritesNothing)
{
    model.setCellText(0, 2, QStringLiteral("perhaps"));
    model.ExportGrid(QStringLiteral("grid"), true, false, false);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("CellGrid.Export"));
    EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(QStringLiteral("Error# 13\r\n")));
    EXPECT_EQ(exported(), QByteArray("<missing>"));
}

TEST_F(GridCsvTest, ExportingAgainReplacesTheFile)
{
    model.ExportGrid(QStringLiteral("grid"));
    // Makes the second export shorter than the first, so that any remains of the old file would
    // show up after the new text.
    model.RemoveRow(1);
    model.ExportGrid(QStringLiteral("grid"));
    EXPECT_EQ(exported(), QByteArray("Name,Size  bytes,On,\r\na,1,True,\r\n"));
}

TEST_F(GridCsvTest, TheGridNameCannotLeaveTheFolder)
{
    // The dots and slashes before the name's last part are dropped and the rest is joined, so the
    // file is subevil.csv inside the export folder.
    model.ExportGrid(QStringLiteral("../sub/evil"));
    EXPECT_NE(exported(QStringLiteral("subevil")), QByteArray("<missing>"));
}

TEST_F(GridCsvTest, AnEmptyGridOnlyTellsSo)
{
    model.Clear();
    model.ExportGrid(QStringLiteral("grid"));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt, QStringLiteral("No grid rows to export."));
    EXPECT_EQ(exported(), QByteArray("<missing>"));
}

TEST_F(GridCsvTest, AnUnwritableFolderShowsTheErrorBox)
{
    // Neither part of this path exists, and the export reports an error instead of creating the
    // folders.
    CellGridModel::setExportFolder(folder.filePath(QStringLiteral("missing/deeper")));
    model.ExportGrid(QStringLiteral("grid"));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("CellGrid.Export"));
}
