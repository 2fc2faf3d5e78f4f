#pragma once

#include <QString>

namespace vantrel::platform {

// The runtime's conversions between text, numbers and truth values. Numbers
// are written and read with "." as the decimal sign, whatever the locale, so
// that stored files read the same everywhere.

QString CStr(double value);   // up to 15 significant digits: 0.1 -> "0.1", 1e20 -> "1E+20"
QString CStr(bool value);     // "True" / "False"
QString CStr(int value);

// Trim: the text without the blanks (spaces only, not tabs) at both ends.
QString Trim(const QString& text);

// Val: lenient. Skips blanks, tabs and line feeds anywhere, reads the longest
// numeric prefix ("12abc" -> 12), "&H1F" hexadecimal and "&O17" octal; 0 when
// nothing numeric leads the text.
double Val(const QString& text);

// CDbl: strict. The whole text (blanks around it allowed) must be a number,
// "&H"/"&O" forms included; otherwise error 13 "Type mismatch".
double CDbl(const QString& text);
bool IsNumeric(const QString& text);

// CBool: "True"/"False" in any case, or a number (non-zero is True);
// anything else raises error 13 "Type mismatch".
bool CBool(const QString& text);

} // namespace vantrel::platform
