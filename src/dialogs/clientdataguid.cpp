#include "dialogs/clientdataguid.h"

#include <array>

namespace vantrel::dialogs {

namespace {

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();

QString hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString hexBytes(quint32 value)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += hex((value >> (8 * i)) & 0xFFu, 2);
    return text;
}

} // namespace

quint32 clientDataHash(const QString& text)
{
    quint32 r = 0xFFFFFFFFu;
    for (const QChar ch : text) {
        const quint16 unit = ch.unicode();
        for (const quint32 byte : {quint32(unit & 0xFFu), quint32(unit >> 8)})
            r = kTable[(r ^ byte) & 0xFFu] ^ (r >> 8);
    }
    return r;
}

QString clientDataGuid(const QString& dialogId, const QString& appId, const QString& clientId)
{
    if (dialogId.isEmpty())
        return {};
    const quint32 client = clientDataHash(clientId);
    const QString bytes = hexBytes(clientDataHash(appId)) + hexBytes(clientDataHash(dialogId));
    return QStringLiteral("{9F9A6617-%1-%2-%3-%4}")
        .arg(hex(client & 0xFFFFu, 4), hex(client >> 16, 4), bytes.left(4), bytes.mid(4));
}

} // namespace vantrel::dialogs
