#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

namespace vantrel::app {

// The date and time as the log shows them: the locale's short date, one blank
// and its long time (without a time-zone name), trimmed.
QString logTimestamp(const QDateTime& when, const QLocale& locale = QLocale());

// Builds the event log's lines and hands them to the list that shows them.
// The clock is injectable so that tests get fixed timestamps.
class EventLog {
public:
    using Clock = std::function<QDateTime()>;
    using AddLine = std::function<void(const QString&)>;
    using ShowLast = std::function<void()>;

    EventLog(AddLine addLine, ShowLast showLast, Clock clock = &QDateTime::currentDateTime,
             QLocale locale = QLocale());

    QString timestamp() const;

    // timestamp & "  ¤  " & message
    void event(const QString& message);
    // timestamp & "  ¤" & caption: the header line, nothing between sign and caption
    void header(const QString& caption);
    // " • " & text, no timestamp
    void hint(const QString& text);
    // "   •   " & name, no timestamp
    void file(const QString& name);
    // ListLogUpdate: refresh the list and bring its last line into view.
    void showLast();

private:
    AddLine m_addLine;
    ShowLast m_showLast;
    Clock m_clock;
    QLocale m_locale;
};

} // namespace vantrel::app
