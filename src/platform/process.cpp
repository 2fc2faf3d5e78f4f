#include "platform/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace vantrel::platform {

namespace {
QString withoutExe(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}
} // namespace

QStringList runningProgramNames()
{
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        // The kernel's comm field is cut at 15 characters; the first word of
        // the command line gives the whole name.
        QFile cmdline(proc.filePath(entry + QStringLiteral("/cmdline")));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray first = cmdline.readAll().split('\0').value(0);
            if (!first.isEmpty()) {
                names.append(QFileInfo(QString::fromLocal8Bit(first)).fileName());
                continue;
            }
        }
        QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromLocal8Bit(comm.readAll()).trimmed());
    }
    return names;
}

bool isProcessRunning(const QString& programName)
{
    const QString wanted = withoutExe(QFileInfo(programName).fileName());
    if (wanted.isEmpty())
        return false;
    for (const QString& name : runningProgramNames())
        if (withoutExe(name).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool startProgram(const QString& path, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    qint64 pid = 0;
    if (process.startDetached(&pid))
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace vantrel::platform
