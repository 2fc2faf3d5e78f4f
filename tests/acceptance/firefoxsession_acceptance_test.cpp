#include "acceptancefixture.h"

#include <QFile>

TEST_F(AcceptanceTest, FirefoxAnswersFromACopyOfItsProgramFolderAndEnds)
{
    const QString firefox = copyOfFirefox();
    ASSERT_FALSE(FirefoxSession::programIn(firefox).isEmpty());
    {
        FirefoxSession session;
        startFirefox(session, firefox, scratch(QStringLiteral("profile")));
        const QJsonValue version = run(session, QStringLiteral("return Services.appinfo.version;"));
        EXPECT_FALSE(version.toString().isEmpty());
        std::cout << "Firefox " << version.toString().toStdString() << " from " << m_installed.toStdString() << "\n";
        // The copy is what runs, not the installed program.
        EXPECT_EQ(run(session, QStringLiteral("return Services.dirsvc.get('GreD', Ci.nsIFile).path;")).toString(),
                  firefox);
    }
    EXPECT_TRUE(QFile::exists(scratch(QStringLiteral("profile/prefs.js"))));
}
