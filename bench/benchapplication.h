#pragma once

#include <QApplication>

// The one QApplication of a benchmark program, on the offscreen platform
// unless another is asked for. It is never destroyed: at exit Qt's own globals
// go first, and an application torn down after them crashes. It stays
// reachable, so the leak checker does not count what it holds.
inline QApplication& benchApplication()
{
    static QApplication* app = [] {
        static int argc = 1;
        static char name[] = "vantrel-bench";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}
