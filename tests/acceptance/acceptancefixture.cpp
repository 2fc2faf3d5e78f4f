#include "acceptancefixture.h"

#include <QDir>

void AcceptanceTest::SetUp()
{
    m_installed = FirefoxSession::installedProgramFolder();
    if (m_installed.isEmpty())
        GTEST_SKIP() << "Firefox ESR is not installed (apt-get install firefox-esr): "
                        "the checks against a real Firefox did not run";
    ASSERT_TRUE(m_scratch.isValid());
    QDir().mkpath(scratch(QStringLiteral("home")));
}

QString AcceptanceTest::copyOfFirefox()
{
    const QString copy = scratch(QStringLiteral("firefox"));
    QString error;
    EXPECT_TRUE(FirefoxSession::copyProgramFolder(m_installed, copy, &error)) << error.toStdString();
    return copy;
}

void AcceptanceTest::startFirefox(FirefoxSession& session, const QString& programFolder, const QString& profile)
{
    QString error;
    ASSERT_TRUE(session.start(programFolder, profile, scratch(QStringLiteral("home")), &error)) << error.toStdString();
}

QJsonValue AcceptanceTest::run(FirefoxSession& session, const QString& script)
{
    QString error;
    const QJsonValue value = session.script(script, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString() << "\nin script: " << script.toStdString();
    return value;
}
