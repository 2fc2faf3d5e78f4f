/*
 * Exercises the lines behind the list box without a widget: adding, changing, removing and sorting
 * entries of text, icon and bold. A position outside the list raises RuntimeError number 5 and
 * leaves the lines as they were. The order is made only when sort is called; lines added or
 * changed later stay where they are until the next call.
 */
#include "controls/listboxex_lines.h"
#include "platform/runtimeerror.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

using vantrel::controls::ListBoxExLines;
using vantrel::platform::RuntimeError;

namespace {

QStringList texts(const ListBoxExLines& lines)
{
    QStringList out;
    for (int i = 0; i < lines.count(); ++i)
        out << lines.at(i).text;
    return out;
}

// Runs the call and returns the number of the RuntimeError it throws, or 0 when it throws nothing.
// Other exceptions pass through and fail the test.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(ListBoxExLines, InsertsBeforeAPositionAndRejectsPositionsOutsideTheList)
{
    ListBoxExLines lines;
    lines.add("a", -1, -1, false);
    lines.add("b", 0, -1, false);
    EXPECT_EQ(texts(lines), QStringList({"b", "a"}));
    // With two lines, position 2 is already outside: the place behind the last line is asked for
    // with -1, not with the count.
    EXPECT_EQ(errorOf([&] { lines.add("c", 2, -1, false); }), 5);
    EXPECT_EQ(errorOf([&] { lines.add("c", -2, -1, false); }), 5);
    EXPECT_EQ(lines.count(), 2);
}

TEST(ListBoxExLines, InvalidPositionsFailAndChangeNothing)
{
    ListBoxExLines lines;
    EXPECT_EQ(errorOf([&] { lines.remove(-1); }), 5);
    lines.add("a", -1, 3, true);
    EXPECT_EQ(errorOf([&] { lines.remove(1); }), 5);
    EXPECT_EQ(errorOf([&] { lines.setIcon(1, 2); }), 5);
    EXPECT_EQ(errorOf([&] { lines.setBold(-1, false); }), 5);
    EXPECT_EQ(errorOf([&] { lines.setText(4, "x"); }), 5);
    EXPECT_EQ(errorOf([&] { (void)lines.at(1); }), 5);
    EXPECT_EQ(lines.at(0).text, "a");
    EXPECT_EQ(lines.at(0).icon, 3);
    EXPECT_TRUE(lines.at(0).bold);
}

TEST(ListBoxExLines, RewritingOneFieldKeepsTheOthersAndThePlace)
{
    ListBoxExLines lines;
    for (const char* t : {"x", "y", "z"})
        lines.add(t, -1, 7, true);
    lines.setIcon(2, 5);
    lines.setText(0, "new");
    EXPECT_EQ(texts(lines), QStringList({"new", "y", "z"}));
    EXPECT_EQ(lines.at(2).icon, 5);
    EXPECT_EQ(lines.at(0).icon, 7);
    EXPECT_TRUE(lines.at(0).bold);
}

TEST(ListBoxExLines, TextHoldingTheSeparatorReadsBackWhole)
{
    ListBoxExLines lines;
    // Behind the separators stands what looks like icon 7 and bold True. The fields must still
    // read back as -1 and false, so a line may not be rebuilt by splitting a joined text.
    lines.add("a<%S%>7<%S%>True", -1, -1, false);
    EXPECT_EQ(lines.at(0).text, "a<%S%>7<%S%>True");
    EXPECT_EQ(lines.at(0).icon, -1);
    EXPECT_FALSE(lines.at(0).bold);
}

TEST(ListBoxExLines, SortKeyJoinsTheFields)
{
    EXPECT_EQ(ListBoxExLines::sortKey({"ListBoxEx", -1, false}), "ListBoxEx<%S%>-1<%S%>False");
    EXPECT_EQ(ListBoxExLines::sortKey({"a", 12, true}), "a<%S%>12<%S%>True");
}

TEST(ListBoxExLines, SortsCaseInsensitivelyInBothDirections)
{
    struct Case { int order; QStringList expected; };
    // Order -1 sorts upwards and 1 downwards; 0 and 2 leave the lines as they were added.
    for (const Case& c : {Case{-1, {"A", "b", "c"}}, Case{1, {"c", "b", "A"}}, Case{2, {"b", "A", "c"}},
                          Case{0, {"b", "A", "c"}}}) {
        ListBoxExLines lines;
        for (const char* t : {"b", "A", "c"})
            lines.add(t, -1, -1, false);
        lines.sort(c.order);
        EXPECT_EQ(texts(lines), c.expected) << "order " << c.order;
    }
}

TEST(ListBoxExLines, EqualLinesKeepTheirOrder)
{
    for (int order : {-1, 1}) {
        ListBoxExLines lines;
        lines.add("same", -1, 1, false);
        lines.add("b", -1, -1, false);
        lines.add("same", -1, 1, false);
        lines.setText(0, "Same");      // equal ignoring case, told apart by the text
        lines.sort(order);
        const QStringList got = texts(lines);
        // Holds for the descending order too, so that cannot be the ascending result read
        // backwards, which would put the later line first. The search minds the case, which tells
        // the two lines apart.
        EXPECT_EQ(got.indexOf("Same") < got.indexOf("same"), true) << "order " << order;
    }
}

TEST(ListBoxExLines, IconAndBoldTakePartInTheOrder)
{
    ListBoxExLines lines;
    lines.add("a", -1, 2, true);
    lines.add("a", -1, 1, false);
    // The texts are equal, so the icon decides, and 1 comes before 2.
    lines.sort(-1);
    EXPECT_EQ(lines.at(0).icon, 1);
}

TEST(ListBoxExLines, ALineAddedAfterSortingIsSortedAtTheNextSort)
{
    ListBoxExLines lines;
    lines.add("b", -1, -1, false);
    lines.add("c", -1, -1, false);
    lines.sort(-1);
    lines.add("a", -1, -1, false);
    // Adding at -1 appends even to a sorted list; it does not look for the sorted place.
    EXPECT_EQ(texts(lines), QStringList({"b", "c", "a"}));
    lines.sort(-1);
    EXPECT_EQ(texts(lines), QStringList({"a", "b", "c"}));
    // A change of text must count as well as an added line: if the next sort took the list as
    // still in order, z would stay at the top.
    lines.setText(0, "z");
    lines.sort(-1);
    EXPECT_EQ(texts(lines), QStringList({"b", "c", "z"}));
}
