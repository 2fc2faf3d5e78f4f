#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace vantrel::app {

// The maintenance service's uninstaller below the program-files folder; empty
// when the system has no such folder (Linux).
QString maintenanceUninstallerPath(const QString& programFilesFolder);

// The process that does the uninstaller's work.
inline constexpr auto UninstallerWorkerName = "Un_A.exe";

// Starts the maintenance-service uninstaller and polls once a second until
// it is done: the wait goes on while its worker process "Un_A.exe" runs or
// the started program itself still runs (the worker may not be up yet at the
// first tick).
class UninstallerWatch : public QObject {
    Q_OBJECT
public:
    using Starter = std::function<bool(const QString& program, qint64* pid, QString* error)>;
    using PidRunning = std::function<bool(qint64 pid)>;
    using ProcessRunning = std::function<bool(const QString& name)>;

    explicit UninstallerWatch(QObject* parent = nullptr);

    void setStarter(Starter starter) { m_starter = std::move(starter); }
    void setPidRunning(PidRunning running) { m_pidRunning = std::move(running); }
    void setProcessRunning(ProcessRunning running) { m_processRunning = std::move(running); }

    // false, with the system's reason, when the program cannot be started.
    bool start(const QString& uninstaller, QString* error);
    bool waiting() const { return m_timer.isActive(); }
    const QTimer& timer() const { return m_timer; }

    // TmrProcess tick.
    void tick();

signals:
    void finished();

private:
    QTimer m_timer;
    qint64 m_pid = 0;
    Starter m_starter;
    PidRunning m_pidRunning;
    ProcessRunning m_processRunning;
};

} // namespace vantrel::app
