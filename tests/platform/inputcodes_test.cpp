/*
 * Checks the translation of Qt modifiers, mouse buttons, keys and cursor shapes to and from the
 * numeric codes used by the platform layer. Input with no counterpart gives 0, or an empty
 * optional for cursors.
 */
#include "platform/inputcodes.h"
#include "platform/mousepointer.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(InputCodes, ShiftAndButtonMasks)
{
    EXPECT_EQ(vbShift(Qt::NoModifier), 0);
    EXPECT_EQ(vbShift(Qt::ShiftModifier), 1);
    // The masks are sums of bits: Shift is 1, and Control with Alt gives 2 + 4 = 6.
    EXPECT_EQ(vbShift(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(vbButton(Qt::LeftButton), 1);
    EXPECT_EQ(vbButton(Qt::RightButton), 2);
    EXPECT_EQ(vbButton(Qt::MiddleButton), 4);
    EXPECT_EQ(vbButton(Qt::BackButton), 0);
    // Left is 1 and middle is 4, so both held together give 5.
    EXPECT_EQ(vbButtons(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(vbButtons(Qt::NoButton), 0);
}

TEST(InputCodes, VirtualKeyCodes)
{
    // Codes belong to keys, not characters: A is 65 whether or not Shift is held, and Return and
    // the keypad's Enter share 13.
    const struct { int key; short code; } cases[] = {
        {Qt::Key_Space, 32}, {Qt::Key_A, 65}, {Qt::Key_Z, 90}, {Qt::Key_0, 48}, {Qt::Key_9, 57},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Tab, 9},
        {Qt::Key_Backspace, 8}, {Qt::Key_Delete, 46}, {Qt::Key_Left, 37}, {Qt::Key_Down, 40},
        {Qt::Key_F1, 112}, {Qt::Key_F12, 123}, {Qt::Key_Shift, 16}, {Qt::Key_unknown, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vbKeyCode(c.key), c.code) << c.key;
}

TEST(InputCodes, KeyAsciiIsTheTypedCharacter)
{
    // The code comes from the event's text, so one key gives 65 for "A" and 97 for "a". Shift
    // alone carries no text and gives 0.
    EXPECT_EQ(vbKeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"))), 65);
    EXPECT_EQ(vbKeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))), 97);
    EXPECT_EQ(vbKeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier)), 0);
}

TEST(MousePointer, NumbersBecomeCursors)
{
    // An empty result means that the number selects no cursor. vbCustom belongs here too when no
    // custom cursor is passed along.
    EXPECT_FALSE(cursorFor(vbDefault, std::nullopt));
    EXPECT_FALSE(cursorFor(42, std::nullopt));
    EXPECT_FALSE(cursorFor(vbCustom, std::nullopt));
    EXPECT_EQ(cursorFor(vbCustom, QCursor(Qt::PointingHandCursor))->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(cursorFor(vbArrowHourglass, std::nullopt)->shape(), Qt::BusyCursor);
    EXPECT_EQ(cursorFor(11, std::nullopt)->shape(), Qt::WaitCursor);
    EXPECT_EQ(cursorFor(3, std::nullopt)->shape(), Qt::IBeamCursor);
}
