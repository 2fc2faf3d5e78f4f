#pragma once

#include "marionetteclient.h"

#include <QJsonValue>
#include <QProcess>
#include <QString>

// One headless Firefox for a test: started from a program folder on a
// profile, on a free local port, with Marionette in the chrome context so that
// scripts can read Services.policies and Services.prefs. Always ended when
// the session goes.
class FirefoxSession {
public:
    FirefoxSession() = default;
    ~FirefoxSession();
    FirefoxSession(const FirefoxSession&) = delete;
    FirefoxSession& operator=(const FirefoxSession&) = delete;

    // The program folder of the installed Firefox ESR (links resolved), or
    // the empty text when it is not installed. VANTREL_FIREFOX_DIR overrides.
    static QString installedProgramFolder();
    static QString programIn(const QString& folder);   // firefox-esr, firefox-bin or firefox
    // Copies a program folder whole, links followed, so that nothing done to
    // the copy reaches the installed Firefox.
    static bool copyProgramFolder(const QString& from, const QString& to, QString* error);

    bool start(const QString& programFolder, const QString& profileFolder, const QString& homeFolder, QString* error);
    QJsonValue script(const QString& body, QString* error);
    void stop();

    // What Firefox wrote to its standard output and error.
    QString output() const { return m_output; }

private:
    QProcess m_process;
    MarionetteClient m_client;
    QString m_output;
};
