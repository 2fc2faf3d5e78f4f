#pragma once

#include "firefoxsession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The ground of every acceptance test: the installed Firefox ESR and a
// scratch folder for the copy of its program folder, the profiles and the home
// folder it runs in. A test whose SetUp finds no Firefox skips, saying why.
class FirefoxScratch {
public:
    FirefoxScratch();

    bool available() const { return !m_installed.isEmpty(); }
    static const char* missingMessage();
    const QString& installed() const { return m_installed; }

    QString path(const QString& name) const { return m_scratch.filePath(name); }
    // A copy of the installed Firefox's program folder.
    QString copyOfFirefox();
    // Starts Firefox from programFolder on the profile; fails the test when
    // it does not answer in time.
    void start(FirefoxSession& session, const QString& programFolder, const QString& profile);
    // Runs a chrome-context script; a script error fails the test.
    QJsonValue run(FirefoxSession& session, const QString& script);

private:
    QString m_installed;
    QTemporaryDir m_scratch;
};

#define SKIP_WITHOUT_FIREFOX(scratch)                                                                                  \
    do {                                                                                                               \
        if (!(scratch).available())                                                                                    \
            GTEST_SKIP() << FirefoxScratch::missingMessage();                                                          \
    } while (false)
