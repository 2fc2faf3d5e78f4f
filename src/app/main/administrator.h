#pragma once

#include <functional>

namespace vantrel::app {

// The shell's administrator test; on Linux, the effective user is root.
// Tests install their own answer (an empty one restores the system's).
bool IsUserAnAdmin();
void setAdministratorTest(std::function<bool()> test);

} // namespace vantrel::app
