#pragma once

#include <QString>

namespace vantrel::app {

// The routine error box of the procedures that catch run-time errors: three
// lines joined by CR LF, built from the text table's entries 25 to 27:
//   T(25) + procedure text             e.g. "Routine error: CaricaBinario()"
//   "¤ " + T(26) + " " + number        a zero or positive number has a leading blank
//   "¤ " + T(27) + " " + description
// With blankLineAfterHeading an empty line follows the first line (the
// start-up checks' form).
QString RoutineErrorText(const QString& procedureText, int number, const QString& description,
                         bool blankLineAfterHeading = false);

// Shows it with the critical icon and an OK button, under the application title.
void ShowRoutineError(const QString& procedureText, int number, const QString& description);

} // namespace vantrel::app
