#include "app/main/uninstallerwatch.h"

#include "platform/files.h"
#include "platform/process.h"

#include <QProcess>

#include <cerrno>
#include <signal.h>

namespace vantrel::app {

namespace {

bool startDetached(const QString& program, qint64* pid, QString* error)
{
    QProcess process;
    process.setProgram(program);
    if (process.startDetached(pid))
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

bool pidAlive(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QString maintenanceUninstallerPath(const QString& programFilesFolder)
{
    if (programFilesFolder.isEmpty())
        return {};
    return platform::resolvePath(programFilesFolder, QStringLiteral("Mozilla Maintenance Service\\Uninstall.exe"));
}

UninstallerWatch::UninstallerWatch(QObject* parent)
    : QObject(parent)
    , m_starter(&startDetached)
    , m_pidRunning(&pidAlive)
    , m_processRunning(&platform::isProcessRunning)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &UninstallerWatch::tick);
}

bool UninstallerWatch::start(const QString& uninstaller, QString* error)
{
    m_pid = 0;
    if (!m_starter(uninstaller, &m_pid, error))
        return false;
    m_timer.start();
    return true;
}

void UninstallerWatch::tick()
{
    if (m_processRunning(QString::fromLatin1(UninstallerWorkerName)) || m_pidRunning(m_pid))
        return;
    m_timer.stop();
    emit finished();
}

} // namespace vantrel::app
