/*
 * Checks how numbers and dates are turned into text by format patterns, and how dates are read
 * back from text. Results depend on Qt's default locale, so the fixture sets US English before
 * each test, and some tests switch to Italian midway to prove that the locale is followed.
 */
#include "platform/format.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vantrel::platform;

namespace {

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale is shared by the whole process. Resetting it here lets a test change it
    // without cleaning up, even if an ASSERT ends that test early.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace

TEST_F(FormatTest, NumberTextUsesTheLocaleWithoutGrouping)
{
    EXPECT_EQ(numberText(6), QStringLiteral("6"));
    EXPECT_EQ(numberText(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(numberText(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(numberText(1e20), QStringLiteral("1E+20"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The decimal sign follows the locale, but no thousands separator is added: "1234,5", not
    // "1.234,5".
    EXPECT_EQ(numberText(1234.5), QStringLiteral("1234,5"));
}

TEST_F(FormatTest, NumberPatterns)
{
    // A "#" drops a digit that isn't needed, so 0.5 gives ".5", while "0" keeps it. "%" multiplies
    // by 100. Sections split by ";" serve positive, negative and zero values, and the negative one
    // supplies its own sign: -5 gives "(5)". A value that rounds to zero loses its minus, as
    // -0.001 does.
    struct Case { double value; const char* format; const char* expected; };
    const Case cases[] = {
        {6, "0.00", "6.00"},
        {1234567, "#,##0", "1,234,567"},
        {1234.567, "#,##0.00", "1,234.57"},
        {0.5, "#.##", ".5"},
        {0.25, "0%", "25%"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E-00", "1.2E-04"},
        {-5, "0", "-5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"zero\"", "zero"},
        {-0.001, "0.00", "0.00"},
        {7, "\"No. \"0", "No. 7"},
        {3.5, "0 kg", "4 kg"},
        {1234.5, "Standard", "1,234.50"},
        {2, "Fixed", "2.00"},
        {0.125, "Percent", "12.50%"},
        {1, "Yes/No", "Yes"},
        {0, "True/False", "False"},
        {2.5, "General Number", "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.format;
}

TEST_F(FormatTest, TextsAreFormattedAsNumbersOrDatesOrKept)
{
    EXPECT_EQ(Format(QStringLiteral("6"), QStringLiteral("0.00")), QStringLiteral("6.00"));
    // Neither a number nor a date, so the text comes back unchanged.
    EXPECT_EQ(Format(QStringLiteral("abc"), QStringLiteral("0.00")), QStringLiteral("abc"));
    EXPECT_EQ(Format(QStringLiteral("2024-03-05"), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(Format(QStringLiteral("2024-03-05"), QStringLiteral("d mmm yy")), QStringLiteral("5 Mar 24"));
    // "mm" means the month in the date pattern above but minutes after "hh", so 14:07 must not
    // come out as 14:03.
    EXPECT_EQ(Format(QStringLiteral("2024-03-05T14:07:00"), QStringLiteral("hh:mm")), QStringLiteral("14:07"));
    EXPECT_EQ(Format(QStringLiteral("2024-03-05"), QStringLiteral("Long Date")),
              QLocale().toString(QDate(2024, 3, 5), QLocale::LongFormat));
    EXPECT_EQ(Format(QStringLiteral("text"), QString()), QStringLiteral("text"));
}

TEST_F(FormatTest, ReadDateAcceptsIsoAndTheLocaleForms)
{
    EXPECT_EQ(readDate(u"2024-03-05")->date(), QDate(2024, 3, 5));
    EXPECT_EQ(readDate(u"3/5/2024")->date(), QDate(2024, 3, 5));
    EXPECT_EQ(readDate(u"  3/5/24 ")->date(), QDate(2024, 3, 5));
    EXPECT_FALSE(readDate(u"word").has_value());
    EXPECT_FALSE(readDate(u"").has_value());
    // Neither 13 nor 45 fits the month in the US order, and swapping the two parts would not help.
    EXPECT_FALSE(readDate(u"13/45/2024").has_value());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The same date as above, now with the day first.
    EXPECT_EQ(readDate(u"05/03/2024")->date(), QDate(2024, 3, 5));
}

// Two-digit years in a sliding window, as the desktop reads short dates:
// 00-29 are 20xx, 30-99 19xx; four-digit years stay as written.
TEST_F(FormatTest, ReadDateTakesTwoDigitYearsInAWindow)
{
    // The rows for 29 and 30 sit on both sides of the window's edge: 2029 and 1930. The year 1924
    // written in full must not be moved to 2024.
    const struct {
        const char16_t* text;
        QDate date;
    } cases[] = {
        {u"3/5/24", QDate(2024, 3, 5)},     {u"1/1/00", QDate(2000, 1, 1)},     {u"12/31/29", QDate(2029, 12, 31)},
        {u"1/1/30", QDate(1930, 1, 1)},     {u"7/4/99", QDate(1999, 7, 4)},     {u"2/29/24", QDate(2024, 2, 29)},
        {u"3/5/1924", QDate(1924, 3, 5)},   {u"3/5/2099", QDate(2099, 3, 5)},
    };
    for (const auto& c : cases) {
        const auto when = readDate(c.text);
        // Has to be an ASSERT, because the next check dereferences the optional.
        ASSERT_TRUE(when.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(when->date(), c.date) << QString::fromUtf16(c.text).toStdString();
    }
    // A time after the date must not keep the two-digit year from being recognised.
    EXPECT_EQ(readDate(u"3/5/24 2:07 PM")->date(), QDate(2024, 3, 5));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(readDate(u"05/03/24")->date(), QDate(2024, 3, 5));
}
