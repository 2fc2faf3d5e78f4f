#pragma once

#include "firefoxsession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The ground of every acceptance test: the installed Firefox ESR (the test
// is skipped, saying so, where there is none) and a scratch folder for the
// copy of its program folder, the profile and the home folder it runs in.
class AcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override;

    QString scratch(const QString& name) const { return m_scratch.filePath(name); }
    // A copy of the installed Firefox's program folder, made once per test.
    QString copyOfFirefox();
    // Starts Firefox from programFolder on the profile; fails the test when
    // it does not answer in time.
    void startFirefox(FirefoxSession& session, const QString& programFolder, const QString& profile);
    // Runs a chrome-context script and fails the test on a script error.
    QJsonValue run(FirefoxSession& session, const QString& script);

    QString m_installed;
    QTemporaryDir m_scratch;
};
