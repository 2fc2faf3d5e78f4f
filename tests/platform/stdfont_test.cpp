/*
 * Checks that StdFont reports changes through FontChanged, with the name of the changed attribute
 * as the argument. Setting a value that is already in place stays silent.
 */
#include "platform/stdfont.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(StdFont, EachAttributeChangeIsAnnouncedByName)
{
    StdFont font(QFont(QStringLiteral("Sans"), 8));
    QStringList names;
    QObject::connect(&font, &StdFont::FontChanged, [&](const QString& name) { names << name; });
    font.setBold(true);
    font.setBold(true);           // no change, no announcement
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikethrough(true);
    font.setSize(9.75);
    font.setName(QStringLiteral("Serif"));
    // The order matters as well as the names, and "Bold" appears once although it was set twice.
    EXPECT_EQ(names, (QStringList{"Bold", "Italic", "Underline", "Strikethrough", "Size", "Name"}));
    EXPECT_TRUE(font.Bold());
    EXPECT_TRUE(font.font().italic());
    EXPECT_DOUBLE_EQ(font.Size(), 9.75);
    EXPECT_EQ(font.Name(), QStringLiteral("Serif"));
    // Weight follows from setBold(true): bold is 700 on the usual scale.
    EXPECT_EQ(font.Weight(), 700);
}

TEST(StdFont, WholeFontIsOneChange)
{
    StdFont font;
    QSignalSpy spy(&font, &StdFont::FontChanged);
    QFont other(QStringLiteral("Serif"), 12);
    font.setFont(other);
    font.setFont(other);
    // A whole font is announced once as "Font", not attribute by attribute, and setting the same
    // font again adds nothing. The ASSERT protects the access to the first signal below.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Font"));
    EXPECT_EQ(font.font(), other);
}
