#include "platform/textcodec.h"

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(TextCodec, Utf8WhenValidElseWindows1252)
{
    EXPECT_EQ(decodeText(QByteArray("caf\xC3\xA9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeText(QByteArray("caf\xE9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
    EXPECT_EQ(decodeText(QByteArray("\x80\x92\x99")), QStringLiteral("\u20AC\u2019\u2122"));
    // A truncated UTF-8 sequence is not UTF-8: each byte is a Windows-1252 character.
    EXPECT_EQ(decodeText(QByteArray("a\xC3")), QStringLiteral("a\u00C3"));
}

TEST(TextCodec, Windows1252TableHasEveryByte)
{
    struct Case { unsigned char byte; char16_t code; };
    const Case cases[] = {{0x41, 0x41}, {0x80, 0x20AC}, {0x81, 0x81}, {0x8A, 0x160}, {0x9F, 0x178},
                          {0xA0, 0xA0}, {0xFF, 0xFF}, {0x00, 0x00}, {0x9D, 0x9D}, {0x96, 0x2013}};
    for (const Case& c : cases)
        EXPECT_EQ(windows1252ToUnicode(c.byte).unicode(), c.code) << int(c.byte);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(decodeWindows1252(all).size(), 256);
}

TEST(TextCodec, SplitsEveryKindOfLineEnd)
{
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n")), QStringList{"a"});
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(splitLines(QString()), QStringList{});
    EXPECT_EQ(splitLines(QStringLiteral("\n")), QStringList{""});
}

TEST(TextCodec, WritesUtf8WithTheChosenLineEnd)
{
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
    EXPECT_EQ(encodingOf(every), TextEncoding::Windows1252);
    EXPECT_EQ(encodingOf(QByteArray("\xEF\xBB\xBFok")), TextEncoding::Utf8);
    EXPECT_EQ(encodeText(QStringLiteral("\u4E2D\u00E9"), TextEncoding::Windows1252), QByteArray("?\xE9"));
}
