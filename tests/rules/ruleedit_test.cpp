#include "rules/ruleedit.h"

#include "rules/rulesfile.h"

#include <gtest/gtest.h>

namespace vantrel::rules {
namespace {

TEST(RuleEdit, ToggleButtons)
{
    EXPECT_EQ(toggledState("FALSE"), QStringLiteral("TRUE"));
    EXPECT_EQ(toggledState("TRUE"), QStringLiteral("FALSE"));
    EXPECT_EQ(toggledState(""), QStringLiteral("FALSE"));
    EXPECT_EQ(toggledState("false"), QStringLiteral("FALSE"));
}

TEST(RuleEdit, AddIsRefusedForThePromptOrBlanks)
{
    const QString prompt = QStringLiteral("TYPE THE NEW RULE HERE");
    EXPECT_TRUE(addRefused(prompt, prompt));
    EXPECT_TRUE(addRefused("", prompt));
    EXPECT_TRUE(addRefused("   ", prompt));
    EXPECT_FALSE(addRefused(" a.b ", prompt));
    EXPECT_FALSE(addRefused("type the new rule here", prompt));
}

TEST(RuleEdit, AddedViewRowTicksOnlyForExactlyTrue)
{
    EXPECT_EQ(addedViewCells(" a ", "TRUE", "FALSE", "c"), (std::array<QString, 5>{" a ", "1", "TRUE", "FALSE", "c"}));
    EXPECT_EQ(addedViewCells("a", "true", "", "")[1], QStringLiteral("0"));
    EXPECT_EQ(addedViewCells("a", "", "", "")[1], QStringLiteral("0"));
}

TEST(RuleEdit, CheckBoxTextBecomesTheState)
{
    struct Case {
        const char* check;
        const char* defaultValue;
        const char* state;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {"1", "true", "TRUE", StateGreen},     {"0", "true", "FALSE", StateRed},
        {"Vero", " true ", "TRUE", StateGreen}, {"falso", "true", "FALSE", StateRed},
        {"TRUE", "false", "TRUE", StateRed},    {"False", "FALSE", "FALSE", StateGreen},
        {"", "", "", StateGreen},
    };
    for (const Case& c : cases) {
        const CheckSync sync = syncCheckColumn(QString::fromUtf8(c.check), QString::fromUtf8(c.defaultValue));
        EXPECT_EQ(sync.state, QString::fromUtf8(c.state)) << c.check;
        EXPECT_EQ(sync.colour, c.colour) << c.check;
        EXPECT_EQ(sync.unselect, c.colour == StateRed) << c.check;
    }
}

} // namespace
} // namespace vantrel::rules
