#pragma once

#include <QByteArray>

namespace vantrel::app {

// The program's built-in templates, exact bytes as they are written out.
// JSON (101): the policies file with automatic extension updates allowed.
// JSON2 (102): the policies file with them switched off.
// JSON3-INI (103): the portable launcher's settings file.
QByteArray policiesTemplate(bool extensionUpdates);
QByteArray portableIniTemplate();

// Makes the program's resources (templates, icon) readable; safe to call again.
void registerResources();

} // namespace vantrel::app
