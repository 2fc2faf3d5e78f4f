/*
 * Keeps the list of loaded windows and brings the program to its end. CloseAll unloads the listed
 * windows and then calls EndProgram, which sets the ended flag and runs the replaceable end
 * handler. The list, the handler and both flags are function-local statics, created on first use
 * and shared by all callers.
 */
#include "app/windowregistry.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>

namespace vantrel::app {

namespace {

std::vector<LoadedWindow>& windows()
{
    static std::vector<LoadedWindow> list;
    return list;
}

void leaveEventLoop()
{
    QCoreApplication::exit(0);
}

std::function<void()>& endHandler()
{
    static std::function<void()> handler = &leaveEventLoop;
    return handler;
}

bool& closing()
{
    static bool flag = false;
    return flag;
}

bool& ended()
{
    static bool flag = false;
    return flag;
}

} // namespace

void registerLoadedWindow(LoadedWindow window)
{
    // Dropping an older entry keeps names unique; a window registered again moves to the end of
    // the list with its new callbacks.
    unregisterLoadedWindow(window.name);
    windows().push_back(std::move(window));
}

void unregisterLoadedWindow(const QString& name)
{
    auto& list = windows();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const LoadedWindow& w) { return w.name == name; }),
               list.end());
}

bool isWindowLoaded(const QString& name)
{
    const auto& list = windows();
    return std::any_of(list.begin(), list.end(), [&](const LoadedWindow& w) { return w.name == name; });
}

std::vector<QString> loadedWindowNames()
{
    std::vector<QString> names;
    for (const LoadedWindow& w : windows())
        names.push_back(w.name);
    return names;
}

void CloseAll(const QString& windowName)
{
    if (closing())
        return;
    closing() = true;
    // Unload handlers may unload other windows: walk a copy and skip the ones
    // already gone.
    const std::vector<LoadedWindow> snapshot = windows();
    for (const LoadedWindow& window : snapshot) {
        if (window.name == windowName || !isWindowLoaded(window.name))
            continue;
        try {
            if (window.minimise)
                window.minimise();
        } catch (const std::exception&) {
            // Minimising is cosmetic; the window is unloaded all the same.
        }
        // Taken off the list before its handler runs, so isWindowLoaded() already answers false in
        // there and a second unregister finds nothing to remove.
        unregisterLoadedWindow(window.name);
        if (window.unload)
            window.unload();
    }
    closing() = false;
    EndProgram();
}

void EndProgram()
{
    // Set before the handler is called, so that code run by it already sees programEnding() as
    // true.
    ended() = true;
    endHandler()();
}

void setProgramEndHandler(std::function<void()> handler)
{
    endHandler() = handler ? std::move(handler) : std::function<void()>(&leaveEventLoop);
}

bool programEnding() { return ended(); }
void resetProgramEnding() { ended() = false; }

} // namespace vantrel::app
