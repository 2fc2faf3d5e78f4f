#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::platform {

// Is a program of this name running? Names compare ignoring case, and a
// Windows name "X.exe" also matches the program "X".
bool isProcessRunning(const QString& programName);

// Starts a program detached from this one; false (with the reason) when it
// cannot be started.
bool startProgram(const QString& path, const QStringList& arguments = {}, QString* error = nullptr);

// The names of the running programs (from /proc on Linux).
QStringList runningProgramNames();

} // namespace vantrel::platform
