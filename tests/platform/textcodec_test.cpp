/*
 * Decodes literal byte strings to text, encodes text back to bytes and compares the results
 * exactly. encodingOf ties the two directions together: the encoding it names for some bytes,
 * given to encodeText with the decoded text, has to return those bytes. The later tests turn to
 * input cut short, where decodesWhole and wholeLinesLength tell how much of it is usable.
 */
#include "platform/textcodec.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(TextCodec, Utf8WhenValidElseWindows1252)
{
    EXPECT_EQ(decodeText(QByteArray("caf\xC3\xA9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeText(QByteArray("caf\xE9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
    // These bytes lie in 0x80 to 0x9F, where Windows-1252 and Latin-1 differ: a Latin-1 decoder
    // would return control characters instead of the euro sign, the quote and the trade mark.
    EXPECT_EQ(decodeText(QByteArray("\x80\x92\x99")), QStringLiteral("\u20AC\u2019\u2122"));
    // A truncated UTF-8 sequence is not UTF-8: each byte is a Windows-1252 character.
    EXPECT_EQ(decodeText(QByteArray("a\xC3")), QStringLiteral("a\u00C3"));
}

TEST(TextCodec, Windows1252TableHasEveryByte)
{
    struct Case { unsigned char byte; char16_t code; };
    // Windows-1252 assigns no character to 0x81 and 0x9D; they are expected to map to the code
    // point of the same value, so no byte is lost on the way back.
    const Case cases[] = {{0x41, 0x41}, {0x80, 0x20AC}, {0x81, 0x81}, {0x8A, 0x160}, {0x9F, 0x178},
                          {0xA0, 0xA0}, {0xFF, 0xFF}, {0x00, 0x00}, {0x9D, 0x9D}, {0x96, 0x2013}};
    for (const Case& c : cases)
        EXPECT_EQ(windows1252ToUnicode(c.byte).unicode(), c.code) << int(c.byte);
    QByteArray all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(decodeWindows1252(all).size(), 256);
}

TEST(TextCodec, SplitsEveryKindOfLineEnd)
{
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    // A line end closes a line and does not open another, so no empty string follows "a".
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n")), QStringList{"a"});
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(splitLines(QString()), QStringList{});
    EXPECT_EQ(splitLines(QStringLiteral("\n")), QStringList{""});
}

TEST(TextCodec, WritesUtf8WithTheChosenLineEnd)
{
    // Without a second argument the line end is CR LF. It follows the last line too, and no byte
    // order mark is written.
    EXPECT_EQ(encodeUtf8Lines({QStringLiteral("\u00E8"), QStringLiteral("x")}), QByteArray("\xC3\xA8\r\nx\r\n"));
    EXPECT_EQ(encodeUtf8Lines({QStringLiteral("a")}, LineEnd::LF), QByteArray("a\n"));
}

TEST(TextCodec, TextGoesBackAsTheBytesItWasReadFrom)
{
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every.append(char(b));
    for (const QByteArray& bytes : {every, QByteArray("caf\xC3\xA9 \xE2\x82\xAC"), QByteArray()}) {
        const TextEncoding encoding = encodingOf(bytes);
        EXPECT_EQ(encodeText(decodeText(bytes), encoding), bytes);
    }
    // In the run of all 256 values 0x80 comes right after 0x7F, a continuation byte with no lead
    // byte, so the bytes are not UTF-8.
    EXPECT_EQ(encodingOf(every), TextEncoding::Windows1252);
    EXPECT_EQ(encodingOf(QByteArray("\xEF\xBB\xBFok")), TextEncoding::Utf8);
    // U+4E2D has no Windows-1252 byte and becomes "?", while U+00E9 is the single byte 0xE9.
    EXPECT_EQ(encodeText(QStringLiteral("\u4E2D\u00E9"), TextEncoding::Windows1252), QByteArray("?\xE9"));
}

namespace {

QByteArray utf16(const QString& text, TextEncoding encoding)
{
    // The encoder writes no mark by default, so it is put in front by hand. Qt builds the expected
    // bytes, independently of encodeText.
    QStringEncoder encoder(encoding == TextEncoding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (encoding == TextEncoding::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + QByteArray(encoder(text));
}

} // namespace

TEST(TextCodec, Utf16ByItsByteOrderMarkIsReadAndWrittenBackInItsOwnEncoding)
{
    // As `printf '[FirefoxPortable]\r\nA=1\r\n' | iconv -t UTF-16` writes it.
    const QByteArray iconv("\xFF\xFE[\0F\0i\0r\0e\0f\0o\0x\0P\0o\0r\0t\0a\0b\0l\0e\0]\0\r\0\n\0A\0=\0001\0\r\0\n\0", 50);
    // The 50 bytes are the mark and 24 characters of two bytes each. The length is passed because
    // a QByteArray made from a bare literal stops at its first zero byte.
    EXPECT_EQ(encodingOf(iconv), TextEncoding::Utf16LE);
    EXPECT_EQ(decodeText(iconv), QStringLiteral("[FirefoxPortable]\r\nA=1\r\n"));

    // U+1F600 needs a surrogate pair, so one character here takes two units.
    const QString text = QStringLiteral("caf\u00E9 \u4E2D \U0001F600\r\n");
    for (const TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QByteArray bytes = utf16(text, encoding);
        EXPECT_EQ(encodingOf(bytes), encoding);
        EXPECT_TRUE(decodesWhole(bytes));
        EXPECT_EQ(decodeText(bytes), text);
        EXPECT_EQ(encodeText(decodeText(bytes), encoding), bytes);
    }
    EXPECT_EQ(encodeText(QStringLiteral("A"), TextEncoding::Utf16BE), QByteArray("\xFE\xFF\0A", 4));
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE", 2)), QString());
}

TEST(TextCodec, Utf16CutAfterAnOddByteDoesNotDecodeWhole)
{
    struct Case { const char* name; QByteArray bytes; bool whole; };
    // A lone surrogate is still a full unit of two bytes and counts as whole; a single left-over
    // byte does not.
    const Case cases[] = {
        {"odd byte at the end", QByteArray("\xFF\xFE" "A\0B", 5), false},
        {"odd byte at the end, big endian", QByteArray("\xFE\xFF\0A\0", 5), false},
        {"lone high surrogate", QByteArray("\xFF\xFE" "A\0\x3D\xD8", 6), true},
        {"lone low surrogate, big endian", QByteArray("\xFE\xFF\xDE\x00\0A", 6), true},
        {"mark alone", QByteArray("\xFE\xFF", 2), true},
        {"Windows-1252", QByteArray("caf\xE9"), true},
        {"UTF-8", QByteArray("caf\xC3\xA9"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodesWhole(c.bytes), c.whole) << c.name;
        // What decodes whole goes back as it came.
        if (c.whole) {
            // A lone surrogate turned into a replacement character while decoding would fail here.
            EXPECT_EQ(encodeText(decodeText(c.bytes), encodingOf(c.bytes)), c.bytes) << c.name;
        }
    }
}

TEST(TextCodec, WholeLinesEndAtTheLastLineEndOfTheirEncoding)
{
    // The expected length is in bytes and includes the mark: 2 + 2 for "a" + 2 for LF = 6.
    struct Case { const char* name; QByteArray bytes; qsizetype whole; };
    const Case cases[] = {
        {"CR LF", "a\r\nb", 3},
        {"lone CR", "a\rb", 2},
        {"no line end", "abc", 0},
        {"UTF-16LE", QByteArray("\xFF\xFE" "a\0\n\0b\0", 8), 6},
        {"UTF-16BE", QByteArray("\xFE\xFF\0a\0\r\0b", 8), 6},
        // U+010A holds the byte of LF without being a line end; an odd last byte is no unit.
        {"UTF-16LE, LF byte inside a character", QByteArray("\xFF\xFE" "a\0\n\0\n\x01\n", 9), 6},
        {"UTF-16LE, no line end", QByteArray("\xFF\xFE" "\n\x01", 4), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeLinesLength(c.bytes), c.whole) << c.name;
}
