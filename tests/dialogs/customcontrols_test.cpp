/*
 * Checks the custom controls that are added to a ShellDialog before it is shown. CustomControls
 * decides whether an addition is accepted, and the dialog passes on adding, type queries and
 * property access by identifier. Groups, the read-only option, the open drop-down and the custom
 * modes restrict one another, so several tests add one and then expect the next to be refused.
 * Clear takes the dialog back to a state where adding can start again.
 */
#include "dialogs/customcontrols.h"
#include "dialogs/shelldialog.h"

#include <gtest/gtest.h>

using namespace vantrel::dialogs;

TEST(CustomControls, AddRefusals)
{
    struct Case { int container; int control; int type; const char* caption; QStringList items; int version; bool added; };
    // Container 0 means no group. A caption of blanks counts as empty, and 0x10000000 is the first
    // identifier above the limit. Separators and edit boxes do without a caption, but an open
    // drop-down does not.
    const Case cases[] = {
        {0, 5, ctlCheckButton, "X", {}, 10, true},
        {0, 0, ctlVisualGroup, "G", {}, 10, false},              // neither identifier positive
        {0, 0x10000000, ctlCheckButton, "X", {}, 10, false},     // above &HFFFFFFF
        {0, 5, ctlComboBox, "", {}, 10, false},                  // a combo box needs items
        {0, 5, ctlText, "   ", {}, 10, false},                   // a text needs a caption
        {0, 5, ctlMenu, "", {"a"}, 10, false},                   // a menu needs both
        {0, 5, ctlCancelLabel, "Stop", {}, 6, false},            // a cancel label needs Version 7
        {0, 5, ctlCancelLabel, "Stop", {}, 7, true},
        {0, 5, 12, "X", {}, 10, false},                          // no such type
        {99, 5, ctlCheckButton, "X", {}, 10, false},             // no such group
        {0, 5, ctlSeparator, "", {}, 10, true},
        {0, 5, ctlEditBox, "", {}, 10, true},
        {0, 5, ctlOpenDropDown, "", {}, 10, false},
    };
    for (const Case& c : cases) {
        // A fresh collection per case, since identifier 5 is used again and again and a duplicate
        // would be refused.
        CustomControls controls;
        EXPECT_EQ(controls.add(c.container, c.control, c.type, QString::fromUtf8(c.caption), c.items, c.version), c.added)
            << c.type << " " << c.caption;
    }
}

TEST(CustomControls, SameIdentifierTwiceAndGroups)
{
    ShellDialog dialog;
    EXPECT_TRUE(dialog.Controls_Add(0, 5, ctlCheckButton, QStringLiteral("X")));
    EXPECT_FALSE(dialog.Controls_Add(0, 5, ctlCheckButton, QStringLiteral("X")));
    EXPECT_FALSE(dialog.Controls_Add(5, 6, ctlText, QStringLiteral("T"))) << "5 is no group";
    // A group is identified by its container number, with control 0. It must exist before members
    // can name it as their container.
    EXPECT_TRUE(dialog.Controls_Add(10, 0, ctlVisualGroup, QStringLiteral("Group")));
    EXPECT_TRUE(dialog.Controls_Add(10, 11, ctlText, QStringLiteral("One")));
    EXPECT_TRUE(dialog.Controls_Add(10, 12, ctlComboBox, {}, {QStringLiteral("a"), QStringLiteral("b")}));
    // Starts at -1 so that a count that is never written cannot pass for a real one.
    int members = -1;
    EXPECT_EQ(dialog.Controls_TypeOf(10, &members), ctlVisualGroup);
    EXPECT_EQ(members, 2);
    // Members are counted from 0 in the order they were added, so index 1 is control 12.
    EXPECT_EQ(dialog.Controls_PropertyGet(10, ctlprop::GroupMember, 1).toInt(), 12);
    // On a group the index picks a member: this is the text of control 11, not the group's own
    // "Group".
    EXPECT_EQ(dialog.Controls_PropertyGet(10, ctlprop::Text, 0).toString(), QStringLiteral("One"));
    int items = -1;
    EXPECT_EQ(dialog.Controls_TypeOf(12, &items), ctlComboBox);
    EXPECT_EQ(items, 2);
    EXPECT_EQ(dialog.Controls_TypeOf(99), -1);
    EXPECT_EQ(dialog.Controls_TypeOf(-1), -1);
    // Identifier 0 has no type until a custom mode is set.
    EXPECT_EQ(dialog.Controls_TypeOf(0), -1) << "no basket";
    // The same addition succeeds on a default dialog, so the refusal comes from the constructor
    // argument.
    EXPECT_FALSE(ShellDialog(5).Controls_Add(0, 5, ctlCheckButton, QStringLiteral("X")));
}

TEST(CustomControls, PropertiesBeforeTheDialog)
{
    ShellDialog dialog;
    ASSERT_TRUE(dialog.Controls_Add(0, 3, ctlComboBox, {}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // -1 is accepted although it is no item index, whereas 7 is ignored below and the earlier 2
    // stays.
    dialog.Controls_PropertySet(3, ctlprop::Value, -1);
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Value).toInt(), -1);
    dialog.Controls_PropertySet(3, ctlprop::Value, 2);
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Value).toInt(), 2);
    dialog.Controls_PropertySet(3, ctlprop::Value, 7);
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Value).toInt(), 2) << "outside the items: ignored";
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Text, 1).toString(), QStringLiteral("b"));
    // An index beyond the items gives an empty text, while an unknown control gives an invalid
    // value.
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Text, 9).toString(), QString());
    // The last argument is an item index, so item 1 is disabled and item 0 stays enabled.
    dialog.Controls_PropertySet(3, ctlprop::Enabled, false, 1);
    EXPECT_FALSE(dialog.Controls_PropertyGet(3, ctlprop::Enabled, 1).toBool());
    EXPECT_TRUE(dialog.Controls_PropertyGet(3, ctlprop::Enabled, 0).toBool());
    dialog.Controls_PropertySet(3, ctlprop::Tag, QStringLiteral("mine"));
    EXPECT_EQ(dialog.Controls_PropertyGet(3, ctlprop::Tag).toString(), QStringLiteral("mine"));
    EXPECT_FALSE(dialog.Controls_PropertyGet(42, ctlprop::Text).isValid()) << "no such control";
    dialog.Clear();
    EXPECT_EQ(dialog.Controls_TypeOf(3), -1);
}

TEST(CustomControls, ReadOnlyOption)
{
    ShellDialog dialog;
    EXPECT_TRUE(dialog.Controls_AddReadOnlyOption(4));
    EXPECT_EQ(dialog.Controls_PropertyGet(4, ctlprop::Text).toString(), QStringLiteral("Open as &read-only"));
    // Identifier 5 is still free, so the refusal is due to the option already present.
    EXPECT_FALSE(dialog.Controls_AddReadOnlyOption(5)) << "only one read-only option";
    ShellDialog dropDown;
    // With the last argument true the option takes the form of an open drop-down labelled "Open",
    // and so uses up the one drop-down allowed.
    EXPECT_TRUE(dropDown.Controls_AddReadOnlyOption(4, false, true));
    EXPECT_EQ(dropDown.Controls_PropertyGet(4, ctlprop::Text).toString(), QStringLiteral("Open"));
    EXPECT_FALSE(dropDown.Controls_Add(0, 9, ctlOpenDropDown, QStringLiteral("Go"))) << "one open drop-down";
}

TEST(CustomModes, RefusalsAndClear)
{
    ShellDialog dialog;
    EXPECT_FALSE(dialog.Controls_SetCustomMode(0x5000));
    EXPECT_TRUE(dialog.Controls_SetCustomMode(0x1000));
    EXPECT_FALSE(dialog.Controls_SetCustomMode(0x1000)) << "a mode is set already";
    int count = -1;
    // Setting a mode makes identifier 0 answer as a text without members.
    EXPECT_EQ(dialog.Controls_TypeOf(0, &count), ctlText);
    EXPECT_EQ(count, 0);
    // Clear also removes the mode; otherwise the next call would be refused like the repeated one
    // above.
    dialog.Clear();
    EXPECT_TRUE(dialog.Controls_SetCustomMode(0x8000));
    EXPECT_FALSE(ShellDialog(5).Controls_SetCustomMode(0x1000));
    ShellDialog withDropDown;
    // Must succeed for the next line to mean anything: the drop-down is what blocks the custom
    // mode.
    ASSERT_TRUE(withDropDown.Controls_Add(0, 1, ctlOpenDropDown, QStringLiteral("Go")));
    EXPECT_FALSE(withDropDown.Controls_SetCustomMode(0x1000));
}
