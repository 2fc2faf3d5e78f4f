#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vantrel::app {

// The windows that are loaded, in the order they loaded. A window registers
// itself when it loads and leaves when it unloads, so that the program's end
// can unload whatever is loaded.
struct LoadedWindow {
    QString name;
    std::function<void()> minimise;
    std::function<void()> unload;
};

void registerLoadedWindow(LoadedWindow window);
void unregisterLoadedWindow(const QString& name);
bool isWindowLoaded(const QString& name);
std::vector<QString> loadedWindowNames();

// The orderly end of the program: every loaded window other than the one
// named is minimised (a failure there is ignored) and unloaded, then the
// program ends. A call made while an earlier one runs (from an unload
// handler) returns at once and leaves the work to the first.
void CloseAll(const QString& windowName);

// How the program ends once CloseAll has unloaded the windows; by default it
// leaves the event loop. Tests install their own.
void setProgramEndHandler(std::function<void()> handler);
bool programEnding();   // true once CloseAll has run
void resetProgramEnding();

} // namespace vantrel::app
