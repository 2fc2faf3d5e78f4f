#include "app/main/applyengine.h"

#include "app/main/eventlog.h"
#include "app/main/firefoxfolder.h"
#include "app/main/policytemplates.h"
#include "app/main/portableini.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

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

// The chosen Firefox folder as APPLY changes it. Firefox reads its files
// through links (Debian's firefox-esr links its distribution folder to
// /usr/share/firefox-esr/distribution), so APPLY writes and deletes through
// them as well; a change that a link takes out of the chosen folder is named
// in the log with the place it really landed.
class ChosenFolder {
public:
    ChosenFolder(const QString& folder, EventLog& log)
        : m_real(QFileInfo(folder).canonicalFilePath()), m_log(log)
    {
    }
    EventLog& log() const { return m_log; }

    // After path was written, where the bytes went: a link of that name is
    // written through.
    void written(const QString& path) const { note(path, QFileInfo(path).canonicalFilePath()); }
    // Before path is deleted, what goes: a link of that name is deleted itself.
    void deleting(const QString& path) const
    {
        const QFileInfo entry(path);
        note(path, pf::joinPath(QFileInfo(entry.path()).canonicalFilePath(), entry.fileName()));
    }

private:
    void note(const QString& path, const QString& real) const
    {
        if (m_real.isEmpty() || real.isEmpty() || real.startsWith(pf::joinPath(m_real, QString())))
            return;
        m_log.event(QStringLiteral("NOTE: %1 leads through a link out of the Firefox folder, to %2").arg(path, real));
    }

    QString m_real;
    EventLog& m_log;
};

// distribution/policies.json below one Firefox program folder, the folder
// created when missing.
bool writePolicies(const QString& firefoxDir, const QByteArray& policies, const ChosenFolder& chosen)
{
    EventLog& log = chosen.log();
    const QString folder = pf::resolvePath(firefoxDir, QStringLiteral("distribution"));
    if (!pf::DirExists(folder)) {
        if (const pf::FileResult made = pf::makeFolder(folder); !made)
            return failed(log, QStringLiteral("could not create the folder"), folder, made.error);
    }
    const QString target = pf::resolvePath(folder, QStringLiteral("policies.json"));
    if (const pf::FileResult written = pf::writeFileAtomic(target, policies + CrLf); !written)
        return failed(log, QStringLiteral("could not write"), target, written.error);
    chosen.written(target);
    return true;
}

// Removes distribution/policies.json and then the distribution folder, the
// folder only when it is left empty (Linux packages keep search plug-ins there).
bool removePolicies(const QString& firefoxDir, const ChosenFolder& chosen)
{
    EventLog& log = chosen.log();
    const QString folder = pf::resolvePath(firefoxDir, QStringLiteral("distribution"));
    const QString target = pf::resolvePath(folder, QStringLiteral("policies.json"));
    if (!pf::FileExists(target))
        return true;
    chosen.deleting(target);
    if (const pf::FileResult deleted = pf::deleteFile(target); !deleted)
        return failed(log, QStringLiteral("could not delete"), target, deleted.error);
    if (folderIsEmpty(folder)) {
        if (const pf::FileResult removed = pf::removeEmptyFolder(folder); !removed)
            return failed(log, QStringLiteral("could not remove the folder"), folder, removed.error);
    }
    return true;
}

bool removeAuxiliary(const QString& firefoxDir, const ChosenFolder& chosen)
{
    for (const QString& program : auxiliaryPrograms()) {
        for (const QString& name : programFileNames(program)) {
            const QString path = pf::resolvePath(firefoxDir, name);
            if (!pf::FileExists(path))
                continue;
            chosen.deleting(path);
            if (const pf::FileResult deleted = pf::deleteFile(path); !deleted)
                return failed(chosen.log(), QStringLiteral("could not delete"), path, deleted.error);
        }
    }
    return true;
}

bool completeIni(const QString& folder, const ApplyChoices& choices, const ChosenFolder& chosen)
{
    const QString path = portableIniPath(folder);
    if (const pf::FileResult done = AllowMultiFirefox(folder, choices.allowMultiple); !done)
        return failed(chosen.log(), QStringLiteral("could not write"), path, done.error);
    if (pf::FileExists(path))
        chosen.written(path);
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
    const ChosenFolder chosen(folder, log);
    if (choices.writePolicies) {
        if (!writePolicies(folder, policiesTemplate(choices.extensionUpdates), chosen))
            return false;
    } else if (!removePolicies(folder, chosen)) {
        return false;
    }
    if (choices.removeAuxiliary && !removeAuxiliary(folder, chosen))
        return false;
    if (programFileExists(standardFirefoxExe(folder)) && !completeIni(folder, choices, chosen))
        return false;
    return true;
}

bool applyPortableEdition(const QString& folder, const ApplyChoices& choices, EventLog& log)
{
    const QStringList programDirs{pf::resolvePath(folder, QStringLiteral("App\\Firefox")),
                                  pf::resolvePath(folder, QStringLiteral("App\\Firefox64"))};
    const ChosenFolder chosen(folder, log);
    if (choices.removeAuxiliary) {
        for (const QString& dir : programDirs)
            if (pf::DirExists(dir) && !removeAuxiliary(dir, chosen))
                return false;
    }
    const QByteArray policies = policiesTemplate(choices.extensionUpdates);
    for (const QString& dir : programDirs) {
        if (!pf::DirExists(dir))
            continue;
        const bool ok = choices.writePolicies ? writePolicies(dir, policies, chosen) : removePolicies(dir, chosen);
        if (!ok)
            return false;
    }
    if (programFileExists(portableFirefox64Exe(folder)) && !completeIni(folder, choices, chosen))
        return false;
    return true;
}

} // namespace vantrel::app
