#include "app/main/eventlog.h"

#include <QRegularExpression>

namespace vantrel::app {

QString logTimestamp(const QDateTime& when, const QLocale& locale)
{
    // Qt's long time format ends in the time-zone name ("t"); the log shows the
    // clock time only, as the short date + long time of the desktop does.
    static const QRegularExpression zoneToken(QStringLiteral("\\s*t+(?=\\s|$)"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(zoneToken);
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QString time = locale.toString(when.time(), timeFormat.trimmed());
    return (date + QLatin1Char(' ') + time).trimmed();
}

EventLog::EventLog(AddLine addLine, ShowLast showLast, Clock clock, QLocale locale)
    : m_addLine(std::move(addLine))
    , m_showLast(std::move(showLast))
    , m_clock(std::move(clock))
    , m_locale(std::move(locale))
{
}

QString EventLog::timestamp() const
{
    return logTimestamp(m_clock(), m_locale);
}

void EventLog::event(const QString& message)
{
    m_addLine(timestamp() + QStringLiteral("  \u00A4  ") + message);
}

void EventLog::header(const QString& caption)
{
    m_addLine(timestamp() + QStringLiteral("  \u00A4") + caption);
}

void EventLog::hint(const QString& text)
{
    m_addLine(QStringLiteral(" \u2022 ") + text);
}

void EventLog::file(const QString& name)
{
    m_addLine(QStringLiteral("   \u2022   ") + name);
}

void EventLog::showLast()
{
    if (m_showLast)
        m_showLast();
}

} // namespace vantrel::app
