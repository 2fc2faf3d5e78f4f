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

// The end of the program itself, without unloading anything: from here on no
// window loads again, the start-up opens no window and the event loop is not
// entered or is left.
void EndProgram();

// How the program leaves the event loop once it ends; by default it exits the
// loop (before the loop runs there is none to leave). Tests install their own;
// an empty handler brings the default back.
void setProgramEndHandler(std::function<void()> handler);
bool programEnding();   // true once the program has ended
void resetProgramEnding();

} // namespace vantrel::app
