/*
 * Converts between bytes and text for UTF-8, UTF-16 and Windows-1252, and cuts text into lines.
 * encodingOf makes the choice: a UTF-16 mark decides at once, otherwise UTF-8 validity does.
 * decodeText, decodesWhole and wholeLinesLength all ask it, so they agree about the same bytes. No
 * state is kept between calls.
 */
#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include <array>
#include <utility>

namespace vantrel::platform {

namespace {

// 0x80..0x9F differ from Latin-1; the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char unicodeToWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    // The index in the table is the byte's distance from 0x80: U+20AC sits at 0 and gives 0x80,
    // U+0178 sits at 31 and gives 0x9F.
    for (std::size_t i = 0; i < Windows1252High.size(); ++i)
        if (Windows1252High[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray Utf16LEMark = QByteArrayLiteral("\xFF\xFE");
const QByteArray Utf16BEMark = QByteArrayLiteral("\xFE\xFF");

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

// The encoding a file names by its byte-order mark, and the mark's length.
std::pair<TextEncoding, qsizetype> byteOrderMark(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf16LEMark))
        return {TextEncoding::Utf16LE, Utf16LEMark.size()};
    if (bytes.startsWith(Utf16BEMark))
        return {TextEncoding::Utf16BE, Utf16BEMark.size()};
    if (bytes.startsWith(Utf8Mark))
        return {TextEncoding::Utf8, Utf8Mark.size()};
    // Length 0 means no mark was found; Utf8 is then only a provisional answer, which encodingOf
    // still tests.
    return {TextEncoding::Utf8, 0};
}

QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    return bytes.mid(byteOrderMark(bytes).second);
}

QStringDecoder utf16Decoder(TextEncoding encoding)
{
    // Stateless makes each call complete in itself: an odd last byte is dealt with now instead of
    // being held for a next call.
    return QStringDecoder(encoding == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                          QStringDecoder::Flag::Stateless);
}

} // namespace

QChar windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Windows1252High[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(windows1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is converted to a QString, so this unused text is
    // what makes hasError() meaningful. Being stateless, it also counts a sequence cut off at the
    // end as an error.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

TextEncoding encodingOf(const QByteArray& bytes)
{
    const TextEncoding marked = byteOrderMark(bytes).first;
    if (isUtf16(marked))
        return marked;
    // A UTF-8 mark does not settle the matter: EF BB BF followed by a lone E9 is read as
    // Windows-1252, with the mark still removed. Empty and pure ASCII input count as UTF-8.
    return isValidUtf8(withoutByteOrderMark(bytes)) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes)
{
    const QByteArray body = withoutByteOrderMark(bytes);
    switch (const TextEncoding encoding = encodingOf(bytes)) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        QStringDecoder decoder = utf16Decoder(encoding);
        return decoder(body);
    }
    case TextEncoding::Utf8:
        return QString::fromUtf8(body);
    case TextEncoding::Windows1252:
        break;
    }
    return decodeWindows1252(body);
}

bool decodesWhole(const QByteArray& bytes)
{
    // FF FE 41 00 0D has a three-byte body, so it does not decode whole.
    return !isUtf16(encodingOf(bytes)) || withoutByteOrderMark(bytes).size() % 2 == 0;
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    if (isUtf16(encoding)) {
        const bool little = encoding == TextEncoding::Utf16LE;
        QStringEncoder encoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        // An encoder built without flags writes no mark, so it is put in front here.
        return (little ? Utf16LEMark : Utf16BEMark) + QByteArray(encoder(text));
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(unicodeToWindows1252(c));
    return bytes;
}

qsizetype wholeLinesLength(const QByteArray& bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    // lastIndexOf gives -1 when nothing is found, which makes the result 0. Searching bytes is
    // enough here because UTF-8 never uses these two values inside a longer sequence.
    if (!isUtf16(encoding))
        return std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1;
    // Line ends are whole code units, looked for from the last whole unit back.
    const qsizetype start = byteOrderMark(bytes).second;
    const int highAt = encoding == TextEncoding::Utf16LE ? 1 : 0;   // where a unit keeps its high byte
    // Rounds down to whole units after the mark. For FF FE 41 00 0A 00 42 the start is 2 and the
    // first unit tried is at 4; it is a line feed, so 6 is returned and the odd byte is left out.
    for (qsizetype unit = start + (bytes.size() - start) / 2 * 2 - 2; unit >= start; unit -= 2) {
        const char low = bytes[unit + 1 - highAt];
        // The high byte must be zero too, or U+010A would pass for a line feed.
        if (bytes[unit + highAt] == 0 && (low == '\n' || low == '\r'))
            return unit + 2;
    }
    return 0;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // Skips the LF of a CR LF pair, which would otherwise add an empty line. "a\r\n\r\nb"
            // gives "a", "" and "b".
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeUtf8Lines(const QStringList& lines, LineEnd end)
{
    const QByteArray eol = end == LineEnd::CRLF ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += eol;
    }
    return out;
}

} // namespace vantrel::platform
