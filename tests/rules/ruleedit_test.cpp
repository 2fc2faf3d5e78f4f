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
        // The check box, the defaults and the descriptions take any other text.
        {0, 1, "True", Refusal::None},          {0, 4, "x\x7f", Refusal::None},
        {1, 2, "https://example.com", Refusal::None}, {1, 3, "\x01", Refusal::None},
        // A "|" would split the line of any rules file, in whichever column.
        {0, 0, "a|b", Refusal::Bar},            {0, 2, "|", Refusal::Bar},
        {0, 3, "x|", Refusal::Bar},             {0, 4, " one|two", Refusal::Bar},
        {1, 0, "|a\x7f", Refusal::Bar},         {1, 1, "\"https://a.org|https://b.org\"", Refusal::Bar},
        {1, 2, "a|b", Refusal::Bar},            {1, 3, "c|d", Refusal::Bar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusedText(c.grid, c.col, QString::fromUtf8(c.text)), c.refusal) << c.grid << c.col << c.text;
}

// ADD's boxes (rule, state, default, comment) go into the shown grid's
// columns and are refused as those columns refuse them, the rule first.
TEST(RuleEdit, AddRefusesWhatTheColumnsOfTheShownGridRefuse)
{
    struct Case {
        bool editorGrid;
        std::array<const char*, 4> boxes;
        Refusal refusal;
    };
    const Case cases[] = {
        {false, {"a.b", "TRUE", "FALSE", "comment"}, Refusal::None},
        {false, {"a.b", "TRUE", "FALSE", "one|two"}, Refusal::Bar},
        {false, {"a|b", "TRUE", "FALSE", ""}, Refusal::Bar},
        {false, {"a\x7f", "TRUE", "FALSE", "c|d"}, Refusal::Name},
        // A view row's state box is no value of user.js.
        {false, {"a.b", "anything", "", ""}, Refusal::None},
        {true, {"a.b", "1", "0", "c"}, Refusal::None},
        {true, {"a.b", "https://example.com", "", "c|d"}, Refusal::Value},
        {true, {"a.b", "1", "x|y", ""}, Refusal::Bar},
        {true, {"a.b", "\"a|b\"", "", ""}, Refusal::Bar},
    };
    for (const Case& c : cases) {
        std::array<QString, 4> boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = QString::fromUtf8(c.boxes[i]);
        EXPECT_EQ(refusedRule(c.editorGrid, boxes), c.refusal) << c.editorGrid << " " << c.boxes[0] << " " << c.boxes[1];
    }
}

} // namespace
} // namespace vantrel::rules
