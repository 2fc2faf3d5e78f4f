/*
 * Exercises the button control through its setters and getters, and through the PropertyBag it is
 * loaded from and saved to. Loading an empty bag, placing a new button and copying one button's
 * bag into another are the three ways a state comes about here, and saving afterwards shows which
 * values count as defaults. Other tests watch propertyChanged with a signal spy to see what a
 * setter reports and in which order. Cursor, font and picture tests follow settings that change
 * one another.
 */
#include "controls/xpbtn.h"

#include "platform/propertybag.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

// Takes the first argument of each recorded emission, the property name, and keeps the order of
// emission so that a test can compare whole sequences.
QStringList reported(const QSignalSpy& spy)
{
    QStringList names;
    for (const auto& args : spy)
        names << args.at(0).toString();
    return names;
}

// A single-colour picture in a format without alpha. Its size matters to the tests, because the
// button takes its original picture size from it.
Picture bitmapOf(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return Picture::bitmap(image);
}

} // namespace

TEST(XPbtnAccessKey, FromTheCaption)
{
    // Doubled ampersands are consumed as pairs from the left, and the first single one that has a
    // character after it marks the key. In "&&&X" the first two form a pair and the third marks X.
    // The key comes back in lower case, so "&Apply" gives "a".
    const struct { const char* caption; const char* key; } cases[] = {
        {"&Apply", "a"},
        {"Save &As", "a"},
        {"A", ""},
        {"&", ""},
        {"No key", ""},
        {"Fish && Chips", ""},      // only a doubled pair
        {"A && B &Cancel", "c"},    // a doubled pair, later a single one
        {"End&", ""},               // the only ampersand is the last character
        {"&&&X", "x"},              // three in a row
        {"a&&b&", ""},              // the single one after the pair is the last character
        {"a&&b&&c", ""},            // two doubled pairs
        {"&1st", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XPbtn::accessKeyOf(QString::fromUtf8(c.caption)), QString::fromUtf8(c.key)) << c.caption;
}

TEST(XPbtnProperties, EmptyBagGivesTheDefaults)
{
    QWidget window;
    XPbtn button(&window);
    button.setObjectName(QStringLiteral("XPbtn1"));
    button.resize(75, 23);
    // The object name has to be set before this call, since the caption default checked below is
    // taken from it.
    button.readProperties(PropertyBag());
    EXPECT_EQ(button.ButtonStyle(), 2);
    EXPECT_EQ(button.PicturePosition(), 1);
    EXPECT_EQ(button.PictureWidth(), 32);
    EXPECT_EQ(button.PictureHeight(), 32);
    EXPECT_EQ(button.PictureSize(), 1);
    EXPECT_TRUE(button.ShowFocusRect());
    EXPECT_EQ(button.BackColor(), vbButtonFace);
    EXPECT_EQ(button.ForeColor(), vbButtonText);
    EXPECT_TRUE(button.XPDefaultColors());
    EXPECT_EQ(button.XPColor_Pressed(), vb3DHighlight);
    EXPECT_EQ(button.XPColor_Hover(), vb3DLight);
    EXPECT_EQ(button.SoundOver(), QStringLiteral(".\\resources\\over.wav"));
    EXPECT_EQ(button.SoundClick(), QStringLiteral(".\\resources\\click.wav"));
    EXPECT_EQ(button.BEVEL(), 1);
    EXPECT_EQ(button.BEVELDEPTH(), 8);
    EXPECT_EQ(button.Caption(), QStringLiteral("XPbtn1"));
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.MousePointer(), 0);
    EXPECT_FALSE(button.Picture());
    EXPECT_FALSE(button.PictureHover());
    // Without a stored picture the original size loads as 32, unlike the 0 that a newly placed
    // button saves.
    EXPECT_EQ(button.OriginalPicSizeW(), 32);
    // With no font in the bag the button ends up with the font of its parent window.
    EXPECT_EQ(button.font(), window.font());
}

TEST(XPbtnProperties, LoadThenSaveWritesNothingNew)
{
    QWidget window;
    XPbtn button(&window);
    button.setObjectName(QStringLiteral("XPbtn1"));
    button.readProperties(PropertyBag());
    PropertyBag saved;
    button.writeProperties(saved);
    // A value equal to its default is not written, so the saving defaults must match the loading
    // defaults. If they drift apart, the surplus keys are printed in the failure text.
    EXPECT_EQ(saved.size(), 0) << saved.values().keys().join(QLatin1Char(' ')).toStdString();
}

TEST(XPbtnProperties, ButtonPlacedNewSavesItsZeroPictureSize)
{
    QWidget window;
    XPbtn button(&window);
    // Stands for a button just placed on a form: its state comes from InitProperties, not from a
    // bag.
    button.InitProperties();
    PropertyBag saved;
    button.writeProperties(saved);
    // The fallback -1 would come back if the key were absent, so reading 0 proves that the zero
    // was really written.
    EXPECT_EQ(saved.read<int>(QStringLiteral("OriginalPicSizeW"), -1), 0);
    EXPECT_EQ(saved.read<int>(QStringLiteral("OriginalPicSizeH"), -1), 0);
    // An empty picture object is not "none", so it is kept.
    EXPECT_TRUE(saved.contains(QStringLiteral("PictureHover")));
    EXPECT_FALSE(saved.contains(QStringLiteral("Picture")));
    EXPECT_FALSE(saved.contains(QStringLiteral("ButtonStyle")));
}

// Gives the settings values that differ from their defaults, because a default would be left out
// of the bag and the copy would match without having loaded anything.
TEST(XPbtnProperties, RoundTripOfEverySetting)
{
    QWidget window;
    XPbtn source(&window);
    source.resize(80, 30);
    source.setCaption(QStringLiteral("&Browse"));
    source.setButtonStyle(1);
    source.setPicturePosition(0);
    source.setPicture(bitmapOf({20, 10}, Qt::red));
    source.setPictureHover(bitmapOf({20, 10}, Qt::green));
    // The size choice comes before width and height, because choosing a size can overwrite both.
    // In the other order 48 x 40 might not survive.
    source.setPictureSize(3);
    source.setPictureWidth(48);
    source.setPictureHeight(40);
    source.setEnabled(false);
    QFont tahoma(QStringLiteral("Tahoma"), 9);
    // The qualified call is needed because the button has its own setFont taking a StdFont, which
    // hides the QWidget one.
    source.QWidget::setFont(tahoma);
    // Switching the hand cursor off can remove the mouse icon, so this precedes setMouseIcon.
    source.setDefCurHand(false);
    source.setMouseIcon(QCursor(Qt::CrossCursor));
    // 99 selects the icon set above, which is why the copy is expected to show the cross cursor.
    source.setMousePointer(99);
    source.setShowFocusRect(false);
    // Three different parts make a swapped red and blue show up in the comparison.
    source.setXPColor_Pressed(rgbOle(1, 2, 3));
    source.setXPColor_Hover(rgbOle(4, 5, 6));
    source.setXPDefaultColors(false);
    source.setBackColor(0xFFFFFF);
    source.setForeColor(0xFF0000);
    source.setSoundOver(QStringLiteral("a.wav"));
    source.setSoundClick(QStringLiteral("b.wav"));
    source.setXPShowBorderAlways(true);
    source.setMaskColor(0xFF00FF);
    // Holds because the style is 1; switching to style 3 would turn transparency off again.
    source.setTransparentBG(true);
    source.setBEVEL(3);
    source.setBEVELDEPTH(12);
    PropertyBag bag;
    source.writeProperties(bag);

    XPbtn copy(&window);
    copy.resize(80, 30);
    copy.readProperties(bag);
    EXPECT_EQ(copy.Caption(), QStringLiteral("&Browse"));
    EXPECT_EQ(copy.accessKey(), QStringLiteral("b"));
    EXPECT_EQ(copy.ButtonStyle(), 1);
    EXPECT_EQ(copy.PicturePosition(), 0);
    EXPECT_EQ(copy.Picture(), source.Picture());
    EXPECT_EQ(copy.PictureHover(), source.PictureHover());
    EXPECT_EQ(copy.PictureSize(), 3);
    EXPECT_EQ(copy.PictureWidth(), 48);
    EXPECT_EQ(copy.PictureHeight(), 40);
    // The original size is that of the bitmap, 20 x 10, and is independent of the 48 x 40 it is
    // drawn at.
    EXPECT_EQ(copy.OriginalPicSizeW(), 20);
    EXPECT_EQ(copy.OriginalPicSizeH(), 10);
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.font(), tahoma);
    // The widget font and the button's font object must agree after loading.
    EXPECT_EQ(copy.Font().font(), tahoma);
    EXPECT_EQ(copy.MousePointer(), 99);
    EXPECT_EQ(copy.cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(copy.ShowFocusRect());
    EXPECT_EQ(copy.XPColor_Pressed(), rgbOle(1, 2, 3));
    EXPECT_EQ(copy.XPColor_Hover(), rgbOle(4, 5, 6));
    EXPECT_FALSE(copy.XPDefaultColors());
    EXPECT_EQ(copy.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(copy.ForeColor(), 0xFF0000u);
    EXPECT_EQ(copy.SoundOver(), QStringLiteral("a.wav"));
    EXPECT_EQ(copy.SoundClick(), QStringLiteral("b.wav"));
    EXPECT_FALSE(copy.DefCurHand());
    EXPECT_TRUE(copy.XPShowBorderAlways());
    EXPECT_EQ(copy.MaskColor(), 0xFF00FFu);
    EXPECT_TRUE(copy.TransparentBG());
    EXPECT_EQ(copy.BEVEL(), 3);
    EXPECT_EQ(copy.BEVELDEPTH(), 12);

    PropertyBag again;
    copy.writeProperties(again);
    // Compares the keys alone; the values were checked through the getters above. A second save
    // must neither gain nor lose a setting.
    EXPECT_EQ(again.values().keys(), bag.values().keys());
}

TEST(XPbtnProperties, ButtonStyleThreeTurnsTransparencyOffAndReportsBoth)
{
    XPbtn button;
    button.resize(75, 23);
    button.setTransparentBG(true);
    // Created after transparency is switched on, so that it records just what setButtonStyle
    // reports.
    QSignalSpy spy(&button, &XPbtn::propertyChanged);
    button.setButtonStyle(3);
    EXPECT_FALSE(button.TransparentBG());
    EXPECT_EQ(reported(spy), (QStringList{"ButtonStyle", "TransparentBG"}));
}

TEST(XPbtnProperties, PictureSizes)
{
    XPbtn button;
    button.resize(75, 23);
    button.InitProperties();
    button.setPictureSize(2);     // no picture: 32 x 32
    EXPECT_EQ(QSize(button.PictureWidth(), button.PictureHeight()), QSize(32, 32));
    // Size 2 follows the picture, so a new picture changes width and height without another call
    // to setPictureSize.
    button.setPicture(bitmapOf({24, 20}, Qt::blue));
    EXPECT_EQ(QSize(button.PictureWidth(), button.PictureHeight()), QSize(24, 20));
    button.setPictureSize(0);
    EXPECT_EQ(QSize(button.PictureWidth(), button.PictureHeight()), QSize(16, 16));
    button.setPictureSize(7);     // out of range: sizes stay
    EXPECT_EQ(QSize(button.PictureWidth(), button.PictureHeight()), QSize(16, 16));
    button.setPictureSize(1);
    EXPECT_EQ(QSize(button.PictureWidth(), button.PictureHeight()), QSize(32, 32));
    // Removing the picture puts the original size back to 32 instead of leaving the 24 of the
    // bitmap.
    button.setPicture(std::nullopt);
    EXPECT_EQ(button.OriginalPicSizeW(), 32);
}

TEST(XPbtnProperties, FontObjectIsTheButtonsOwn)
{
    XPbtn button;
    button.resize(75, 23);
    // The address is kept to show that setFont changes the existing font object and does not
    // replace it, so a reference obtained earlier stays usable.
    StdFont* const own = &button.Font();
    button.Font().setBold(true);           // as the agreement window does
    EXPECT_TRUE(button.font().bold());

    StdFont other(QFont(QStringLiteral("Serif"), 12));
    other.setItalic(true);
    QSignalSpy spy(&button, &XPbtn::propertyChanged);
    button.setFont(other);
    EXPECT_EQ(&button.Font(), own);
    EXPECT_TRUE(button.font().italic());
    // The earlier bold is gone: setFont takes over the whole font and does not merge it with the
    // old one.
    EXPECT_FALSE(button.font().bold());
    EXPECT_DOUBLE_EQ(button.font().pointSizeF(), 12.0);
    // Looks at the last name alone, so other reports may come before "Font".
    EXPECT_EQ(reported(spy).last(), QStringLiteral("Font"));
}

TEST(XPbtnProperties, HandCursorAndPointerNumbers)
{
    XPbtn button;
    button.setMousePointer(13);
    EXPECT_EQ(button.cursor().shape(), Qt::BusyCursor);
    // Switching the hand on also moves the pointer number to 99, replacing the 13 set before.
    button.setDefCurHand(true);
    EXPECT_EQ(button.MousePointer(), 99);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.setMousePointer(13);            // as the main window does during APPLY
    EXPECT_EQ(button.cursor().shape(), Qt::BusyCursor);
    // The hand picture outlives the spell with pointer 13, so returning to 99 is enough to show it
    // again.
    button.setMousePointer(99);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.setDefCurHand(false);           // the picture goes, the number stays
    EXPECT_EQ(button.MousePointer(), 99);
    EXPECT_FALSE(button.MouseIcon());
    // Pointer 99 without a picture falls back to the arrow.
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
}

TEST(XPbtnProperties, VersionIsFixed)
{
    XPbtn button;
    QSignalSpy spy(&button, &XPbtn::propertyChanged);
    // The setter leaves the version as it is and reports no change.
    button.setVersion(QStringLiteral("1.0"));
    EXPECT_EQ(button.Version(), QStringLiteral("030102-155"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(XPbtnProperties, SmallButtonGrowsToTenPixels)
{
    QWidget window;
    XPbtn button(&window);
    // Qt holds back resize events for hidden widgets, so the window must be shown and the events
    // processed before the button can correct its size.
    window.show();
    button.resize(5, 40);
    QApplication::processEvents();
    // The minimum is 150 twips at 1440 to the inch, which is 10 pixels at 96 dpi. It is computed
    // from the actual dpi so that the test holds on other screens, and the height of 40 is left
    // alone.
    EXPECT_EQ(button.size(), QSize(qRound(150 * button.logicalDpiX() / 1440.0), 40));
    button.resize(40, 3);
    QApplication::processEvents();
    EXPECT_EQ(button.height(), qRound(150 * button.logicalDpiY() / 1440.0));
}
