/*
 * Shows that classicColor gives fixed Windows colours for system indexes, whatever palette the
 * application uses.
 */
#include "platform/olecolor.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(OleColorClassic, SystemIndexesKeepTheirWindowsValueUnderADarkPalette)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    // The palette is shared by the whole process and must be put back. The checks are EXPECTs,
    // which don't end the test, so the last line runs even after a failure.
    QApplication::setPalette(dark);

    EXPECT_EQ(classicColor(vbWindowText), rgbOle(0, 0, 0));
    EXPECT_EQ(classicColor(vbWindowBackground), rgbOle(255, 255, 255));
    EXPECT_EQ(classicColor(vbButtonFace), rgbOle(240, 240, 240));
    EXPECT_EQ(classicColor(vbInfoBackground), rgbOle(255, 255, 225));

    QApplication::setPalette(saved);
}

TEST(OleColorClassic, PlainColoursPassAndUnknownIndexesGiveBlack)
{
    EXPECT_EQ(classicColor(0x123456u), 0x123456u);
    // The top byte is dropped, leaving the plain colour.
    EXPECT_EQ(classicColor(0x01FF00FFu), 0xFF00FFu);
    EXPECT_EQ(classicColor(0x800000FFu), 0u);
}
