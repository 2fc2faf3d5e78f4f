/*
 * Pins down how texts become numbers and booleans, and how values become text again. Val takes
 * whatever number it finds at the start and falls back to 0, while CDbl and CBool raise a
 * RuntimeError for text they cannot read in full.
 */
#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(Conversions, ValReadsTheLeadingNumber)
{
    // Blanks are skipped even between digits, so "  1 2 3" is 123. Reading stops at the first
    // character that doesn't fit: "-4.5e2x" is -4.5 * 100, and an exponent without digits is
    // dropped. &HFFFF is read as a signed 16-bit value, 65535 - 65536 = -1.
    struct Case { const char* in; double out; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  1 2 3", 123}, {"-4.5e2x", -450}, {"&H1F", 31},
        {"&HFFFF", -1}, {"&O17", 15}, {"&Hzz", 0}, {"3.", 3}, {".5", 0.5}, {"1e", 1}, {"&X12", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Conversions, CDblIsStrict)
{
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" 42 ")), 42);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("-0.25")), -0.25);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("&H10")), 16);
    for (const char* bad : {"", "12abc", "1 2", "True", "--1", "&H"}) {
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(bad))) << bad;
        // Caught by hand because EXPECT_THROW would check the type but not the error number.
        try {
            CDbl(QString::fromLatin1(bad));
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), rterr::TypeMismatch) << bad;
        }
    }
}

TEST(Conversions, CBoolAcceptsWordsAndNumbers)
{
    EXPECT_TRUE(CBool(QStringLiteral("True")));
    EXPECT_TRUE(CBool(QStringLiteral("true")));
    EXPECT_FALSE(CBool(QStringLiteral("FALSE")));
    // Any number other than 0 counts as true, not just -1.
    EXPECT_TRUE(CBool(QStringLiteral("-1")));
    EXPECT_TRUE(CBool(QStringLiteral("2")));
    EXPECT_FALSE(CBool(QStringLiteral("0")));
    EXPECT_THROW(CBool(QStringLiteral("yes")), RuntimeError);
    EXPECT_THROW(CBool(QString()), RuntimeError);
}

TEST(Conversions, CStrWritesNumbersAsTheRuntimeDoes)
{
    EXPECT_EQ(CStr(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(CStr(1e20), QStringLiteral("1E+20"));
    // The exponent is written with a sign and at least two digits.
    EXPECT_EQ(CStr(1.5e-5), QStringLiteral("1.5E-05"));
    EXPECT_EQ(CStr(-3.0), QStringLiteral("-3"));
    EXPECT_EQ(CStr(0.0), QStringLiteral("0"));
    EXPECT_EQ(CStr(true), QStringLiteral("True"));
    EXPECT_EQ(CStr(false), QStringLiteral("False"));
}

TEST(Conversions, TrimTakesBlanksOnly)
{
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    // QString treats null and empty as equal, so this accepts either form.
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(Trim(QString()), QString());
}
