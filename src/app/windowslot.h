#pragma once

#include "app/windowregistry.h"

#include <memory>

namespace vantrel::app {

// The one instance of a window class: created on first use and kept until
// the program releases its windows at the end (or a test does). Loading and
// unloading are the window's own ensureLoaded()/unload(); the accessors of the
// windows go through loaded(), as touching a window loads it, except once the
// program has ended: what runs on after the end finds the windows unloaded.
template <class Window>
class WindowSlot {
public:
    Window& instance()
    {
        if (!m_window)
            m_window = std::make_unique<Window>();
        return *m_window;
    }
    Window& loaded()
    {
        Window& window = instance();
        if (!programEnding())
            window.ensureLoaded();
        return window;
    }
    bool exists() const { return m_window != nullptr; }
    void release() { m_window.reset(); }

private:
    std::unique_ptr<Window> m_window;
};

} // namespace vantrel::app
