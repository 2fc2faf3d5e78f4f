/*
 * Turns free-form cell text into a double, giving 0 for what it can't read. RValReader trims the
 * text, collects the characters that may belong to a number and tries up to three readings in
 * turn: as it stands, with points as commas, and with group separators skipped. The first nonzero
 * result wins. Text that yields no number characters can still be a word for True, which gives -1.
 */
#include "controls/grid/rval.h"

#include "platform/conversions.h"

#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <optional>

namespace vantrel::controls::grid {

namespace {

char16_t upper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The common plain form: [-]digits[<decimal>digits][E[-]digits], of any
// length. With a group separator given, each one that stands between two
// digits of the integer part is skipped, wherever it stands.
bool plainNumber(QStringView text, char16_t decimal, std::optional<char16_t> group, double* value)
{
    QVarLengthArray<char, 64> buffer;
    qsizetype i = 0, digits = 0;
    const auto take = [&](char c) { buffer.append(c); ++i; };
    const auto digitAt = [&](qsizetype at) { return at < text.size() && isAsciiDigit(text[at]); };
    if (i < text.size() && text[i] == u'-') take('-');
    while (i < text.size()) {
        // Where "," groups and "." is the decimal, "1,234" passes as 1234, but the comma in "1,"
        // has no digit after it, ends the loop and makes the whole text fail.
        if (digitAt(i)) take(char(text[i].unicode())), ++digits;
        else if (group && digits > 0 && text[i] == *group && digitAt(i + 1)) ++i;
        else break;
    }
    if (i < text.size() && text[i] == decimal) {
        // std::from_chars takes only a point, whatever the locale's decimal is.
        take('.');
        while (digitAt(i)) take(char(text[i].unicode())), ++digits;
    }
    if (digits == 0) return false;
    // Only a capital E counts; operator() has already upper-cased its input.
    if (i < text.size() && text[i] == u'E') {
        take('e');
        if (i < text.size() && text[i] == u'-') take('-');
        qsizetype exponentDigits = 0;
        while (digitAt(i)) take(char(text[i].unicode())), ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != text.size()) return false;
    const char* const end = buffer.constData() + buffer.size();
    const auto result = std::from_chars(buffer.constData(), end, *value);
    // A number too large for a double fails here too, and callers turn that into 0.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

// The separators are looked up once per reader, so one reader can serve many texts. m_decimal and
// m_group are set only when both separators are single characters; code that uses them checks
// m_singleSeparators first.
RValReader::RValReader()
{
    const QString decimal = m_locale.decimalPoint();
    const QString group = m_locale.groupSeparator();
    m_singleSeparators = decimal.size() == 1 && group.size() == 1;
    if (m_singleSeparators) {
        m_decimal = decimal[0].unicode();
        m_group = group[0].unicode();
    }
}

// The words that read as True, in English and in the user's language.
bool RValReader::isTrueWord(QStringView text) const
{
    // The words below have four letters, or nine for VERDADERO, so other lengths skip the
    // comparisons.
    if (text.size() != 4 && text.size() != 9) return false;
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0) return true;
    switch (m_locale.language()) {
    case QLocale::Italian: return text.compare(u"VERO", Qt::CaseInsensitive) == 0;
    case QLocale::French: return text.compare(u"VRAI", Qt::CaseInsensitive) == 0;
    case QLocale::Spanish: return text.compare(u"VERDADERO", Qt::CaseInsensitive) == 0;
    case QLocale::German: return text.compare(u"WAHR", Qt::CaseInsensitive) == 0;
    default: return false;
    }
}

// Returns 0 both for a real zero and for a failed reading, so the caller can't tell them apart and
// goes on to its next attempt.
double RValReader::convert(QStringView collected, bool radix) const
{
    if (radix) {
        const QString text = collected.toString();
        return platform::IsNumeric(text) ? platform::CDbl(text) : 0.0;
    }
    double value = 0;
    // Without a group separator the plain form is the whole grammar, so its
    // verdict is final; QLocale only has to judge texts with grouping.
    if (m_singleSeparators && !collected.contains(QChar(m_group)))
        return plainNumber(collected, m_decimal, std::nullopt, &value) ? value : 0.0;
    bool ok = false;
    value = m_locale.toDouble(collected, &ok);
    return ok ? value : 0.0;
}

double RValReader::operator()(QStringView text) const
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // Empty or all-space text is 0. Only the plain space is trimmed.
    if (begin == end) return 0;
    const QStringView trimmed = text.mid(begin, end - begin);

    QVarLengthArray<char16_t, 64> collected;
    qsizetype i = 0;
    bool hex = false;
    bool radix = false;
    // The prefix is kept in upper case, so "&h1f" is collected as "&H1F" and read by the platform
    // conversion.
    if (trimmed.size() >= 2 && trimmed[0] == QLatin1Char('&')) {
        const char16_t kind = upper(trimmed[1].unicode());
        if (kind == u'H' || kind == u'O') {
            collected.append(u'&');
            collected.append(kind);
            hex = kind == u'H';
            radix = true;
            i = 2;
        }
    }
    // Currency signs, inner spaces and slashes are dropped, and the first other character ends the
    // number: "$1 250 kg" collects "1250".
    for (; i < trimmed.size(); ++i) {
        const char16_t c = upper(trimmed[i].unicode());
        if ((c >= u'0' && c <= u'9') || c == u'E' || c == u',' || c == u'-' || c == u'.')
            collected.append(c);
        else if (c == u'$' || c == 0xA3 || c == u' ' || c == u'/')
            continue;
        else if (hex && c >= u'A' && c <= u'F')
            collected.append(c);
        else
            break;
    }

    if (collected.isEmpty()) return isTrueWord(trimmed) ? -1.0 : 0.0;

    const QStringView number(collected.constData(), collected.size());
    double value = convert(number, radix);
    if (value != 0) return value;
    // With a decimal comma and a point that doesn't group, "12.5" fails above and is read here as
    // "12,5", giving 12.5.
    if (number.contains(u'.')) {
        // Points read as decimal commas.
        QVarLengthArray<char16_t, 64> commas = collected;
        std::replace(commas.begin(), commas.end(), u'.', u',');
        value = convert(QStringView(commas.constData(), commas.size()), radix);
        if (value != 0) return value;
    }
    if (radix || !m_singleSeparators) return 0;
    // Last, the group separators read wherever they stand between digits, as
    // the platform's conversion reads them: "1,2,3" is 123 where "," groups.
    return plainNumber(number, m_decimal, m_group, &value) ? value : 0.0;
}

// Builds a reader for each call; a loop over many texts should keep one RValReader, as SortRange
// does per slice.
double rVal(QStringView text) { return RValReader()(text); }

} // namespace vantrel::controls::grid
