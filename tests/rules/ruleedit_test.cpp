#include "rules/ruleedit.h"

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

TEST(RuleEdit, AddedViewRowTicksOnlyForExactlyTrue)
{
    EXPECT_EQ(addedViewCells(" a ", "TRUE", "FALSE", "c"), (std::array<QString, 5>{" a ", "1", "TRUE", "FALSE", "c"}));
    // The state box is taken as it reads: any other text gives an unticked row
    // that keeps it.
    EXPECT_EQ(addedViewCells("a", "true", "", "")[1], QStringLiteral("0"));
    EXPECT_EQ(addedViewCells("a", "Vero", "", "")[1], QStringLiteral("0"));
    EXPECT_EQ(addedViewCells("a", "FALSE", "", "")[1], QStringLiteral("0"));
    EXPECT_EQ(addedViewCells("a", "", "", "")[1], QStringLiteral("0"));
}

TEST(RuleEdit, NamesAndValuesAreRefusedWhereUserJsCannotCarryThem)
{
    struct Case {
        int grid;
        int col;
        const char* text;
        Refusal refusal;
    };
    const Case cases[] = {
        {0, 0, "a.b", Refusal::None},           {0, 0, "a.b\x7f", Refusal::Name},
        {1, 0, "\x7f", Refusal::Name},          {1, 0, "a\tb", Refusal::Name},
        {1, 1, "\"a\"b\"", Refusal::None},      {1, 1, "-12", Refusal::None},
        {1, 1, "TRUE", Refusal::None},          {1, 1, "https://example.com", Refusal::Value},
        {1, 1, "", Refusal::None},              {1, 1, "\"a\x7f\"", Refusal::Value},
        {1, 1, " ", Refusal::None},             {1, 1, "\t", Refusal::Value},
        // The check box, the defaults and the descriptions take any text.
        {0, 1, "True", Refusal::None},          {0, 4, "x\x7f", Refusal::None},
        {1, 2, "https://example.com", Refusal::None}, {1, 3, "\x01", Refusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusedText(c.grid, c.col, QString::fromUtf8(c.text)), c.refusal) << c.grid << c.col << c.text;
}

} // namespace
} // namespace vantrel::rules
