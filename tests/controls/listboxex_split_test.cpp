#include "controls/listboxex_split.h"
#include "platform/runtimeerror.h"

#include <QFont>
#include <gtest/gtest.h>

using vantrel::controls::isDelim;
using vantrel::controls::splitToLines;
using vantrel::platform::RuntimeError;

TEST(ListBoxExSplit, IsDelimTellsLettersAndUnderscoreFromEverythingElse)
{
    struct Case { QString character; bool delim; };
    const Case cases[] = {
        {"Q", false}, {"a", false}, {"z", false}, {"Z", false}, {"_", false}, {"Quiet", false},
        {"7", true},  {" ", true},  {".", true},  {"é", true},  {"ß", true},  {"\t", true}, {"¤", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDelim(c.character), c.delim) << c.character.toStdString();
}

TEST(ListBoxExSplit, IsDelimOfNothingFails)
{
    EXPECT_THROW(isDelim(QString()), RuntimeError);
}

class SplitToLines : public ::testing::Test {
protected:
    QFont font{QStringLiteral("DejaVu Sans"), 9};
    QFontMetrics metrics{font};
    int width(const QString& text) const { return metrics.horizontalAdvance(text); }
};

TEST_F(SplitToLines, TextThatFitsIsOneLine)
{
    for (const QString& text : {QStringLiteral("hello"), QStringLiteral("hello world"), QStringLiteral("a  b c")}) {
        const QStringList lines = splitToLines(text, width(text) + 50, true, metrics);
        EXPECT_EQ(lines, QStringList{text}) << text.toStdString();
    }
}

TEST_F(SplitToLines, BreaksBeforeTheLastDelimiterAndDropsTheBlank)
{
    const QString text = QStringLiteral("alpha beta gamma delta");
    const int limit = width(QStringLiteral("alpha beta ga"));
    const QStringList lines = splitToLines(text, limit, true, metrics);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), "alpha beta");
    EXPECT_EQ(lines.join(' '), text);
    for (const QString& line : lines) {
        EXPECT_LT(width(line), limit) << line.toStdString();
        EXPECT_FALSE(line.startsWith(' '));
    }
}

// The last line is never wider than asked: when the last character itself
// reaches the width, the rest becomes a line of its own.
TEST_F(SplitToLines, EveryLineStaysNarrowerThanTheWidth)
{
    const QString text = QStringLiteral("C:/Program Files/Mozilla Firefox/distribution/policies.json written");
    for (int limit : {40, 60, 90, 120, 200}) {
        const QStringList lines = splitToLines(text, limit, true, metrics);
        QString joined;
        for (const QString& line : lines) {
            EXPECT_LT(width(line), limit) << limit << ": " << line.toStdString();
            joined += line;
        }
        EXPECT_EQ(QString(joined).remove(' '), QString(text).remove(' ')) << limit;
    }
    const QString exact = QStringLiteral("hello world");
    const QStringList lines = splitToLines(exact, width(exact), true, metrics);
    EXPECT_EQ(lines, QStringList({"hello", "world"}));
}

TEST_F(SplitToLines, TextWithoutDelimitersIsCutIntoRunsThatFit)
{
    const QString text = QStringLiteral("abcdefghijklmnop");
    const int limit = width(QStringLiteral("abcd")) + 1;
    const QStringList lines = splitToLines(text, limit, true, metrics);
    EXPECT_EQ(lines.join(QString()), text);
    EXPECT_GE(lines.size(), 4);
    for (const QString& line : lines)
        EXPECT_LT(width(line), limit) << line.toStdString();
}

TEST_F(SplitToLines, AWidthBelowOneCharacterGivesAnEmptyFirstLine)
{
    const QStringList lines = splitToLines(QStringLiteral("abc"), 1, true, metrics);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString());
    EXPECT_EQ(lines.join(QString()), "abc");
}

TEST_F(SplitToLines, FilterRemovesLineBreakPairsOnly)
{
    EXPECT_EQ(splitToLines(QStringLiteral("ab\r\ncd"), 1000, true, metrics), QStringList{"abcd"});
    EXPECT_EQ(splitToLines(QStringLiteral("ab\r\ncd"), 1000, false, metrics), QStringList{"ab\r\ncd"});
    EXPECT_EQ(splitToLines(QStringLiteral("ab\ncd"), 1000, true, metrics), QStringList{"ab\ncd"});
}

TEST_F(SplitToLines, NothingToSplitFails)
{
    EXPECT_THROW(splitToLines(QString(), 100, true, metrics), RuntimeError);
    EXPECT_THROW(splitToLines(QStringLiteral("\r\n"), 100, true, metrics), RuntimeError);
}

// With a fixed-pitch font a width of k characters plus one pixel lets lines
// of up to k characters through.
TEST(ListBoxExSplitTable, LinesBreakAtTheLastDelimiterThatFits)
{
    QFont mono(QStringLiteral("DejaVu Sans Mono"), 10);
    mono.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(mono);
    const int w = metrics.horizontalAdvance(QLatin1Char('m'));
    if (metrics.horizontalAdvance(QLatin1Char('i')) != w)
        GTEST_SKIP() << "no fixed-pitch font";
    struct Case { QString text; int chars; QStringList lines; };
    const Case cases[] = {
        {"hello world", 20, {"hello world"}},
        {"hello world", 8, {"hello", "world"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"aaaa bbbb", 5, {"aaaa", "bbbb"}},
        {"a.b", 10, {"a.b"}},
        {"abc", 2, {"ab", "c"}},          // the last character alone does not fit beside the rest
        {"one two three four", 9, {"one two", "three", "four"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitToLines(c.text, c.chars * w + 1, true, metrics), c.lines)
            << c.text.toStdString() << " / " << c.chars;
}
