#include "controls/grid/rval.h"

#include "platform/conversions.h"

#include <QLocale>
#include <QVarLengthArray>

namespace vantrel::controls::grid {

namespace {

char16_t upper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

// The words that read as True, in English and in the user's language.
bool isTrueWord(QStringView text)
{
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return true;
    switch (QLocale().language()) {
    case QLocale::Italian: return text.compare(u"VERO", Qt::CaseInsensitive) == 0;
    case QLocale::French: return text.compare(u"VRAI", Qt::CaseInsensitive) == 0;
    case QLocale::Spanish: return text.compare(u"VERDADERO", Qt::CaseInsensitive) == 0;
    case QLocale::German: return text.compare(u"WAHR", Qt::CaseInsensitive) == 0;
    default: return false;
    }
}

double convert(QStringView collected, bool radix)
{
    if (radix) {
        const QString text = collected.toString();
        return platform::IsNumeric(text) ? platform::CDbl(text) : 0.0;
    }
    bool ok = false;
    const double value = QLocale().toDouble(collected, &ok);
    return ok ? value : 0.0;
}

} // namespace

double rVal(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return 0;
    const QStringView trimmed = text.mid(begin, end - begin);

    QVarLengthArray<char16_t, 64> collected;
    qsizetype i = 0;
    bool hex = false;
    bool radix = false;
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

    if (collected.isEmpty())
        return isTrueWord(trimmed) ? -1.0 : 0.0;

    QStringView number(collected.constData(), collected.size());
    double value = convert(number, radix);
    if (value == 0) {
        for (char16_t& c : collected)
            if (c == u'.')
                c = u',';
        value = convert(QStringView(collected.constData(), collected.size()), radix);
    }
    return value;
}

} // namespace vantrel::controls::grid
