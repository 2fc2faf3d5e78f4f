// xpbtn_input.cpp — XPbtn under the mouse and the keyboard.
//
// State (IsHover, IsPressed):
//   idle (0,0)       --move inside--> hot; --space down--> hot pressed; --press--> away pressed
//   hot (1,0)        --leave test--> idle; --press / space down--> hot pressed
//   hot pressed (1,1) --release inside--> hot + Click; --release outside--> hot;
//                     --space up--> idle + Click; --leave test--> away pressed
//   away pressed (0,1) --move inside--> hot pressed + MouseIn; --release inside--> idle + Click
// The pointer's leaving is found by the 10 ms leave test, which counts a
// leave event Qt sent as well as another widget under the pointer, so a
// window that covers the button also counts as leaving.
#include "controls/xpbtn.h"

#include "platform/inputcodes.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace vantrel::controls {

using platform::vbButton;
using platform::vbKeySpace;
using platform::vbLeftButton;
using platform::vbRightButton;
using platform::vbShift;

bool XPbtn::inside(float x, float y) const
{
    return x >= 0 && x < static_cast<float>(width()) && y >= 0 && y < static_cast<float>(height());
}

void XPbtn::playWav(const QString& path)
{
    (m_soundPlayer ? *m_soundPlayer : platform::soundPlayer()).play(path);
}

void XPbtn::press(short button, short shift, float x, float y)
{
    m_lastButton = button;
    m_lastShift = shift;
    m_lastX = x;
    m_lastY = y;
    if (button != vbRightButton) {
        m_isPressed = true;
        Refresh();
    }
    emit MouseDown(button, shift, x, y);
}

void XPbtn::release(short button, short shift, float x, float y)
{
    const QPointer<XPbtn> alive(this);
    m_isPressed = false;
    if (button != vbRightButton) {
        Refresh();
        if (inside(x, y)) {
            playWav(m_soundClick);
            emit Click();
            if (!alive)
                return;
        }
    }
    emit MouseUp(button, shift, x, y);
}

void XPbtn::mousePressEvent(QMouseEvent* event)
{
    const short button = vbButton(event->button());
    if (button == 0)
        return;
    press(button, vbShift(event->modifiers()), static_cast<float>(event->position().x()),
          static_cast<float>(event->position().y()));
}

// The second press of a double-click replays the last press; the mouse stays
// with the button until the release (Qt grabs it for the press).
void XPbtn::mouseDoubleClickEvent(QMouseEvent*)
{
    press(m_lastButton, m_lastShift, m_lastX, m_lastY);
}

void XPbtn::mouseMoveEvent(QMouseEvent* event)
{
    short buttons = platform::vbButtons(event->buttons());
    short shift = vbShift(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    if (inside(x, y) && !m_isHover) {
        const QPointer<XPbtn> alive(this);
        m_overTimer.start();
        m_isHover = true;
        // A hover picture object that holds no image (a button placed new
        // has one) would only blank the picture: it is not shown.
        m_showingHoverPicture = m_pictureHover && m_pictureHover->type != platform::Picture::None;
        if (m_showingHoverPicture)
            m_picture = m_pictureHover;
        emit MouseIn(shift);
        if (!alive)
            return;
        Refresh();
        // Let the hot face reach the screen before the sound starts.
        QCoreApplication::processEvents();
        if (!alive)
            return;
        playWav(m_soundOver);
    }
    emit MouseMove(buttons, shift, x, y);
}

void XPbtn::mouseReleaseEvent(QMouseEvent* event)
{
    const short button = vbButton(event->button());
    if (button == 0)
        return;
    release(button, vbShift(event->modifiers()), static_cast<float>(event->position().x()),
            static_cast<float>(event->position().y()));
}

void XPbtn::keyPressEvent(QKeyEvent* event)
{
    short keyCode = platform::vbKeyCode(*event);
    short shift = vbShift(event->modifiers());
    if (keyCode == vbKeySpace && !event->isAutoRepeat())
        m_spacePressed = true;
    if (!m_keyHeld) {
        if (keyCode == vbKeySpace) {
            m_isPressed = true;
            m_isHover = true;
            Refresh();
        }
        m_keyHeld = true;
    }
    const QPointer<XPbtn> alive(this);
    emit KeyDown(keyCode, shift);
    if (!alive)
        return;
    short keyAscii = platform::vbKeyAscii(*event);
    if (keyAscii != 0)
        emit KeyPress(keyAscii);
}

void XPbtn::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends release and press pairs while a key is held; the key
    // has come up only with the last, real release.
    if (event->isAutoRepeat())
        return;
    short keyCode = platform::vbKeyCode(*event);
    short shift = vbShift(event->modifiers());
    const QPointer<XPbtn> alive(this);
    if (keyCode == vbKeySpace) {
        m_isPressed = false;
        m_isHover = false;
        Refresh();
        // A space that went down elsewhere (the focus came here while it was
        // held) does not click this button.
        const bool clicks = m_spacePressed;
        m_spacePressed = false;
        if (clicks)
            release(vbLeftButton, shift, 0, 0);
        if (!alive)
            return;
    }
    m_keyHeld = false;
    emit KeyUp(keyCode, shift);
}

void XPbtn::focusInEvent(QFocusEvent* event)
{
    m_hasFocus = true;
    Refresh();
    QWidget::focusInEvent(event);
}

void XPbtn::focusOutEvent(QFocusEvent* event)
{
    m_hasFocus = false;
    m_isPressed = false;
    m_spacePressed = false;
    Refresh();
    QWidget::focusOutEvent(event);
}

void XPbtn::leaveTest()
{
    // A disabled button raises no mouse events; the test goes on once it is
    // enabled again.
    if (!isEnabled() || !m_pointer.hasLeft())
        return;
    const QPointer<XPbtn> alive(this);
    m_overTimer.stop();
    m_isHover = false;
    if (m_showingHoverPicture)
        m_picture = m_normalPicture;
    m_showingHoverPicture = false;
    short shift = m_lastShift;
    emit MouseOut(shift);
    if (!alive)
        return;
    Refresh();
    if (m_isPressed) {
        // Still held: show the face unpressed while the pointer is away.
        m_isPressed = false;
        Refresh();
        m_isPressed = true;
    }
}

} // namespace vantrel::controls
