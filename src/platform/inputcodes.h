#pragma once

#include <Qt>

class QKeyEvent;

namespace vantrel::platform {

// The runtime's event arguments for keys and mouse buttons.
// Shift: 1 Shift, 2 Ctrl, 4 Alt. Button: 1 left, 2 right, 4 middle.
short vbShift(Qt::KeyboardModifiers modifiers);
short vbButton(Qt::MouseButton button);       // the one button of a press or release
short vbButtons(Qt::MouseButtons buttons);    // the buttons held during a move

// The virtual-key code of a key (vbKeySpace 32, vbKeyA 65, vbKeyReturn 13 ...);
// 0 for a key without one.
short vbKeyCode(const QKeyEvent& event);
short vbKeyCode(int qtKey);

// The character code of a typed key (KeyAscii), 0 when the key types nothing.
short vbKeyAscii(const QKeyEvent& event);

inline constexpr short vbKeySpace = 32;
inline constexpr short vbKeyTab = 9;
inline constexpr short vbLeftButton = 1;
inline constexpr short vbRightButton = 2;
inline constexpr short vbMiddleButton = 4;

} // namespace vantrel::platform
