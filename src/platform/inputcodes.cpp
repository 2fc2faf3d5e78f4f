/*
 * Translates Qt's keys, modifiers and mouse buttons into the numeric codes that the runtime's
 * event arguments use. Each function depends on its argument alone, and an input without a
 * counterpart gives 0 rather than an error. Key codes name the key, while vbKeyAscii gives the
 * character typed, so the A key without Shift yields 65 from one and 97 from the other.
 */
#include "platform/inputcodes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace vantrel::platform {

short vbShift(Qt::KeyboardModifiers modifiers)
{
    // Each modifier has its own bit, so Ctrl and Shift together give 3. Other modifiers, such as
    // Meta, are ignored.
    short shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

short vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

short vbButtons(Qt::MouseButtons buttons)
{
    short result = 0;
    // The codes are separate bits and can be joined: left and middle held together give 1 | 4 = 5.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            result |= vbButton(button);
    return result;
}

short vbKeyCode(int qtKey)
{
    // Letters and digits have the same codes in both worlds.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<short>(qtKey);
    // Both ranges run without gaps, so the offset carries over: F5 is 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<short>(0x70 + (qtKey - Qt::Key_F1));
    // Different Qt keys may share a code, as Return and Enter do with 13. The array size has to
    // grow with the list, or an added pair does not compile.
    static const std::array<std::pair<int, short>, 40> table = {{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39},
        {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
        {Qt::Key_Help, 47}, {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93}, {Qt::Key_Asterisk, 106},
        {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 190}, {Qt::Key_Slash, 191},
        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188}, {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Apostrophe, 222},
    }};
    for (const auto& [key, code] : table)
        if (key == qtKey)
            return code;
    return 0;
}

short vbKeyCode(const QKeyEvent& event)
{
    return vbKeyCode(event.key());
}

short vbKeyAscii(const QKeyEvent& event)
{
    const QString text = event.text();
    // Only the first UTF-16 unit of the text counts.
    return text.isEmpty() ? short(0) : static_cast<short>(text.at(0).unicode());
}

} // namespace vantrel::platform
