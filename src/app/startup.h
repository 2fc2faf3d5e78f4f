#pragma once

#include "app/apppaths.h"

#include <QString>

namespace vantrel::app {

// The application title with its version: three blanks, "Vantrel", two
// blanks and major.minor.revision.
QString ApplicationTitle();

// MyMod.SetCaptions: decides the language (loading the interface texts) and
// sets AppTitle and the captions of the agreement, main and rules windows.
void SetCaptions();

// The checks of the start-up: single instance, empty settings file, English
// language file and agreement text, the rules folders seeded from their
// templates, the templates and rules files present. A failed check shows its
// box; false then means the program ends. The lock that keeps a second
// instance out lives as long as the process (lockFolder: where it is kept,
// the user's runtime folder when empty).
bool StartupChecks(const AppPaths& paths, const QString& lockFolder = {});

// Main: the checks, then the first window: the agreement at the first start,
// else the splash window or the main window as the splash option says. False
// when the program is to end without a window.
bool Main(const AppPaths& paths, const QString& lockFolder = {});

// The program from its start to its end: a clean module state on the program
// folder, the start-up, then the event loop until the program ends. Returns
// the program's exit code.
int RunProgram(const AppPaths& paths, const QString& lockFolder = {});

// Releases every window object (the end of the program, or of a test).
void releaseAllWindows();
// Gives up the single-instance lock (tests).
void releaseInstanceLock();

} // namespace vantrel::app
