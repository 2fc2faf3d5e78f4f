/*
 * Runs the rules-file reader and writers on literal lines, on the shipped templates and on files
 * in a temporary folder. A line is split into a record of five fields, which becomes a row of five
 * view cells or four editor cells. rowsOf then hands the rows to the writers through callbacks
 * that refer to the Table, so the Table has to outlive the RuleRows made from it. Expected results
 * are compared as exact bytes, so line ends, blanks and letter case all count.
 */
#include "rules/rulesfile.h"

#include "platform/files.h"
#include "rulerowsfixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::rules {
namespace {

using test::rowsOf;
using test::Table;

// EXPECT_TRUE is used because the ASSERT macros need a function returning void. A file that cannot
// be opened marks the test failed and yields an empty array. It is opened without text mode, so
// "\r\n" reaches the comparison unchanged.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString templatePath(const QString& language, const QString& name)
{
    return QStringLiteral(VANTREL_SOURCE_DIR "/data/$VTL-user/") + language + QLatin1Char('/') + name;
}

// The grid rows a view file loads into, as the editor fills them.
Table viewTable(const std::vector<RuleRecord>& records)
{
    Table table;
    for (const RuleRecord& record : records) {
        // The five cells are name, tick, state, default and description. The record's second field
        // is not among them, so whatever stood there is gone once the row is written again.
        const auto cells = viewCells(record);
        table.emplace_back(cells.begin(), cells.end());
    }
    return table;
}

// Editor rows take the first four fields unconverted; the fifth field of the record has no column
// here.
Table editorTable(const std::vector<RuleRecord>& records)
{
    Table table;
    for (const RuleRecord& record : records)
        table.push_back({record[0], record[1], record[2], record[3]});
    return table;
}

// No kept lines are passed, so each row is composed from its cells. A shipped file therefore has
// to be in the writers' own form already: a blank line, an upper-case state or a missing last
// "\r\n" in a view file would fail here.
TEST(RulesFile, ShippedFilesRoundTripByteForByte)
{
    for (const char* language : {"english", "italiano", "espanol", "french"}) {
        for (const char* name : {"VTL-user-D1.txt", "VTL-user-C1.txt"}) {
            const QString path = templatePath(QLatin1String(language), QLatin1String(name));
            const RulesReadResult read = readRulesFile(path);
            ASSERT_TRUE(read.ok) << path.toStdString();
            const Table table = viewTable(read.records);
            EXPECT_EQ(viewFileBytes(rowsOf(table)), bytesOf(path)) << path.toStdString();
        }
        for (const char* name : {"VTL-user-D2.txt", "VTL-user-C2.txt"}) {
            const QString path = templatePath(QLatin1String(language), QLatin1String(name));
            const RulesReadResult read = readRulesFile(path);
            ASSERT_TRUE(read.ok) << path.toStdString();
            const Table table = editorTable(read.records);
            EXPECT_EQ(editorFileBytes(rowsOf(table)), bytesOf(path)) << path.toStdString();
        }
    }
}

TEST(RulesFile, LineEndsOfBothKinds)
{
    // The tick has no field in the file: the "1" of the first row vanishes, and its TRUE is
    // written as "true". The view file ends each row with "\r\n"; the editor file has it only
    // between rows.
    const Table two{{"a", "1", "TRUE", "true", " x"}, {"b", "0", "FALSE", "true", " y"}};
    EXPECT_EQ(viewFileBytes(rowsOf(two)), QByteArray("a||true|true|x\r\nb||false|true|y\r\n"));
    const Table edit{{"a", "1", "2", "x"}, {"b", "3", "4", "y"}};
    EXPECT_EQ(editorFileBytes(rowsOf(edit)), QByteArray("a|1|2|x\r\nb|3|4|y"));
    // Zero rows must give zero bytes, not a lone line end.
    const Table none;
    EXPECT_TRUE(viewFileBytes(rowsOf(none)).isEmpty());
    EXPECT_TRUE(editorFileBytes(rowsOf(none)).isEmpty());
}

struct LoadCase {
    const char* line;
    std::array<const char*, 5> cells;
    std::uint32_t colour;
};

// The state counts as true for "true" or "vero" in any case, with blanks around it ignored; other
// text, even an empty field, gives FALSE and an unticked row. The description gains a leading
// blank, which the writers trim off again.
TEST(RulesFile, ViewLineLoadsIntoCellsAndColour)
{
    const LoadCase cases[] = {
        {"a.b||vero|true|On", {"a.b", "1", "TRUE", "true", " On"}, StateGreen},
        {"a.b||Vero|false|On", {"a.b", "1", "TRUE", "false", " On"}, StateRed},
        {"a.b||TRUE| true |On", {"a.b", "1", "TRUE", " true ", " On"}, StateGreen},
        {"a.b|| true |true|On", {"a.b", "1", "TRUE", "true", " On"}, StateGreen},
        {"a.b||false|true|On", {"a.b", "0", "FALSE", "true", " On"}, StateRed},
        {"a.b|||false|", {"a.b", "0", "FALSE", "false", " "}, StateGreen},
        {"a.b||yes|FALSE|x", {"a.b", "0", "FALSE", "FALSE", " x"}, StateGreen},
        {"a.b|junk|true|true|d", {"a.b", "1", "TRUE", "true", " d"}, StateGreen},
        {"a.b||true", {"a.b", "1", "TRUE", "", " "}, StateRed},
        {"a.b||true|true|d|extra|more", {"a.b", "1", "TRUE", "true", " d"}, StateGreen},
    };
    for (const LoadCase& c : cases) {
        const auto cells = viewCells(ruleRecord(QString::fromUtf8(c.line)));
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(cells[std::size_t(col)], QString::fromUtf8(c.cells[std::size_t(col)])) << c.line << " col " << col;
        // Green means state and default agree, red that they differ. The default is compared
        // without regard to case or outer blanks: TRUE against " true " is green, while TRUE
        // against an empty default is red.
        EXPECT_EQ(stateColour(cells[2], cells[3]), c.colour) << c.line;
    }
}

// A hand-edited line the writers would make another rule of is kept as it
// was read: one with a "|" inside a field (more "|" than its kind has fields),
// one whose name, or editor value, holds a control character.
TEST(RulesFile, LinesTheWritersWouldAlterAreKeptAsRead)
{
    struct Case {
        const char* line;
        int fields;
        KeptReason reason;
    };
    // Five view fields need four bars, so a fifth is a FieldBar even at the very end of the line
    // with nothing after it. An editor line reaches that point with its fourth bar.
    const Case cases[] = {
        {"a.b||true|true|d", ViewFields, KeptReason::No},
        {"a.b||true|true|d|e", ViewFields, KeptReason::FieldBar},
        {"a.b||true|true|d|", ViewFields, KeptReason::FieldBar},
        {"a\tb||true|true|d", ViewFields, KeptReason::ControlCharacter},
        {"a.b\x7f||true|true|d", ViewFields, KeptReason::ControlCharacter},
        // The other fields of a view line: the state is read as a word, the
        // default and the description only lose the character to a blank.
        {"a.b||true\x01|true\t|d\te", ViewFields, KeptReason::No},
        {"a.b|5|0|c", EditorFields, KeptReason::No},
        {"a.b|\"x|y\"|\"\"|c", EditorFields, KeptReason::FieldBar},
        {"a.b|5|0|c|d", EditorFields, KeptReason::FieldBar},
        {"a.b|\"a\tb\"||c", EditorFields, KeptReason::ControlCharacter},
        {"\x01|5||", EditorFields, KeptReason::ControlCharacter},
        {"a.b|5|\t|c\x7f", EditorFields, KeptReason::No},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptReason(QString::fromUtf8(c.line), c.fields), c.reason) << c.line;
}

// A kept line replaces the cells of its row, including its blanks and capitals, but the line ends
// still follow the rule of the file kind. An empty kept entry, as for the first editor row, means
// the row is composed from its cells.
TEST(RulesFile, KeptRowsAreWrittenAsTheyWereRead)
{
    const QString viewKept = QStringLiteral(" a\tb || TRUE |x|d|e ");
    const Table view{{"a\tb", "1", "TRUE", "x", " d"}, {"c", "0", "FALSE", "true", " f"}};
    EXPECT_EQ(viewFileBytes(rowsOf(view, {viewKept})), (viewKept + "\r\nc||false|true|f\r\n").toUtf8());
    const QString editorKept = QStringLiteral("e|\"x|y\"|z|c");
    // The second row holds what splitting the kept line gives. Composed from these cells it would
    // be e|"x|y"|z, losing the final "|c".
    const Table editor{{"a", "1", "", ""}, {"e", "\"x", "y\"", "z"}};
    EXPECT_EQ(editorFileBytes(rowsOf(editor, {QString(), editorKept})), ("a|1||\r\n" + editorKept).toUtf8());
}

// Each test gets its own instance and so its own empty folder, removed when the instance is
// destroyed. No test sees another's files.
class RulesFileOnDisk : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    void write(const char* name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(platform::writeFileAtomic(path(name), bytes));
    }
    QTemporaryDir m_dir;
};

TEST_F(RulesFileOnDisk, ShortAndBlankLinesNeverBorrowFromTheLineBefore)
{
    // The first line fills all five fields, so leftovers would show up as a|b|3|4|5. Empty lines
    // and lines of blanks produce no record, which leaves two records from five lines.
    write("r.txt", "1|2|3|4|5\r\n\r\n   \r\na|b\r\n\r\n");
    const RulesReadResult read = readRulesFile(path("r.txt"));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1], (RuleRecord{"a", "b", "", "", ""}));
}

TEST_F(RulesFileOnDisk, MissingFileGivesTheReasonAndNoRows)
{
    const RulesReadResult read = readRulesFile(path("missing.txt"));
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_TRUE(read.records.empty());
}

TEST_F(RulesFileOnDisk, Utf16FilesAreReadByTheirByteOrderMark)
{
    const QString text = QStringLiteral("a.b||true|true|caf\u00E9\r\nc|1|0|\u4E2D\r\n");
    for (const auto order : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        // An encoder with a named byte order writes no mark by default, so the mark is put in
        // front by hand.
        QStringEncoder encoder(order);
        write("u.txt", (order == QStringEncoder::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF"))
                           + QByteArray(encoder(text)));
        const RulesReadResult read = readRulesFile(path("u.txt"));
        ASSERT_TRUE(read.ok) << qPrintable(read.error);
        ASSERT_EQ(read.records.size(), 2u);
        // Comparing the first name exactly also proves that the mark is not taken as part of it.
        EXPECT_EQ(read.records[0], (RuleRecord{"a.b", "", "true", "true", QStringLiteral("caf\u00E9")}));
        EXPECT_EQ(read.records[1], (RuleRecord{"c", "1", "0", QStringLiteral("\u4E2D"), ""}));
    }
    // Cut after an odd byte: refused with the reason, rather than read with a
    // character made up.
    write("cut.txt", QByteArray("\xFF\xFE" "a\0|\0b", 7));
    // The seven bytes are the mark, two whole characters and half of a third. The literal is split
    // after \xFE because a following "a" would be read as another hex digit, and the length is
    // given because the text contains zero bytes.
    const RulesReadResult cut = readRulesFile(path("cut.txt"));
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.error.contains("UTF-16")) << qPrintable(cut.error);
}

TEST_F(RulesFileOnDisk, EmptyFileGivesNoRows)
{
    // An empty file is a success with no rows, unlike a missing one, which reports an error.
    write("e.txt", QByteArray());
    const RulesReadResult read = readRulesFile(path("e.txt"));
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(read.records.empty());
}

TEST(RulesFile, SavingNormalisesWhatWasTypedOrHandWritten)
{
    // Hand-written view line: text in field 1, upper-case state, blanks round the default.
    const auto cells = viewCells(ruleRecord(QStringLiteral(" a.b |x|TRUE|  false  | Text ")));
    EXPECT_EQ(viewLine(cells[0], cells[2], cells[3], cells[4]), QStringLiteral("a.b||true|false|Text"));
    // A bar or a line break typed into a field would split the line.
    EXPECT_EQ(viewLine("a|b", "FALSE", "x\r\ny", "one|two\nthree"), QStringLiteral("a b||false|x  y|one two three"));
    // Only the value is lower-cased; the default keeps its capital D. Replaced characters become
    // blanks before the ends are trimmed, so one at the end of a field leaves nothing behind.
    EXPECT_EQ(editorLine(" n ", " ABC ", " D ", " c|d "), QStringLiteral("n|abc|D|c d"));
    // No control character reaches a rules file.
    EXPECT_EQ(editorLine("a\x7f.b\x01", "\"x\ty\"", "\x1b", "c\x7f"), QStringLiteral("a .b|\"x y\"||c"));
    // A quoted string keeps its capitals; anything else is lower-cased.
    EXPECT_EQ(editorLine("n", " \"Hello World\" ", "\"\"", ""), QStringLiteral("n|\"Hello World\"|\"\"|"));
    // Single quotes protect capitals just as double quotes do.
    EXPECT_EQ(editorLine("n", "'Mixed'", "", ""), QStringLiteral("n|'Mixed'||"));
    EXPECT_EQ(editorLine("n", "TRUE", "", ""), QStringLiteral("n|true||"));
}

TEST_F(RulesFileOnDisk, MoreThanTenThousandRowsAreSavedAndReadBack)
{
    Table view;
    Table edit;
    for (int i = 0; i < 10001; ++i) {
        const QString name = QStringLiteral("rule.%1").arg(i);
        view.push_back({name, "1", "TRUE", "true", " d"});
        edit.push_back({name, QString::number(i), "0", "c"});
    }
    ASSERT_TRUE(saveRulesFiles(path("v.txt"), rowsOf(view), path("e.txt"), rowsOf(edit)));
    const RulesReadResult v = readRulesFile(path("v.txt"));
    const RulesReadResult e = readRulesFile(path("e.txt"));
    // The sizes must be asserted before back() is used, since back() on an empty vector is
    // undefined.
    ASSERT_EQ(v.records.size(), 10001u);
    ASSERT_EQ(e.records.size(), 10001u);
    EXPECT_EQ(v.records.back()[0], QStringLiteral("rule.10000"));
    EXPECT_EQ(e.records.back()[1], QStringLiteral("10000"));
}

TEST_F(RulesFileOnDisk, FailedViewFileKeepsTheEditorFileUntouched)
{
    write("e.txt", "old|1|2|3");
    const Table view{{"a", "1", "TRUE", "true", " d"}};
    const Table edit{{"new", "1", "2", "3"}};
    // The view file is written first, and its missing folder is not created. That failure ends the
    // save before the editor file is touched, and the result names the path that failed.
    const RulesSaveResult saved =
        saveRulesFiles(path("no-such-folder/v.txt"), rowsOf(view), path("e.txt"), rowsOf(edit));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.path, path("no-such-folder/v.txt"));
    EXPECT_FALSE(saved.reason.isEmpty());
    EXPECT_EQ(bytesOf(path("e.txt")), QByteArray("old|1|2|3"));
}

TEST_F(RulesFileOnDisk, FailedEditorFileKeepsItsOldContent)
{
    write("v.txt", "old||true|true|d\r\n");
    // A folder in the editor file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("e.txt")));
    const Table view{{"a", "1", "TRUE", "true", " d"}};
    const Table edit{{"new", "1", "2", "3"}};
    const RulesSaveResult saved = saveRulesFiles(path("v.txt"), rowsOf(view), path("e.txt"), rowsOf(edit));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.path, path("e.txt"));
    // The view file was already replaced when the editor file failed, and it is not rolled back:
    // the two files are not saved as one unit.
    EXPECT_EQ(bytesOf(path("v.txt")), QByteArray("a||true|true|d\r\n"));
    EXPECT_TRUE(platform::DirExists(path("e.txt")));
}

} // namespace
} // namespace vantrel::rules
