/*
 * Test helpers: a throwaway folder tree on the real disk, and an event log that records its output
 * at a fixed moment. Paths given to the tree are relative to its root, and the tree goes away with
 * the object.
 */
#pragma once

#include "app/main/eventlog.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::app::testing {

// A temporary folder to build fake Firefox trees in, with small file helpers.
class FakeTree {
public:
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    void write(const QString& relative, const QByteArray& bytes = "x") const
    {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        // A failed assertion leaves this function only; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(target);
        file.write(bytes);
    }
    void mkdir(const QString& relative) const { QDir().mkpath(path(relative)); }
    bool isFile(const QString& relative) const { return QFileInfo(path(relative)).isFile(); }
    bool isDir(const QString& relative) const { return QFileInfo(path(relative)).isDir(); }
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        // The marker tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
};

// An event log that keeps its lines, stamped with a fixed time.
class RecordingLog {
public:
    static QDateTime fixedTime() { return QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)); }
    // Both callbacks hold this object's address, so a copy would still write into the first one.
    RecordingLog()
        : log([this](const QString& line) { lines.append(line); }, [this] { ++shown; },
              &RecordingLog::fixedTime, QLocale(QLocale::Italian, QLocale::Italy))
    {
    }
    // This is fixedTime() in the Italian short format; change both together.
    static QString stamp() { return QStringLiteral("31/12/26 14:05:09"); }

    QStringList lines;
    int shown = 0;
    EventLog log;
};

} // namespace vantrel::app::testing
