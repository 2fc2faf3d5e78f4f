#include "app/main/applyengine.h"

#include "app/main/eventlog.h"
#include "app/main/firefoxfolder.h"
#include "app/main/policytemplates.h"
#include "app/main/portableini.h"
#include "platform/files.h"

#include <QDir>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QByteArray CrLf = QByteArrayLiteral("\r\n");

bool folderIsEmpty(const QString& folder)
{
    return QDir(folder)
        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool failed(EventLog& log, const QString& action, const QString& path, const QString& reason)
{
    log.event(QStringLiteral("ERROR: %1 %2 (%3)").arg(action, path, reason));
    return false;
}

// distribution/policies.json below one Firefox program folder, the folder
// created when missing.
bool writePolicies(const QString& firefoxDir, const QByteArray& policies, EventLog& log)
{
    const QString folder = pf::resolvePath(firefoxDir, QStringLiteral("distribution"));
    if (!pf::DirExists(folder)) {
        if (const pf::FileResult made = pf::makeFolder(folder); !made)
            return failed(log, QStringLiteral("could not create the folder"), folder, made.error);
    }
    const QString target = pf::resolvePath(folder, QStringLiteral("policies.json"));
    if (const pf::FileResult written = pf::writeFileAtomic(target, policies + CrLf); !written)
        return failed(log, QStringLiteral("could not write"), target, written.error);
    return true;
}

// Removes distribution/policies.json and then the distribution folder, the
// folder only when it is left empty (Linux packages keep search plug-ins there).
bool removePolicies(const QString& firefoxDir, EventLog& log)
{
    const QString folder = pf::resolvePath(firefoxDir, QStringLiteral("distribution"));
    const QString target = pf::resolvePath(folder, QStringLiteral("policies.json"));
    if (!pf::FileExists(target))
        return true;
    if (const pf::FileResult deleted = pf::deleteFile(target); !deleted)
        return failed(log, QStringLiteral("could not delete"), target, deleted.error);
    if (folderIsEmpty(folder)) {
        if (const pf::FileResult removed = pf::removeEmptyFolder(folder); !removed)
            return failed(log, QStringLiteral("could not remove the folder"), folder, removed.error);
    }
    return true;
}

bool removeAuxiliary(const QString& firefoxDir, EventLog& log)
{
    for (const QString& program : auxiliaryPrograms()) {
        for (const QString& name : programFileNames(program)) {
            const QString path = pf::resolvePath(firefoxDir, name);
            if (!pf::FileExists(path))
                continue;
            if (const pf::FileResult deleted = pf::deleteFile(path); !deleted)
                return failed(log, QStringLiteral("could not delete"), path, deleted.error);
        }
    }
    return true;
}

bool completeIni(const QString& folder, const ApplyChoices& choices, EventLog& log)
{
    if (const pf::FileResult done = AllowMultiFirefox(folder, choices.allowMultiple); !done)
        return failed(log, QStringLiteral("could not write"), portableIniPath(folder), done.error);
    return true;
}

} // namespace

const QStringList& auxiliaryPrograms()
{
    static const QStringList programs{
        QStringLiteral("crashreporter.exe"),   QStringLiteral("maintenanceservice.exe"),
        QStringLiteral("maintenanceservice_installer.exe"), QStringLiteral("minidump-analyzer.exe"),
        QStringLiteral("pingsender.exe"),      QStringLiteral("updater.exe"),
        QStringLiteral("crashreporter.ini"),
    };
    return programs;
}

bool applyStandardEdition(const QString& folder, const ApplyChoices& choices, EventLog& log)
{
    if (choices.writePolicies) {
        if (!writePolicies(folder, policiesTemplate(choices.extensionUpdates), log))
            return false;
    } else if (!removePolicies(folder, log)) {
        return false;
    }
    if (choices.removeAuxiliary && !removeAuxiliary(folder, log))
        return false;
    if (programFileExists(standardFirefoxExe(folder)) && !completeIni(folder, choices, log))
        return false;
    return true;
}

bool applyPortableEdition(const QString& folder, const ApplyChoices& choices, EventLog& log)
{
    const QStringList programDirs{pf::resolvePath(folder, QStringLiteral("App\\Firefox")),
                                  pf::resolvePath(folder, QStringLiteral("App\\Firefox64"))};
    if (choices.removeAuxiliary) {
        for (const QString& dir : programDirs)
            if (pf::DirExists(dir) && !removeAuxiliary(dir, log))
                return false;
    }
    const QByteArray policies = policiesTemplate(choices.extensionUpdates);
    for (const QString& dir : programDirs) {
        if (!pf::DirExists(dir))
            continue;
        const bool ok = choices.writePolicies ? writePolicies(dir, policies, log) : removePolicies(dir, log);
        if (!ok)
            return false;
    }
    if (programFileExists(portableFirefox64Exe(folder)) && !completeIni(folder, choices, log))
        return false;
    return true;
}

} // namespace vantrel::app
