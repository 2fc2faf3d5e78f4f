#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace vantrel::platform {

// The runtime's default text of a number in the user's locale: its decimal
// separator, no grouping, up to 15 significant digits (2.5 -> "2,5" in Italian).
QString numberText(double value);

// The runtime's Format for numbers: sections "positive;negative;zero" of
// digit placeholders 0 and #, a decimal point, "," grouping, % and E+/E-,
// literal text in quotes or after "\"; and the named formats "General Number",
// "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No",
// "True/False", "On/Off". Separators follow the user's locale.
QString Format(double value, const QString& format);

// Format of a text: a number is formatted as a number, a date with the date
// placeholders (d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM) or
// the named "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time"; any other text comes back as it is.
QString Format(const QString& value, const QString& format);

// Reads a date (and time) the way the user writes it: the locale's short and
// long date formats, with or without its time, and ISO 8601 (yyyy-MM-dd).
// A two-digit year is read in the window 1930-2029, as the desktop reads short
// dates. A date without a time is midnight, kept as written (no time zone applies).
std::optional<QDateTime> readDate(QStringView text);

} // namespace vantrel::platform
