/*
 * Converts between text and numbers by the rules of a Basic runtime. Val and the strict
 * conversions share the same readers for decimal and &H/&O numbers but differ in tolerance: Val
 * takes the longest number at the front and falls back to 0, while CDbl, CBool and IsNumeric want
 * the whole text to be one number. CDbl and CBool raise a type mismatch where IsNumeric just
 * answers false.
 */
#include "platform/conversions.h"

#include "platform/runtimeerror.h"

#include <cmath>
#include <optional>

namespace vantrel::platform {

QString CStr(double value)
{
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1e+20 -> 1E+20, 1e-05 -> 1E-05 (the runtime keeps two exponent digits)
        text[e] = QLatin1Char('E');
        if (text.size() - e == 3)
            text.insert(e + 2, QLatin1Char('0'));
    }
    return text;
}

QString Trim(const QString& text)
{
    // Strips spaces alone; tabs and line breaks stay, unlike with QString::trimmed.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString CStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString CStr(int value) { return QString::number(value); }

namespace {

std::optional<double> radixNumber(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    // Fails on a character outside the base and on a value beyond 64 bits.
    if (!ok)
        return std::nullopt;
    // &H and &O literals are 16- or 32-bit signed values, as the runtime reads them.
    if (magnitude <= 0xFFFF && digits.size() <= (base == 16 ? 4 : 6))
        return static_cast<double>(static_cast<std::int16_t>(magnitude));
    // The number of digits written matters, not just the value: &HFFFF is read as 16 bits and
    // gives -1, &H0FFFF has five digits and gives 65535, and &HFFFFFFFF gives -1 again. Larger
    // values stay positive.
    if (magnitude <= 0xFFFFFFFFull)
        return static_cast<double>(static_cast<std::int32_t>(magnitude));
    return static_cast<double>(magnitude);
}

bool isRadixDigit(QChar c, int base)
{
    if (base == 8)
        return c >= QLatin1Char('0') && c <= QLatin1Char('7');
    return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

// Reads a decimal number at the front of text: sign, digits, one ".", and an
// exponent (E or D). Returns how many characters it used, 0 for none.
qsizetype decimalPrefix(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit()) { ++i; ++digits; }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit()) { ++i; ++digits; }
    }
    // Digits on either side of the point are enough, so ".5" and "5." are numbers while "-" and
    // "." are not.
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const qsizetype expStart = j;
        while (j < text.size() && text[j].isDigit())
            ++j;
        // An exponent counts only with a digit in it: "12E+3" uses five characters, "12E" just the
        // two before the letter.
        if (j > expStart)
            i = j;
    }
    return i;
}

double parseDecimal(QStringView number)
{
    QString text = number.toString();
    text.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('E'));
    return text.toDouble();
}

std::optional<double> strictNumber(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.startsWith(QLatin1Char('&')) && text.size() > 1) {
        const QChar kind = text[1].toUpper();
        if (kind == QLatin1Char('H'))
            return radixNumber(QStringView(text).mid(2), 16);
        if (kind == QLatin1Char('O'))
            return radixNumber(QStringView(text).mid(2), 8);
        return std::nullopt;
    }
    const qsizetype used = decimalPrefix(text);
    // Anything left over makes the text no number: "12abc" fails here, though Val reads it as 12.
    if (used == 0 || used != text.size())
        return std::nullopt;
    return parseDecimal(text);
}

} // namespace

double Val(const QString& text)
{
    // Blanks are dropped even between digits, so "1 2 3" reads as 123.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact.append(c);

    if (compact.startsWith(QLatin1Char('&')) && compact.size() > 1) {
        const QChar kind = compact[1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base == 0)
            return 0;
        qsizetype end = 2;
        while (end < compact.size() && isRadixDigit(compact[end], base))
            ++end;
        // The digits end at the first one foreign to the base, so "&HFG" gives 15. A bare "&H" or
        // a value too large for 64 bits gives 0.
        return radixNumber(QStringView(compact).mid(2, end - 2), base).value_or(0);
    }
    const qsizetype used = decimalPrefix(compact);
    return used == 0 ? 0 : parseDecimal(QStringView(compact).left(used));
}

double CDbl(const QString& text)
{
    if (const auto value = strictNumber(text))
        return *value;
    // No return follows, so this relies on raiseRuntimeError not coming back.
    raiseRuntimeError(rterr::TypeMismatch);
}

bool IsNumeric(const QString& text)
{
    return strictNumber(text).has_value();
}

bool CBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // The words are tried first; then any number but 0 is true, so "-1" and "&H1" are true. Empty
    // text is neither and raises the error.
    if (const auto value = strictNumber(trimmed))
        return *value != 0;
    raiseRuntimeError(rterr::TypeMismatch);
}

} // namespace vantrel::platform
