/*
 * Feeds rVal number texts in many spellings and compares the doubles. A text that cannot be read
 * gives 0, so a caller cannot tell it from a real zero. The default locale takes part in the
 * reading, so each test sets it first.
 */
#include "controls/grid/rval.h"

#include <QLocale>
#include <gtest/gtest.h>

using vantrel::controls::grid::rVal;

namespace {

// Sets the default locale for one scope. The member is initialised before the constructor's body
// runs, so it holds the old default, which the destructor puts back on any way out.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

struct RValCase {
    const char* text;
    double expected;
};

} // namespace

TEST(RVal, ReadsTheLenientForms)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Group sizes are not checked: 1,5.25 gives 15.25. A doubled or leading comma, or one behind
    // the decimal point, makes the whole text 0. The literal with the 7 is split because a hex
    // escape would swallow the digit.
    const RValCase cases[] = {
        {" $1,234.50 ", 1234.5}, {"10 kg", 10},   {"12/05", 1205}, {"&hff", 255}, {"&HFF", 255},
        {"&O17", 15},           {"true", -1},    {"TRUE", -1},    {"false", 0},  {"abc", 0},
        {"", 0},                {"E", 0},        {"1E3", 1000},   {"-5", -5},    {"12.5", 12.5},
        {"\xc2\xa3" "7", 7},    {"  42  ", 42},  {"3abc", 3},     {"-", 0},      {"1.2.3", 0},
        {"1,2,3", 123},         {"12,34,567", 1234567},           {"-1,2", -12}, {"1,,2", 0},   {",5", 0},
        {"1,5.25", 15.25},      {"1.5,3", 0},
    };
    for (const RValCase& c : cases)
        EXPECT_DOUBLE_EQ(rVal(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(RVal, ReadsTheUsersDecimalCommaAndFallsBackToPoints)
{
    const LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
    // 1.2.3 takes the points as grouping, yet 12.5 keeps its decimal point and does not become
    // 125.
    const RValCase cases[] = {
        {"1.234,50", 1234.5}, {"12,5", 12.5}, {"12.5", 12.5}, {"vero", -1}, {"true", -1}, {"7", 7},
        {"1.2.3", 123},       {"1,2,3", 0},
    };
    for (const RValCase& c : cases)
        EXPECT_DOUBLE_EQ(rVal(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// A number text longer than any fixed buffer reads as its value, in the plain
// form and with grouping.
TEST(RVal, ReadsLongNumberTexts)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString digits = QStringLiteral("1") + QString(69, QLatin1Char('0'));
    EXPECT_DOUBLE_EQ(rVal(digits), 1e69);
    EXPECT_DOUBLE_EQ(rVal(QStringLiteral("0.") + QString(80, QLatin1Char('0')) + QStringLiteral("5")), 5e-81);
    QString grouped = QStringLiteral("1");
    // Thirty groups of three zeros behind the 1 make 1e90.
    for (int i = 0; i < 30; ++i) grouped += QStringLiteral(",000");
    EXPECT_DOUBLE_EQ(rVal(grouped), 1e90);
    // At 1e69 a half is far below what a double can hold, so it vanishes.
    EXPECT_DOUBLE_EQ(rVal(QStringLiteral("-") + digits + QStringLiteral(".5")), -1e69);
}
