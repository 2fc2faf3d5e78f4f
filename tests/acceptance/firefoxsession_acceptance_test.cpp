/*
 * Checks the ground that browser tests stand on: a copied Firefox starts on a new profile, answers
 * scripts and runs from the copy.
 */
#include "acceptancefixture.h"

#include <QFile>

TEST(FirefoxSession, AnswersFromACopyOfItsProgramFolderAndEnds)
{
    FirefoxScratch firefox;
    SKIP_WITHOUT_FIREFOX(firefox);
    const QString copy = firefox.copyOfFirefox();
    ASSERT_FALSE(FirefoxSession::programIn(copy).isEmpty());
    {
        // The session lives in its own block: its destructor stops Firefox at the closing brace,
        // so the file check below looks at the profile after the browser was stopped.
        FirefoxSession session;
        firefox.start(session, copy, firefox.path(QStringLiteral("profile")));
        const QJsonValue version = firefox.run(session, QStringLiteral("return Services.appinfo.version;"));
        EXPECT_FALSE(version.toString().isEmpty());
        std::cout << "Firefox " << version.toString().toStdString() << " from " << firefox.installed().toStdString()
                  << "\n";
        // The copy is what runs, not the installed program.
        EXPECT_EQ(firefox.run(session, QStringLiteral("return Services.dirsvc.get('GreD', Ci.nsIFile).path;")).toString(),
                  copy);
    }
    EXPECT_TRUE(QFile::exists(firefox.path(QStringLiteral("profile/prefs.js"))));
}
