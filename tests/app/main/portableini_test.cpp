#include "app/main/portableini.h"

#include "fakefirefox.h"

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::FakeTree;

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
        ASSERT_TRUE(AllowMultiFirefox(tree.root() + "  ", c.allowMultiple));
        if (c.expected) {
            EXPECT_EQ(tree.read("FirefoxPortable.ini"), QByteArray(c.expected));
            EXPECT_EQ(tree.read("FirefoxPortable.ini").size(), c.existing ? 64 : 66);
        } else {
            EXPECT_FALSE(tree.isFile("FirefoxPortable.ini"));
        }
    }
}
