#pragma once

#include <QString>

#include <functional>

namespace vantrel::app {

// The shell's administrator test; on Linux, the effective user is root.
// Tests install their own answer (an empty one restores the system's).
bool IsUserAnAdmin();
void setAdministratorTest(std::function<bool()> test);

// Whether this process may change what is in the folder: asked for its
// effective user, the one its writes go out as.
bool FolderIsWritable(const QString& folder);

} // namespace vantrel::app
