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

TEST(RuleEdit, AddedViewRowTicksForATrueState)
{
    EXPECT_EQ(addedViewCells(" a ", "TRUE", "FALSE", "c"), (std::array<QString, 5>{" a ", "1", "TRUE", "FALSE", "c"}));
    // The same states that load ticked from a rules file tick an added row.
    EXPECT_EQ(addedViewCells("a", "true", "", "")[1], QStringLiteral("1"));
    EXPECT_EQ(addedViewCells("a", "Vero", "", "")[1], QStringLiteral("1"));
    EXPECT_EQ(addedViewCells("a", "FALSE", "", "")[1], QStringLiteral("0"));
    EXPECT_EQ(addedViewCells("a", "", "", "")[1], QStringLiteral("0"));
}

} // namespace
} // namespace vantrel::rules
