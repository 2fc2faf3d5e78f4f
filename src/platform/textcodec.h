#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// Text as the program reads it: UTF-16 (little or big endian) when the bytes
// begin with its byte-order mark (Windows tools such as the portable
// launcher's write their .ini files so); otherwise UTF-8 when the bytes are
// valid UTF-8, else Windows-1252 (files written on Windows in the system code
// page). The byte-order mark is not part of the text.
QString decodeText(const QByteArray& bytes);

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };
// The encoding decodeText reads these bytes in.
TextEncoding encodingOf(const QByteArray& bytes);
// False for UTF-16 bytes that do not decode whole, an odd byte left at the
// end: decodeText reads it as a replacement character, and writing that text
// back would lose it. (A lone surrogate is kept as it is and goes back
// unchanged.) Bytes in the other encodings always decode whole.
bool decodesWhole(const QByteArray& bytes);
// Text written in an encoding, so that text read by decodeText goes back as
// the bytes it came from: UTF-16 with its byte-order mark, UTF-8 without one.
// A character that Windows-1252 lacks becomes "?".
QByteArray encodeText(const QString& text, TextEncoding encoding);
// How many bytes from the start of bytes hold whole lines: up to and with the
// last line end (CR or LF) in the bytes' encoding, 0 when there is none. A
// file read only in part is cut there.
qsizetype wholeLinesLength(const QByteArray& bytes);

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
