/*
 * Checks the exact text the event log passes to its line callback, and the timestamp text in two
 * locales. RecordingLog stands in for the window's list, so each line is compared character by
 * character, blanks included.
 */
#include "app/main/eventlog.h"

#include "fakefirefox.h"

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::RecordingLog;

TEST(EventLog, LineKindsKeepTheirExactSpacing)
{
    RecordingLog rec;
    rec.log.header(QStringLiteral("   Vantrel  0.1.201"));
    rec.log.event(QStringLiteral("message"));
    rec.log.hint(QStringLiteral("hint"));
    rec.log.file(QStringLiteral("pingsender.exe"));
    const QString stamp = RecordingLog::stamp();
    // The header text brings its own three blanks after the sign. Hints and file names carry no
    // stamp.
    EXPECT_EQ(rec.lines, (QStringList{
                             stamp + QStringLiteral("  \u00A4   Vantrel  0.1.201"),
                             stamp + QStringLiteral("  \u00A4  message"),
                             QStringLiteral(" \u2022 hint"),
                             QStringLiteral("   \u2022   pingsender.exe"),
                         }));
    EXPECT_EQ(rec.shown, 0);
    rec.log.showLast();
    EXPECT_EQ(rec.shown, 1);
}

TEST(EventLog, TimestampIsShortDateAndClockTimeWithoutZone)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 8, 7));
    EXPECT_EQ(logTimestamp(when, QLocale(QLocale::Italian, QLocale::Italy)), QStringLiteral("04/03/26 09:08:07"));
    const QString us = logTimestamp(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // Start and end are tested apart, which leaves the separator before AM open.
    EXPECT_TRUE(us.startsWith(QStringLiteral("3/4/26 9:08:07"))) << qPrintable(us);
    EXPECT_TRUE(us.endsWith(QStringLiteral("AM"))) << qPrintable(us);
}
