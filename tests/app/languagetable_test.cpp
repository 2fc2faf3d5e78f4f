/*
 * Tests how interface texts get from language files into the table that MyMod().T reads by number.
 * A file is decoded, lines starting with # are skipped, and each other line among the first 101
 * fills the next entry with its second field. The language name chooses both the text file and the
 * rules folder, and English steps in when the file is absent. The table is global and a load only
 * overwrites the entries it reaches, so the fixture resets it before each test.
 */
#include "app/languagetable.h"
#include "app/mymod.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel::app;

namespace {
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The paths are set to the temporary folder first, so everything derived from them stays
        // inside it.
        resetMyMod(AppPaths(dir.path()));
        QDir().mkpath(dir.filePath("data/language"));
    }
    QString lng(const QString& name) const { return dir.filePath("data/language/" + name); }
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(lng(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Builds count numbered lines; entries(2, "e") gives 0|e0 and 1|e1, each with a CRLF.
    static QByteArray entries(int count, const char* prefix)
    {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += QByteArray::number(i) + "|" + prefix + QByteArray::number(i) + "\r\n";
        return out;
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(LanguageTest, EntryIsTheTrimmedSecondField)
{
    struct Case { const char* line; const char* entry; };
    // Only the text between the first and second bar counts, and a line without a bar gives an
    // empty entry. Spaces are trimmed but a tab is kept, as the last case shows.
    const Case cases[] = {{"1|  Hello  ", "Hello"}, {"no bar", ""}, {"a|b|c", "b"}, {"  x | y |z", "y"},
                          {"|", ""}, {"", ""}, {"7|tab\t", "tab\t"}};
    for (const Case& c : cases)
        EXPECT_EQ(languageEntry(QString::fromUtf8(c.line)), QString::fromUtf8(c.entry)) << c.line;
}

TEST_F(LanguageTest, CommentsAndTheFirst101Lines)
{
    QByteArray file = "# one\r\n# two\r\n#3\r\n#4\r\n#5\r\n";
    file += entries(200, "e");
    // The # is not the first character here, so the line is an entry. It takes place 3 and moves
    // e3 to place 4, because entries are numbered by position and not by the number written in the
    // line.
    file.insert(file.indexOf("3|e3"), " #not a comment|kept\r\n");
    put("English.lng", file);
    ASSERT_TRUE(LoadLanguageFile(lng("English.lng")));
    EXPECT_EQ(MyMod().T(0), QStringLiteral("e0"));
    EXPECT_EQ(MyMod().T(3), QStringLiteral("kept"));
    EXPECT_EQ(MyMod().T(4), QStringLiteral("e3"));
    // 101 lines: 5 comments and 96 entries.
    EXPECT_EQ(MyMod().T(95), QStringLiteral("e94"));
    // The entries run from 0 to 95. The inserted line shifts the rest by one, so the last one read
    // is e94 and nothing reaches 96.
    EXPECT_EQ(MyMod().T(96), QString());
}

TEST_F(LanguageTest, StaleEntriesStayAndShortFilesStop)
{
    put("English.lng", entries(90, "old"));
    put("italiano.lng", entries(80, "new"));
    ASSERT_TRUE(LoadLanguageFile(lng("English.lng")));
    // The second file fills entries 0 to 79, so 80 to 89 keep the text of the first.
    ASSERT_TRUE(LoadLanguageFile(lng("italiano.lng")));
    EXPECT_EQ(MyMod().T(79), QStringLiteral("new79"));
    EXPECT_EQ(MyMod().T(85), QStringLiteral("old85"));
    put("tiny.lng", "0|only\r\n");
    ASSERT_TRUE(LoadLanguageFile(lng("tiny.lng")));
    EXPECT_EQ(MyMod().T(0), QStringLiteral("only"));
    EXPECT_EQ(MyMod().T(1), QStringLiteral("new1"));
}

TEST_F(LanguageTest, RepairsApplyToCodePageTextOnly)
{
    struct Case { const char16_t* in; const char16_t* out; };
    // The pair C3 A8 would be è in UTF-8, but it has no rule of its own: the C3 turns into í and
    // the second character stays. Two results, O and u, lose their accent.
    const Case cases[] = {
        {u"\u00C3\u00A9", u"\u00E9"}, {u"\u00C3\u00A8", u"\u00ED\u00A8"}, {u"\u00C2\u00BF", u"\u00BF"},
        {u"\u00C3\u00B3", u"\u00F3"}, {u"\u00C3\u201C", u"O"}, {u"\u00C3\u00BA", u"u"}, {u"\u00C3\u00A1", u"\u00E1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepairText(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
    // UTF-8 text with è, à, ç reads as written.
    EXPECT_EQ(decodeInterfaceText("caff\xC3\xA8 \xC3\xA0 \xC3\xA7"), QStringLiteral("caff\u00E8 \u00E0 \u00E7"));
    // The same mangled text as a Windows-1252 file is repaired: "Ã©" -> é.
    EXPECT_EQ(decodeInterfaceText("caf\xC3\xA9\xFF"), QStringLiteral("caf\u00E9\u00FF"));
}

TEST_F(LanguageTest, Utf16FilesAreReadByTheirByteOrderMark)
{
    // Each file: a comment, an entry with accents (and text that the code
    // page repairs would change), and, past the read limit, a line cut short.
    const QString text = QStringLiteral("# comment\r\n0|caff\u00E8 \u00C3\u00A9 \u4E2D\r\n1|due\r\n");
    for (const auto order : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        QStringEncoder encoder(order);
        const QByteArray mark = order == QStringEncoder::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        // Set by hand, so that an entry left alone can be told from one filled by the cut line.
        MyMod().setT(2, QStringLiteral("kept"));
        // The 600000 characters take two bytes each, 1.2 million in all. One byte of U+010A is 0A,
        // which a search for line ends byte by byte would take for a line feed.
        put("italiano.lng", mark + QByteArray(encoder(text + QStringLiteral("2|") + QString(600000, u'\u010A'))));
        ASSERT_TRUE(LoadLanguageFile(lng("italiano.lng")));
        EXPECT_EQ(MyMod().T(0), QStringLiteral("caff\u00E8 \u00C3\u00A9 \u4E2D"));
        EXPECT_EQ(MyMod().T(1), QStringLiteral("due"));
        EXPECT_EQ(MyMod().T(2), QStringLiteral("kept"));
    }
}

TEST_F(LanguageTest, LanguageNamesChooseFileAndRulesFolder)
{
    struct Case { const char* name; const char* file; const char* folder; };
    // Names match in capitals only, so italiano in small letters ends up with English, as does an
    // empty name.
    const Case cases[] = {{"ITALIANO", "italiano.lng", "italiano"}, {"ITALIAN", "italiano.lng", "italiano"},
                          {"FRANCESE", "french.lng", "french"}, {"SPANISH", "espanol.lng", "espanol"},
                          {"ENGLISH", "English.lng", "english"}, {"italiano", "English.lng", "english"},
                          {"", "English.lng", "english"}};
    for (const Case& c : cases) {
        const LanguageChoice choice = chooseLanguage(QString::fromLatin1(c.name));
        EXPECT_EQ(choice.languageFile, QString::fromLatin1(c.file)) << c.name;
        EXPECT_EQ(choice.rulesFolder, QString::fromLatin1(c.folder)) << c.name;
    }
    // No file exists at these paths in this test: they are built from the name alone.
    SetLanguagePaths(QStringLiteral("ESPANOL"));
    EXPECT_EQ(MyMod().LangFile, lng("espanol.lng"));
    EXPECT_EQ(MyMod().RulesFileC2, dir.filePath("data/VTL-user/espanol/VTL-user-C2.txt"));
    EXPECT_EQ(MyMod().RulesTemplateD1, dir.filePath("data/$VTL-user/espanol/VTL-user-D1.txt"));
}

TEST_F(LanguageTest, MissingLanguageFallsBackToEnglish)
{
    put("English.lng", entries(80, "en"));
    // Only English.lng is present, so asking for French tests the fall-back.
    MyMod().LangName = QStringLiteral("FRENCH");
    ASSERT_TRUE(LoadLanguageTexts());
    EXPECT_EQ(MyMod().T(47), QStringLiteral("en47"));
    // The names of the two rule sets come from entries 47 and 48 of the texts just loaded, so they
    // follow the language.
    EXPECT_EQ(MyMod().DefaultSetName, QStringLiteral("en47"));
    EXPECT_EQ(MyMod().CustomSetName, QStringLiteral("en48"));
    EXPECT_EQ(MyMod().LangFile, lng("English.lng"));
    // The rules paths stay those of the language asked for.
    EXPECT_EQ(MyMod().RulesFileD1, dir.filePath("data/VTL-user/french/VTL-user-D1.txt"));
    // With English gone too there is nothing to fall back on, and the load fails.
    QFile::remove(lng("English.lng"));
    EXPECT_FALSE(LoadLanguageTexts());
}

TEST_F(LanguageTest, BadFilesNeverCrash)
{
    // An empty file still counts as loaded. The binary sample states its length because it starts
    // with a zero byte, and the third is 5 MiB of bars without a single line end.
    const QByteArray bad[] = {QByteArray(), QByteArray("\x00\x01|\x02\xFF", 6), QByteArray(5 << 20, '|'),
                              QByteArray("0|half a line without end")};
    for (const QByteArray& bytes : bad) {
        put("English.lng", bytes);
        EXPECT_TRUE(LoadLanguageFile(lng("English.lng")));
    }
    // This comes from the last sample: a final line needs no line break to count.
    EXPECT_EQ(MyMod().T(0), QStringLiteral("half a line without end"));
    EXPECT_FALSE(LoadLanguageFile(lng("none.lng")));
    // The path is a folder, which cannot be opened as a file.
    EXPECT_FALSE(LoadLanguageFile(dir.filePath("data/language")));
}

TEST_F(LanguageTest, ShippedLanguageFilesHoldEveryEntry)
{
    // Every entry a window or a message reads.
    std::vector<int> used;
    // Both ends are included. The spans are added in rising order, which lets used.back() serve as
    // the highest entry further down.
    const auto span = [&used](int first, int last) {
        for (int i = first; i <= last; ++i)
            used.push_back(i);
    };
    span(0, 19);
    span(24, 27);
    span(30, 33);
    span(37, 50);
    span(53, 66);
    span(68, 68);
    span(72, 87);
    // Points the paths at the source tree, so the shipped files are read and not the temporary
    // folder.
    resetMyMod(AppPaths(QStringLiteral(VANTREL_SOURCE_DIR)));
    for (const char* name : {"ENGLISH", "ITALIANO", "ESPANOL", "FRENCH"}) {
        SCOPED_TRACE(name);
        // A load leaves entries it does not reach untouched, so without this a gap in one language
        // would be hidden by the text of the one before.
        MyMod().LangText.clear();
        MyMod().LangName = QString::fromLatin1(name);
        ASSERT_TRUE(LoadLanguageTexts());
        // LoadLanguageTexts also succeeds when it falls back to English, so the file actually used
        // is checked as well.
        ASSERT_TRUE(MyMod().LangFile.endsWith(chooseLanguage(MyMod().LangName).languageFile));
        for (const int i : used) {
            EXPECT_FALSE(MyMod().T(i).isEmpty()) << "entry " << i;
            EXPECT_NE(MyMod().T(i), QStringLiteral("-")) << "entry " << i;
        }
        // Each entry line starts with its entry's number, so that a lost or a
        // doubled line shows where it happened.
        QFile file(MyMod().LangFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = vantrel::platform::splitLines(vantrel::platform::decodeText(file.readAll()));
        int entry = 0;
        // The same limit of 101 lines as in the loader, with comments counted towards it.
        for (qsizetype i = 0; i < lines.size() && i < 101; ++i) {
            if (lines[i].startsWith(QLatin1Char('#')))
                continue;
            EXPECT_TRUE(lines[i].startsWith(QString::number(entry) + QLatin1Char('|'))) << "line " << i + 1;
            ++entry;
        }
        // The highest entry used is 87, so a file needs at least 88 entries within the limit.
        EXPECT_GT(entry, used.back());
        // The administrator question tells of this user's rights on the
        // folder, not of a Windows drive.
        for (const int i : {32, 33})
            EXPECT_FALSE(MyMod().T(i).contains(QStringLiteral("Windows"))) << "entry " << i;
    }
}
