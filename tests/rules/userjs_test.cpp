#include "rules/userjs.h"

#include "platform/files.h"
#include "rulerowsfixture.h"

#include <QDir>
#include <QFile>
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
    };
    const Table editor{
        {"e.num", " 20 ", "0", "c"},
        {"e.caps", "ABC", "", ""},
        {"e.str", "\"Hello\"", "", ""},
        {"e.blank", "  ", "", "no value"},
        {"", "1", "", "no name"},
    };
    EXPECT_EQ(userJsBytes(rowsOf(view), rowsOf(editor)),
              QByteArray("user_pref (\"v.on\",true);\r\n"
                         "user_pref (\"v.vero\",true);\r\n"
                         "user_pref (\"v.off\",false);\r\n"
                         "user_pref (\"v.other\",false);\r\n"
                         "user_pref (\"e.num\",20);\r\n"
                         "user_pref (\"e.caps\",abc);\r\n"
                         "user_pref (\"e.str\",\"Hello\");\r\n"));
}

TEST(UserJs, NonAsciiValuesAreUtf8)
{
    const Table none;
    const Table editor{{"e.s", "\"caf\u00E9\"", "", ""}};
    EXPECT_EQ(userJsBytes(rowsOf(none), rowsOf(editor)), QByteArray("user_pref (\"e.s\",\"caf\xC3\xA9\");\r\n"));
    EXPECT_TRUE(userJsBytes(rowsOf(none), rowsOf(none)).isEmpty());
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
