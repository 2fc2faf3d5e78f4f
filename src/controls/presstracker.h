#pragma once

namespace vantrel::controls {

// Whether a press and its release make a click: both inside the control.
struct PressTracker {
    bool held = false;

    void press(bool inside) { held = inside; }
    bool release(bool inside)
    {
        const bool click = held && inside;
        held = false;
        return click;
    }
};

} // namespace vantrel::controls
