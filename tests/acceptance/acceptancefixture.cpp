/*
 * Ties the browser session to a scratch folder and to GoogleTest: its helpers turn error texts
 * into test failures that show the reason.
 */
#include "acceptancefixture.h"

#include <QDir>

FirefoxScratch::FirefoxScratch()
    : m_installed(FirefoxSession::installedProgramFolder())
{
    QDir().mkpath(path(QStringLiteral("home")));
}

const char* FirefoxScratch::missingMessage()
{
    return "Firefox ESR is not installed (apt-get install firefox-esr): the checks against a real Firefox did not run";
}

QString FirefoxScratch::copyOfFirefox()
{
    const QString copy = path(QStringLiteral("firefox"));
    QString error;
    EXPECT_TRUE(FirefoxSession::copyProgramFolder(m_installed, copy, &error)) << error.toStdString();
    return copy;
}

void FirefoxScratch::start(FirefoxSession& session, const QString& programFolder, const QString& profile)
{
    QString error;
    // ASSERT_TRUE returns from start() alone, so the calling test goes on after a failure. It
    // compiles only in a void function; run(), which returns a value, has to use EXPECT_TRUE.
    ASSERT_TRUE(session.start(programFolder, profile, path(QStringLiteral("home")), &error)) << error.toStdString();
}

QJsonValue FirefoxScratch::run(FirefoxSession& session, const QString& script)
{
    QString error;
    const QJsonValue value = session.script(script, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString() << "\nin script: " << script.toStdString();
    return value;
}
