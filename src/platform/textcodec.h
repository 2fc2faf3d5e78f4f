#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// Text as the program reads it: UTF-8 when the bytes are valid UTF-8,
// otherwise Windows-1252 (files written on Windows in the system code page).
// A leading UTF-8 byte-order mark is dropped.
QString decodeText(const QByteArray& bytes);

enum class TextEncoding { Utf8, Windows1252 };
// The encoding decodeText reads these bytes in.
TextEncoding encodingOf(const QByteArray& bytes);
// Text written in an encoding, so that text read by decodeText goes back as
// the bytes it came from (the byte-order mark aside). A character that
// Windows-1252 lacks becomes "?".
QByteArray encodeText(const QString& text, TextEncoding encoding);

bool isValidUtf8(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);
QChar windows1252ToUnicode(unsigned char byte);

// Splits text into lines at CR LF, LF or a lone CR. A final line end does not
// start another line.
QStringList splitLines(const QString& text);

enum class LineEnd { CRLF, LF };

// Text as the program writes it: UTF-8, each line followed by the line end.
QByteArray encodeUtf8Lines(const QStringList& lines, LineEnd end = LineEnd::CRLF);

} // namespace vantrel::platform
