#include "rules/userjs.h"

#include "platform/files.h"
#include "rulerowsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::rules {
namespace {

using test::rowsOf;
using test::Table;

TEST(UserJs, PreferenceLineBytes)
{
    EXPECT_EQ(userPrefLine("a.b", "true"), QStringLiteral("user_pref (\"a.b\",true);\r\n"));
    EXPECT_EQ(userPrefLine("  a.b ", "0"), QStringLiteral("user_pref (\"a.b\",0);\r\n"));
    EXPECT_EQ(userPrefLine("x\\y\"z", "\"v\""), QStringLiteral("user_pref (\"x\\\\y\\\"z\",\"v\");\r\n"));
}

TEST(UserJs, ViewRowsComeFirstThenEditorRows)
{
    const Table view{
        {"v.on", "1", "TRUE", "true", " d"},
        {"v.vero", "1", "vero", "true", " d"},
        {" v.off ", "0", "FALSE", "true", " d"},
        {"v.other", "0", "maybe", "true", " d"},
        {"   ", "1", "TRUE", "true", " blank name"},
        {"|", "1", "TRUE", "true", " no name as stored"},
    };
    const Table editor{
        {"e.num", " 20 ", "0", "c"},
        {"e.caps", "TRUE", "", ""},
        {"e.str", "\"Hello\"", "", ""},
        {"e.blank", "  ", "", "no value"},
        {"e.bar", "|", "", "no value as stored"},
        {"", "1", "", "no name"},
    };
    const UserJsContent content = buildUserJs(rowsOf(view), rowsOf(editor));
    EXPECT_TRUE(content.leftOut.empty());
    EXPECT_EQ(content.bytes,
              QByteArray("user_pref (\"v.on\",true);\r\n"
                         "user_pref (\"v.vero\",true);\r\n"
                         "user_pref (\"v.off\",false);\r\n"
                         "user_pref (\"v.other\",false);\r\n"
                         "user_pref (\"e.num\",20);\r\n"
                         "user_pref (\"e.caps\",true);\r\n"
                         "user_pref (\"e.str\",\"Hello\");\r\n"));
}

TEST(UserJs, NonAsciiValuesAreUtf8)
{
    const Table none;
    const Table editor{{"e.s", "\"caf\u00E9\"", "", ""}};
    EXPECT_EQ(buildUserJs(rowsOf(none), rowsOf(editor)).bytes, QByteArray("user_pref (\"e.s\",\"caf\xC3\xA9\");\r\n"));
    EXPECT_TRUE(buildUserJs(rowsOf(none), rowsOf(none)).bytes.isEmpty());
}

// Firefox stops reading user.js at the first line it cannot parse, so a value
// goes in only in a form it reads; a row with any other value is left out and
// the rows after it are still written.
TEST(UserJs, ValuesGoInOnlyInAFormFirefoxReads)
{
    struct Case {
        const char* typed;
        const char* written;   // nullptr: the row is left out
    };
    const Case cases[] = {
        {"true", "true"},
        {" FALSE ", "false"},
        {"0", "0"},
        {"-7", "-7"},
        {"+5", "+5"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"2147483648", nullptr},
        {"-2147483649", nullptr},
        {"99999999999999999999999", nullptr},
        {"\"Hello\"", "\"Hello\""},
        {"\"\"", "\"\""},
        {"\"a\"b\"", "\"a\\\"b\""},
        {"\"C:\\dir\\\"", "\"C:\\\\dir\\\\\""},
        {"'it's'", "\"it's\""},
        {"''", "\"\""},
        {"https://example.com", nullptr},
        {"yes", nullptr},
        {"1.5", nullptr},
        {"- 5", nullptr},
        {"+", nullptr},
        {"\"open", nullptr},
        {"'mixed\"", nullptr},
        {"\"", nullptr},
        {"\"tab\there\"", nullptr},
        {"\"del\x7f\"", nullptr},
        {"5\x01", nullptr},
    };
    const Table none;
    for (const Case& c : cases) {
        const Table editor{{"e.value", QString::fromUtf8(c.typed), "", ""}, {"e.after", "1", "", ""}};
        const UserJsContent content = buildUserJs(rowsOf(none), rowsOf(editor));
        const QByteArray after = "user_pref (\"e.after\",1);\r\n";
        if (c.written) {
            EXPECT_EQ(content.bytes, "user_pref (\"e.value\"," + QByteArray(c.written) + ");\r\n" + after) << c.typed;
            EXPECT_TRUE(content.leftOut.empty()) << c.typed;
        } else {
            EXPECT_EQ(content.bytes, after) << c.typed;
            ASSERT_EQ(content.leftOut.size(), 1u) << c.typed;
            EXPECT_EQ(content.leftOut[0].name, QStringLiteral("e.value")) << c.typed;
        }
    }
}

TEST(UserJs, NamesWithAControlCharacterAreLeftOut)
{
    const Table view{{"v.del\x7f", "1", "TRUE", "true", " d"}, {"v.ok", "0", "FALSE", "true", " d"}};
    const Table editor{{"e.\x01name", "1", "", ""}, {"\x7f", "3", "", ""}, {"e.ok", "2", "", ""}};
    const UserJsContent content = buildUserJs(rowsOf(view), rowsOf(editor));
    EXPECT_EQ(content.bytes, QByteArray("user_pref (\"v.ok\",false);\r\n"
                                        "user_pref (\"e.ok\",2);\r\n"));
    ASSERT_EQ(content.leftOut.size(), 3u);
    // Named as the rules file keeps them, the control character a blank.
    EXPECT_EQ(content.leftOut[0].name, QStringLiteral("v.del"));
    EXPECT_EQ(content.leftOut[0].value, QStringLiteral("true"));
    EXPECT_EQ(content.leftOut[1].name, QStringLiteral("e. name"));
    EXPECT_EQ(content.leftOut[1].value, QStringLiteral("1"));
    EXPECT_EQ(content.leftOut[2].value, QStringLiteral("3"));
}

// A row kept as its rules file holds it never reaches user.js, however its
// cells read, and is listed with why.
TEST(UserJs, RowsKeptAsReadAreLeftOutWithTheirReason)
{
    const Table view{{"v.tab\t", "1", "TRUE", "true", " d"}, {"v.ok", "1", "TRUE", "true", " d"}};
    const Table editor{{"e.five", "1", "2", "3"}, {"e.ok", "2", "", ""}, {"e.tab", "\"a\tb\"", "", ""}};
    const UserJsContent content =
        buildUserJs(rowsOf(view, {QStringLiteral("v.tab\t||true|true|d")}),
                    rowsOf(editor, {QStringLiteral("e.five|1|2|3|4"), QString(), QStringLiteral("e.tab|\"a\tb\"||")}));
    EXPECT_EQ(content.bytes, QByteArray("user_pref (\"v.ok\",true);\r\n"
                                        "user_pref (\"e.ok\",2);\r\n"));
    ASSERT_EQ(content.leftOut.size(), 3u);
    EXPECT_EQ(content.leftOut[0].name, QStringLiteral("v.tab"));
    EXPECT_EQ(content.leftOut[0].reason, LeftOutReason::Unreadable);
    EXPECT_EQ(content.leftOut[1].name, QStringLiteral("e.five"));
    EXPECT_EQ(content.leftOut[1].value, QStringLiteral("1"));
    EXPECT_EQ(content.leftOut[1].reason, LeftOutReason::FieldBar);
    EXPECT_EQ(content.leftOut[2].name, QStringLiteral("e.tab"));
    EXPECT_EQ(content.leftOut[2].reason, LeftOutReason::Unreadable);
}

class ProfileLoop : public ::testing::Test {
protected:
    QString folder(const char* name)
    {
        QDir(m_dir.path()).mkpath(QLatin1String(name));
        return m_dir.filePath(QLatin1String(name)) + QLatin1Char('/');
    }
    QTemporaryDir m_dir;
};

TEST_F(ProfileLoop, RepeatsOnlyCountWhenNotNextToEachOther)
{
    const QString a = folder("a");
    const QString b = folder("b");
    struct Case {
        std::vector<QString> dirs;
        int count;
        int written;
    };
    const Case cases[] = {
        {{a, a}, 2, 1},
        {{a, b, a}, 3, 3},
        {{a, b}, 1, 1},
        {{QStringLiteral("  "), a}, 2, 1},
        {{a}, 5, 1},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        const UserJsReport report = writeUserJsToProfiles(c.dirs, c.count, "x");
        EXPECT_EQ(report.written, c.written) << c.dirs.size() << " dirs, count " << c.count;
        EXPECT_TRUE(report.failures.empty());
    }
}

TEST_F(ProfileLoop, ReplacesTheOldFileWhole)
{
    const QString a = folder("a");
    ASSERT_TRUE(platform::writeFileAtomic(a + "user.js", "a much longer old user.js content"));
    writeUserJsToProfiles({a}, 1, "new");
    QFile file(a + "user.js");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
}

// A user.js that links to a file outside the profile, one that other profiles
// may share, or to a file not there yet: the link is replaced by a file of the
// profile's own and nothing outside the profile is written.
TEST_F(ProfileLoop, AUserJsLinkIsReplacedAndItsTargetLeftAlone)
{
    const QString shared = folder("shared");
    ASSERT_TRUE(platform::writeFileAtomic(shared + "common.js", "shared content"));
    struct Case {
        const char* profile;
        const char* target;
    };
    for (const Case& c : {Case{"a", "common.js"}, Case{"b", "not-there.js"}}) {
        const QString profile = folder(c.profile);
        ASSERT_TRUE(QFile::link(shared + c.target, profile + "user.js"));
        const UserJsReport report = writeUserJsToProfiles({profile}, 1, "new");
        EXPECT_EQ(report.written, 1) << c.target;
        EXPECT_TRUE(report.failures.empty()) << c.target;
        const QFileInfo userJs(profile + "user.js");
        EXPECT_FALSE(userJs.isSymLink()) << c.target;
        QFile file(profile + "user.js");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("new")) << c.target;
    }
    QFile common(shared + "common.js");
    ASSERT_TRUE(common.open(QIODevice::ReadOnly));
    EXPECT_EQ(common.readAll(), QByteArray("shared content"));
    EXPECT_FALSE(QFileInfo::exists(shared + "not-there.js"));
}

TEST_F(ProfileLoop, AFailingProfileIsReportedAndTheOthersWritten)
{
    const QString a = folder("a");
    const QString gone = m_dir.filePath(QStringLiteral("gone")) + QLatin1Char('/');
    const QString b = folder("b");
    const UserJsReport report = writeUserJsToProfiles({a, gone, b}, 3, "x");
    EXPECT_EQ(report.written, 2);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].path, gone + "user.js");
    EXPECT_FALSE(report.failures[0].reason.isEmpty());
    EXPECT_TRUE(platform::FileExists(b + "user.js"));
}

} // namespace
} // namespace vantrel::rules
