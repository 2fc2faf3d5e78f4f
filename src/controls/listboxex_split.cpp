#include "controls/listboxex_split.h"

#include "platform/runtimeerror.h"

namespace vantrel::controls {

namespace {

constexpr int InvalidArgument = 5;

QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

bool isDelim(const QString& character)
{
    if (character.isEmpty())
        platform::raiseRuntimeError(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    const char16_t c = character.at(0).unicode();
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    return !(letter || c == u'_');
}

// Walks the text keeping the pending run `pending` and the break point
// `breakAt` (its length just before the last delimiter seen). When the run
// with the next character reaches the width, the part before the break point
// becomes a line (blanks trimmed) and the rest stays pending. At the end the
// pending run joins the last line when only the end of the text caused that
// last break, that is when the whole remainder fits beside it; when the width
// caused it too, the remainder is a line of its own, so that no line is wider
// than asked.
QStringList splitToLines(const QString& text, int maxWidth, bool filterLines, const QFontMetrics& metrics)
{
    const QString source = filterLines ? QString(text).remove(QStringLiteral("\r\n")) : text;
    if (source.isEmpty())
        platform::raiseRuntimeError(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));

    QStringList lines;
    QString pending;
    qsizetype breakAt = 0;
    bool lastBreakByWidth = false;
    const qsizetype n = source.size();
    for (qsizetype j = 0; j < n; ++j) {
        const QChar c = source.at(j);
        if (isDelim(QString(c)))
            breakAt = pending.size();
        const bool tooWide = metrics.horizontalAdvance(pending + c) >= maxWidth;
        if (tooWide || j == n - 1) {
            if (breakAt == 0)
                breakAt = pending.size();
            lines.append(trimBlanks(pending.left(breakAt)));
            pending = pending.mid(breakAt);
            breakAt = 0;
            lastBreakByWidth = tooWide;
        }
        pending.append(c);
    }
    if (lastBreakByWidth)
        lines.append(trimBlanks(pending));
    else
        lines.last().append(pending);
    return lines;
}

} // namespace vantrel::controls
