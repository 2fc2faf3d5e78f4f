#pragma once

#include "app/optionsview.h"

namespace vantrel::app {

// The language choice's way to the windows: the language boxes of the main
// and the agreement window and the main window's loader. Each call reaches
// its window through the accessor, so a window not loaded yet loads then.
LanguageHost& languageHost();

} // namespace vantrel::app
