/*
 * Runs a real Firefox as a child process and talks to it over a local socket. start() picks a
 * port, writes it into the profile, launches the program and retries the connection until Firefox
 * answers; script() depends on that having succeeded. stop() asks Firefox to quit and kills it if
 * it stays; the destructor calls it, so leaving a scope ends the browser too. What Firefox prints
 * gathers in m_output along the way.
 */
#include "firefoxsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTcpServer>
#include <QThread>

#include <filesystem>
#include <system_error>

namespace {

constexpr int StartTimeoutMs = 90000;

quint16 freeLocalPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port. The probe is closed again so that Firefox can
    // listen there; a result of 0 means that none was found.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

FirefoxSession::~FirefoxSession()
{
    stop();
}

QString FirefoxSession::installedProgramFolder()
{
    const QString configured = qEnvironmentVariable("VANTREL_FIREFOX_DIR");
    // The variable replaces the standard folders, so a wrong path in it finds no Firefox rather
    // than another one.
    const QStringList candidates = configured.isEmpty()
        ? QStringList{QStringLiteral("/usr/lib/firefox-esr"), QStringLiteral("/usr/lib/firefox")}
        : QStringList{configured};
    for (const QString& candidate : candidates) {
        // The canonical path is empty when the candidate does not exist.
        const QString folder = QFileInfo(candidate).canonicalFilePath();
        if (!folder.isEmpty() && !programIn(folder).isEmpty())
            return folder;
    }
    return {};
}

QString FirefoxSession::programIn(const QString& folder)
{
    for (const char* name : {"firefox-esr", "firefox-bin", "firefox"}) {
        const QFileInfo program(QDir(folder).filePath(QString::fromLatin1(name)));
        if (program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return {};
}

bool FirefoxSession::copyProgramFolder(const QString& from, const QString& to, QString* error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    // This overload reports through code instead of throwing. With no overwrite option, a file
    // already present at the target is an error.
    fs::copy(fs::path(from.toStdString()), fs::path(to.toStdString()), fs::copy_options::recursive, code);
    if (code) {
        *error = QString::fromStdString(code.message());
        return false;
    }
    return true;
}

bool FirefoxSession::start(const QString& programFolder, const QString& profileFolder, const QString& homeFolder,
                           QString* error)
{
    const QString program = programIn(programFolder);
    if (program.isEmpty()) {
        *error = QStringLiteral("no Firefox program in ") + programFolder;
        return false;
    }
    const quint16 port = freeLocalPort();
    if (port == 0) {
        *error = QStringLiteral("no free local port");
        return false;
    }
    // The port goes into prefs.js, which Firefox reads before user.js, so the
    // user.js under test stays exactly as Vantrel wrote it.
    QDir().mkpath(profileFolder);
    QFile prefs(QDir(profileFolder).filePath(QStringLiteral("prefs.js")));
    // Appending keeps the preferences that the profile already holds.
    if (!prefs.open(QIODevice::Append)) {
        *error = prefs.errorString();
        return false;
    }
    prefs.write("user_pref(\"marionette.port\", " + QByteArray::number(port) + ");\n");
    prefs.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), homeFolder);
    environment.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MOZ_HEADLESS"), QStringLiteral("1"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    // Has to precede start(): a process keeps the environment it was launched with.
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, {QStringLiteral("-headless"), QStringLiteral("-marionette"),
                              QStringLiteral("-remote-allow-system-access"), QStringLiteral("-no-remote"),
                              QStringLiteral("-profile"), profileFolder});
    if (!m_process.waitForStarted(StartTimeoutMs)) {
        *error = m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(StartTimeoutMs);
    QString lastError;
    // Failed connections are normal while Firefox starts up. The deadline is checked between
    // tries, each of which may take 2 seconds to connect and 2 more for the greeting, so the wait
    // can run a little past 90 seconds.
    while (!m_client.connectTo(port, 2000, &lastError)) {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        if (m_process.state() == QProcess::NotRunning) {
            *error = QStringLiteral("Firefox ended before it answered: ") + m_output;
            return false;
        }
        if (deadline.hasExpired()) {
            *error = QStringLiteral("Firefox did not answer on port %1 in time: %2").arg(port).arg(lastError);
            stop();
            return false;
        }
        QThread::msleep(200);
    }
    // When this command or the next fails, Firefox is still running; stop() or the destructor ends
    // it.
    if (m_client.command(QStringLiteral("WebDriver:NewSession"), QJsonObject{{QStringLiteral("capabilities"), QJsonObject{}}}, error)
            .isUndefined())
        return false;
    return !m_client.command(QStringLiteral("Marionette:SetContext"), QJsonObject{{QStringLiteral("value"), QStringLiteral("chrome")}}, error)
                .isUndefined();
}

QJsonValue FirefoxSession::script(const QString& body, QString* error)
{
    return m_client.executeScript(body, error);
}

void FirefoxSession::stop()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    if (m_client.isConnected()) {
        QString ignored;
        // The answer is ignored, since the wait below decides whether Firefox has gone.
        m_client.command(QStringLiteral("Marionette:Quit"), QJsonObject{{QStringLiteral("flags"), QJsonArray{QStringLiteral("eForceQuit")}}},
                         &ignored, 15000);
        m_client.close();
    }
    if (!m_process.waitForFinished(15000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_output += QString::fromLocal8Bit(m_process.readAll());
}
