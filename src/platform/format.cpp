// format.cpp — [Number text] [Number formats] [Date formats] [Reading dates].
#include "platform/format.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace vantrel::platform {

namespace {

// The user's locale without grouping, so that 1234.5 has no separator between the 1 and the 2.
QLocale plainLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// ---- Number formats --------------------------------------------------------------

// Splits a format at the ";" outside quotes.
QStringList sections(const QString& format)
{
    // The list starts with one empty section, so parts[0] exists even for an empty format. "0;;"
    // gives three sections, the last two empty, and Format treats an empty one as not given.
    QStringList parts{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) quoted = !quoted;
        // The backslash and the character after it are both kept, because parsePattern reads the
        // escape again. Stepping over the second one here stops an escaped ";" from splitting and
        // an escaped quote from toggling quoted.
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            parts.last() += c;
            parts.last() += format[++i];
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            parts.append(QString());
            continue;
        }
        parts.last() += c;
    }
    return parts;
}

// One section of a number format, filled by parsePattern and read by digitsWithPattern and Format.
// "#,##0.0#" gives minInt 1, hasInt and grouping set, minDec 1 and maxDec 2.
struct NumberPattern {
    QString prefix, suffix;      // literal text before the first and after the first placeholder
    int minInt = 0;              // "0" placeholders before the decimal point
    bool hasInt = false;
    bool grouping = false;
    int minDec = 0, maxDec = 0;
    bool percent = false;
    bool exponent = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
};

NumberPattern parsePattern(const QString& section)
{
    NumberPattern pattern;
    bool seenPlaceholder = false, inDecimals = false;
    // Literal text goes where this points: to prefix until the first placeholder or decimal point,
    // then to suffix. Text between two placeholders therefore ends up behind the digits.
    QString* literal = &pattern.prefix;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the rest of the section is literal. Setting i to stop leaves
            // it on the closing quote, which the loop then steps over.
            const qsizetype stop = end < 0 ? section.size() : end;
            *literal += section.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            *literal += section[++i];
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && seenPlaceholder && i + 1 < section.size()
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            pattern.exponent = true;
            pattern.exponentPlus = section[i + 1] == QLatin1Char('+');
            // Steps over the E and its sign, then counts the exponent's placeholders. The --i
            // after the loop makes up for the ++i of the for statement, which would otherwise
            // swallow the next character.
            i += 2;
            while (i < section.size() && (section[i] == QLatin1Char('0') || section[i] == QLatin1Char('#'))) {
                ++pattern.exponentDigits;
                ++i;
            }
            --i;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenPlaceholder = true;
            literal = &pattern.suffix;
            if (inDecimals) {
                ++pattern.maxDec;
                // A "0" makes every decimal place up to it compulsory, earlier "#" included:
                // "0.#0" has minDec 2, while "0.0#" has minDec 1 and maxDec 2.
                if (c == QLatin1Char('0')) pattern.minDec = pattern.maxDec;
            } else {
                pattern.hasInt = true;
                if (c == QLatin1Char('0')) ++pattern.minInt;
            }
        } else if (c == QLatin1Char('.')) {
            inDecimals = true;
            seenPlaceholder = true;
            literal = &pattern.suffix;
        } else if (c == QLatin1Char(',') && seenPlaceholder && !inDecimals) {
            // One comma between the first placeholder and the decimal point is enough to turn
            // grouping on, wherever it stands; elsewhere a comma is literal text.
            pattern.grouping = true;
        } else {
            // The sign is also kept as literal text, so it shows where it was written. A quoted or
            // escaped "%" is taken by the branches above and does not scale the value.
            if (c == QLatin1Char('%')) pattern.percent = true;
            *literal += c;
        }
    }
    return pattern;
}

// Expects a magnitude without sign, already multiplied for percent; Format adds the sign, prefix
// and suffix around the result.
QString digitsWithPattern(double magnitude, const NumberPattern& pattern)
{
    const QLocale locale;
    int exponent = 0;
    // Scales to one digit before the point: 12345 gives exponent 4 and 1.2345, so "0.00E+00" shows
    // 1.23E+04. Zero is left out because its logarithm is not finite.
    if (pattern.exponent && magnitude != 0) {
        exponent = int(std::floor(std::log10(magnitude)));
        magnitude /= std::pow(10.0, exponent);
    }
    QString fixed = QString::number(magnitude, 'f', pattern.maxDec);
    // Rounding can carry into a second digit: 99990 is scaled to 9.999, which two decimals turn
    // into "10.00". The exponent then goes from 4 to 5 and the text becomes "1.00".
    if (pattern.exponent && fixed.startsWith(QLatin1String("10"))) {
        ++exponent;
        fixed = QString::number(magnitude / 10, 'f', pattern.maxDec);
    }
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? fixed : fixed.left(point);
    // The number was rounded to maxDec places; zeros beyond minDec are dropped again, so 1.5 under
    // "0.0##" goes from "1.500" to "1.5".
    QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    while (decimals.size() > pattern.minDec && decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    // Without a "0" before the point a lone zero is not shown: 0.5 under "#.00" is ".50", and 0
    // under "#" is the empty text.
    if (integer == QLatin1String("0") && pattern.minInt == 0) integer.clear();
    while (integer.size() < pattern.minInt) integer.prepend(QLatin1Char('0'));
    if (pattern.grouping) {
        const QString separator = locale.groupSeparator();
        // Works from the right, so that an insertion does not shift the positions still to come:
        // 1234567 gets a separator at 4, then at 1. Zeros added as padding are grouped too.
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, separator);
    }
    QString text = integer;
    if (!decimals.isEmpty()) text += locale.decimalPoint() + decimals;
    if (pattern.exponent) {
        // The placeholders set a minimum width only, so a longer exponent is shown in full. A
        // minus is written in either form, a plus only for "E+".
        QString digits = QString::number(std::abs(exponent));
        while (digits.size() < pattern.exponentDigits) digits.prepend(QLatin1Char('0'));
        text += QLatin1Char('E');
        text += exponent < 0 ? QStringLiteral("-") : (pattern.exponentPlus ? QStringLiteral("+") : QString());
        text += digits;
    }
    return text;
}

// Names match in any case. Several stand for a pattern and call Format again; the pattern is no
// name itself, so the recursion ends there. known tells Format whether to go on and read the text
// as a pattern.
QString namedNumberFormat(double value, const QString& name, bool* known)
{
    *known = true;
    const QString lower = name.toLower();
    if (lower == QLatin1String("general number")) return numberText(value);
    if (lower == QLatin1String("currency")) return QLocale().toCurrencyString(value);
    if (lower == QLatin1String("fixed")) return Format(value, QStringLiteral("0.00"));
    if (lower == QLatin1String("standard")) return Format(value, QStringLiteral("#,##0.00"));
    if (lower == QLatin1String("percent")) return Format(value, QStringLiteral("0.00%"));
    if (lower == QLatin1String("scientific")) return Format(value, QStringLiteral("0.00E+00"));
    if (lower == QLatin1String("yes/no")) return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (lower == QLatin1String("true/false")) return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (lower == QLatin1String("on/off")) return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    *known = false;
    return {};
}

// ---- Date formats ------------------------------------------------------------------

QString quoted(const QString& literal)
{
    // An empty pair of apostrophes would be read by Qt as a literal apostrophe, so nothing is
    // written for empty text.
    if (literal.isEmpty()) return {};
    QString text = literal;
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Translates the runtime's date placeholders into QLocale's.
QString qtDateFormat(const QString& format)
{
    QString out, literal;
    bool afterHour = false;
    // Literal text is collected and written as one quoted piece just before the next placeholder.
    // Two quoted pieces side by side would meet in a doubled apostrophe, which Qt shows as a
    // character.
    const auto flush = [&] { out += quoted(literal); literal.clear(); };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c) ++run;
        if (c == QLatin1Char('d')) {
            flush();
            // Six or more d's stand for the locale's long date, five for its short one; one to
            // four mean the same to Qt and pass through.
            out += run >= 6 ? QLocale().dateFormat(QLocale::LongFormat)
                 : run == 5 ? QLocale().dateFormat(QLocale::ShortFormat)
                            : QString(run, QLatin1Char('d'));
        } else if (c == QLatin1Char('m')) {
            flush();
            // "m" is ambiguous: in "hh:mm" it means minutes, in "dd/mm" the month. Three or more
            // are a month name even after an hour.
            out += afterHour && run <= 2 ? QString(run, QLatin1Char('m')) : QString(std::min<qsizetype>(run, 4), QLatin1Char('M'));
        } else if (c == QLatin1Char('n')) {
            flush();
            out += QString(std::min<qsizetype>(run, 2), QLatin1Char('m'));
        } else if (c == QLatin1Char('y')) {
            flush();
            out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
        } else if (c == QLatin1Char('h')) {
            flush();
            // Qt counts "h" on the 12-hour clock when the format also holds an AM/PM mark, and on
            // the 24-hour clock otherwise.
            out += QString(std::min<qsizetype>(run, 2), QLatin1Char('h'));
        } else if (c == QLatin1Char('s')) {
            flush();
            out += QString(std::min<qsizetype>(run, 2), QLatin1Char('s'));
        } else if (format.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            flush();
            out += format[i].isUpper() ? QStringLiteral("AP") : QStringLiteral("ap");
            i += 5;
            continue;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            literal += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        } else if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            literal += format[i + 1];
            i += 2;
            continue;
        } else {
            // Other characters are quoted too, so letters that mean something only to Qt, such as
            // "z" or "t", show as themselves.
            literal += format.mid(i, run);
        }
        // Separators, minutes and seconds keep the state set by an hour; a day or year ends it. In
        // "hh:mm dd/mm" the first pair is minutes and the second the month.
        afterHour = c == QLatin1Char('h') || (afterHour && c != QLatin1Char('d') && c != QLatin1Char('y'));
        i += run;
    }
    flush();
    return out;
}

QString namedDateFormat(const QDateTime& when, const QString& name, bool* known)
{
    *known = true;
    const QLocale locale;
    const QString lower = name.toLower();
    if (lower == QLatin1String("general date")) {
        const QString date = locale.toString(when.date(), QLocale::ShortFormat);
        // A time of exactly midnight is not shown, since readDate gives midnight to a date written
        // without a time.
        return when.time() == QTime(0, 0) ? date : date + QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
    }
    if (lower == QLatin1String("long date")) return locale.toString(when.date(), QLocale::LongFormat);
    if (lower == QLatin1String("medium date")) return locale.toString(when.date(), QStringLiteral("dd-MMM-yy"));
    if (lower == QLatin1String("short date")) return locale.toString(when.date(), QLocale::ShortFormat);
    if (lower == QLatin1String("long time")) return locale.toString(when.time(), QLocale::LongFormat);
    if (lower == QLatin1String("medium time")) return locale.toString(when.time(), QStringLiteral("hh:mm AP"));
    if (lower == QLatin1String("short time")) return locale.toString(when.time(), QStringLiteral("HH:mm"));
    *known = false;
    return {};
}

// Keeps Format from applying a pattern such as "0.00" to a date; the text is then returned
// unchanged.
bool looksLikeDateFormat(const QString& format)
{
    for (QChar c : format) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h')
            || l == QLatin1Char('n') || l == QLatin1Char('s'))
            return true;
    }
    return false;
}

// ---- Reading dates ---------------------------------------------------------------

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

// Qt reads a two-digit year as 19xx; the desktop's short dates read it in a
// window instead: 00-29 are 20xx, 30-99 19xx.
QDate inYearWindow(QDate date, const QString& format)
{
    // "29" is read as 1929 and moved to 2029, while "30" stays 1930. Formats with a four-digit
    // year are left alone, so a written 1925 remains 1925.
    return hasTwoDigitYear(format) && date.year() < 1930 ? date.addYears(100) : date;
}

} // namespace

QString numberText(double value)
{
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3.
    QString text = plainLocale().toString(value, 'g', 15);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

QString Format(double value, const QString& format)
{
    if (format.isEmpty()) return numberText(value);
    bool known = false;
    const QString named = namedNumberFormat(value, format, &known);
    if (known) return named;

    const QStringList parts = sections(format);
    QString section = parts[0];
    bool signShown = value < 0;
    // A negative section supplies its own sign: -5 under "0.00;(0.00)" is "(5.00)". When it is
    // missing or empty, the first section is used with a "-" in front.
    if (value < 0 && parts.size() > 1 && !parts[1].isEmpty()) {
        section = parts[1];
        signShown = false;
    } else if (value == 0 && parts.size() > 2 && !parts[2].isEmpty()) {
        // Meant for an exact zero: 0.001 uses the first section even if its digits round to 0.00.
        section = parts[2];
    }
    const NumberPattern pattern = parsePattern(section);
    double magnitude = std::abs(value);
    if (pattern.percent) magnitude *= 100;
    // A section without digit placeholders is plain text, so 0 under "0;-0;\n\o\n\e" gives "none".
    if (!pattern.hasInt && pattern.maxDec == 0) {
        return (signShown ? QStringLiteral("-") : QString()) + pattern.prefix + pattern.suffix;
    }
    QString digits = digitsWithPattern(magnitude, pattern);
    // A negative number that rounds to zero shows no sign.
    if (signShown) {
        // Looks at the finished digits because the rounding happens in digitsWithPattern: -0.004
        // under "0.00" gives "0.00", without a minus.
        bool nonZero = false;
        for (QChar c : digits) nonZero = nonZero || (c.isDigit() && c != QLatin1Char('0'));
        signShown = nonZero;
    }
    return (signShown ? QStringLiteral("-") : QString()) + pattern.prefix + digits + pattern.suffix;
}

QString Format(const QString& value, const QString& format)
{
    if (format.isEmpty()) return value;
    bool ok = false;
    // A number is tried before a date, so text that the locale reads as a number is never taken
    // for a date.
    const double number = QLocale().toDouble(value.trimmed(), &ok);
    if (ok) return Format(number, format);
    if (const auto when = readDate(value)) {
        bool known = false;
        const QString named = namedDateFormat(*when, format, &known);
        if (known) return named;
        if (looksLikeDateFormat(format)) return QLocale().toString(*when, qtDateFormat(format));
    }
    return value;
}

std::optional<QDateTime> readDate(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    // Cheap refusal before the slower parsers. A letter is let through because a long date may
    // begin with the name of a day.
    if (trimmed.isEmpty() || (!trimmed[0].isDigit() && !trimmed[0].isLetter())) return std::nullopt;
    if (trimmed.size() == 10 && trimmed[4] == QLatin1Char('-') && trimmed[7] == QLatin1Char('-')) {
        // yyyy-MM-dd, the common stored form, read without a format parser.
        bool year = false, month = false, day = false;
        const QDate date(QStringView(trimmed).left(4).toInt(&year), QStringView(trimmed).mid(5, 2).toInt(&month),
                         QStringView(trimmed).mid(8, 2).toInt(&day));
        // toInt accepts a sign or blank, so the first character of month and day must be a digit:
        // "2024-+1-05" is not taken here. A text that fails goes on to the parsers below. UTC has
        // no clock changes, so midnight exists on every date.
        if (year && month && day && date.isValid() && trimmed[5].isDigit() && trimmed[8].isDigit())
            return QDateTime(date, QTime(0, 0), Qt::UTC);
    }
    if (trimmed[0].isDigit()) {
        if (const QDateTime when = QDateTime::fromString(trimmed, Qt::ISODate); when.isValid()) return when;
    }
    const QLocale locale;
    QStringList dateFormats{locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat)};
    QStringList dateTimeFormats{locale.dateTimeFormat(QLocale::ShortFormat), locale.dateTimeFormat(QLocale::LongFormat)};
    // Short formats often have a two-digit year; users write four as well.
    for (QStringList* list : {&dateFormats, &dateTimeFormats}) {
        const QString shortFormat = list->first();
        if (hasTwoDigitYear(shortFormat)) {
            QString longYear = shortFormat;
            // "dd/MM/yy" becomes "dd/MM/yyyy". The test above matters: a year already written
            // "yyyy" would be doubled to eight letters.
            longYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
            list->append(longYear);
        }
    }
    // The whole text has to match, so a date followed by a time fails here and is left to the
    // formats with a time below.
    for (const QString& format : dateFormats)
        if (const QDate date = locale.toDate(trimmed, format); date.isValid())
            return QDateTime(inYearWindow(date, format), QTime(0, 0), Qt::UTC);
    for (const QString& format : dateTimeFormats) {
        if (QDateTime when = locale.toDateTime(trimmed, format); when.isValid()) {
            // Only the date is replaced; the time just read stays.
            when.setDate(inYearWindow(when.date(), format));
            return when;
        }
    }
    return std::nullopt;
}

} // namespace vantrel::platform
