#pragma once

namespace vantrel::controls {

// Hover, held and click of anything clickable, decided in one place: a click
// is a press and a release both inside the control.
struct PressTracker {
    bool hovered = false;
    bool held = false;

    void press(bool inside) { held = inside; }
    void move(bool inside) { hovered = inside; }
    bool release(bool inside)
    {
        const bool click = held && inside;
        held = false;
        return click;
    }
};

} // namespace vantrel::controls
