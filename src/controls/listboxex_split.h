#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace vantrel::controls {

// IsDelim: every character but the letters A to Z, a to z and the underscore
// counts as a delimiter (blanks, digits, punctuation, accented letters). An
// empty string raises the runtime's invalid-argument error (5).
bool isDelim(const QString& character);

// SplitToLines: breaks text into lines narrower than maxWidth pixels as the
// metrics measure them, preferring to break just before a delimiter. With
// filterLines every CR LF pair is removed first. An empty text (or one that
// the filter empties) has no line to end with and raises error 5.
QStringList splitToLines(const QString& text, int maxWidth, bool filterLines, const QFontMetrics& metrics);

} // namespace vantrel::controls
