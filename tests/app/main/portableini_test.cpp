#include "app/main/portableini.h"

#include "fakefirefox.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::FakeTree;

namespace {

// The text in UTF-16 with its byte-order mark, as Windows tools write it.
QByteArray utf16(const QString& text, bool littleEndian = true)
{
    QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + QByteArray(encoder(text));
}

const QString Completed = QStringLiteral("RunLocally=False\r\nAllowMultipleInstances=True");

} // namespace

TEST(PortableIni, CompletesExistingFilesByteForByte)
{
    struct Case { const char* name; QByteArray input; QByteArray output; };
    const Case cases[] = {
        {"section alone", "[FirefoxPortable]\r\n",
         "[FirefoxPortable]\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        {"existing value kept", "[FirefoxPortable]\r\nAllowMultipleInstances=false\r\nRunLocally=true\r\n",
         "[FirefoxPortable]\r\nAllowMultipleInstances=false\r\nRunLocally=true\r\n"},
        {"commented key counts", "[FirefoxPortable]\r\n;RunLocally=true\r\n",
         "[FirefoxPortable]\r\n;RunLocally=true\r\nAllowMultipleInstances=True"},
        {"blank lines dropped, spaces kept", "[FirefoxPortable]\r\n\r\n   \r\n  Key=1  \nOther=2",
         "[FirefoxPortable]\r\n  Key=1  \r\nOther=2\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        {"a tab is not a blank", "[FirefoxPortable]\r\n\t\r\nRunLocally=x\r\nAllowMultipleInstances=y\r\n",
         "[FirefoxPortable]\r\n\t\r\nRunLocally=x\r\nAllowMultipleInstances=y\r\n"},
        {"section line added first", "RunLocally=false\r\n",
         "[FirefoxPortable]\r\nRunLocally=false\r\nAllowMultipleInstances=True"},
        {"other letter case is not the key", "[FirefoxPortable]\r\nallowmultipleinstances=true\r\nRunLocally=x\r\n",
         "[FirefoxPortable]\r\nallowmultipleinstances=true\r\nRunLocally=x\r\nAllowMultipleInstances=True"},
        {"only the local-run key missing", "[FirefoxPortable]\rAllowMultipleInstances=true",
         "[FirefoxPortable]\r\nAllowMultipleInstances=true\r\nRunLocally=False\r\n"},
        {"keys go into their own section",
         "[FirefoxPortable]\r\nFirefoxDirectory=App\\firefox\r\n[Environment]\r\nX=1\r\n",
         "[FirefoxPortable]\r\nFirefoxDirectory=App\\firefox\r\nRunLocally=False\r\nAllowMultipleInstances=True\r\n"
         "[Environment]\r\nX=1\r\n"},
        {"new section ahead of another one", "[Environment]\r\nX=1\r\n",
         "[FirefoxPortable]\r\nRunLocally=False\r\nAllowMultipleInstances=True\r\n[Environment]\r\nX=1\r\n"},
        {"empty file", "", "[FirefoxPortable]\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        {"Windows-1252 bytes untouched", "[FirefoxPortable]\r\nName=caf\xe9 \x80\x81\r\n",
         "[FirefoxPortable]\r\nName=caf\xe9 \x80\x81\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        {"UTF-8 bytes untouched", "[FirefoxPortable]\r\nName=caf\xc3\xa9\r\n",
         "[FirefoxPortable]\r\nName=caf\xc3\xa9\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        // The launcher does not read the mark; before it the section line went unseen.
        {"byte-order mark dropped", "\xEF\xBB\xBF[FirefoxPortable]\r\n",
         "[FirefoxPortable]\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
        // UTF-16 stays UTF-16, its mark and its byte order kept.
        {"UTF-16LE", utf16("[FirefoxPortable]\r\nA=1\r\n"), utf16("[FirefoxPortable]\r\nA=1\r\n" + Completed)},
        {"UTF-16BE", utf16("[FirefoxPortable]\r\nName=caf\u00E9\r\n", false),
         utf16("[FirefoxPortable]\r\nName=caf\u00E9\r\n" + Completed, false)},
        {"UTF-16LE without the section line", utf16("A=1\r\n"), utf16("[FirefoxPortable]\r\nA=1\r\n" + Completed)},
    };
    for (const Case& c : cases) {
        FakeTree tree;
        tree.write("FirefoxPortable.ini", c.input);
        ASSERT_TRUE(AllowMultiFirefox(tree.root(), false)) << c.name;
        EXPECT_EQ(tree.read("FirefoxPortable.ini"), c.output) << c.name;
    }
}

TEST(PortableIni, CreatesOrCompletesTheFileOnDisk)
{
    struct Case { const char* name; const char* existing; bool allowMultiple; const char* expected; };
    const Case cases[] = {
        {"no file, option ticked", nullptr, true,
         "[FirefoxPortable]\r\nRunLocally=false\r\nAllowMultipleInstances=true\r\n"},
        {"no file, option clear", nullptr, false, nullptr},
        {"existing file completed with the option clear", "[FirefoxPortable]\r\n", false,
         "[FirefoxPortable]\r\nRunLocally=False\r\nAllowMultipleInstances=True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTree tree;
        if (c.existing)
            tree.write("FirefoxPortable.ini", c.existing);
        ASSERT_TRUE(AllowMultiFirefox(tree.root(), c.allowMultiple));
        if (c.expected) {
            EXPECT_EQ(tree.read("FirefoxPortable.ini"), QByteArray(c.expected));
            EXPECT_EQ(tree.read("FirefoxPortable.ini").size(), c.existing ? 64 : 66);
        } else {
            EXPECT_FALSE(tree.isFile("FirefoxPortable.ini"));
        }
    }
}

TEST(PortableIni, ADamagedUtf16FileIsReportedAndKept)
{
    // UTF-16 cut after an odd byte: written back, the byte would be lost.
    const QByteArray damaged = utf16("[FirefoxPortable]\r\nA=1") + QByteArray("\x32", 1);
    FakeTree tree;
    tree.write("FirefoxPortable.ini", damaged);
    const vantrel::platform::FileResult result = AllowMultiFirefox(tree.root(), true);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("UTF-16")) << qPrintable(result.error);
    EXPECT_EQ(tree.read("FirefoxPortable.ini"), damaged);
}
