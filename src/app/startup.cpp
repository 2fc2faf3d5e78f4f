#include "app/startup.h"

#include "app/errorbox.h"
#include "app/frmlicense.h"
#include "app/frmsplash.h"
#include "app/languagetable.h"
#include "app/main/frmvtl.h"
#include "app/main/languagehost.h"
#include "app/main/ruleseditorlink.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/windowregistry.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/runtimeerror.h"
#include "platform/singleinstance.h"
#include "rules/frmgrid.h"

#include <QApplication>
#include <QCryptographicHash>

#include <array>
#include <memory>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Language folders in the order the start-up walks them.
const std::array<QString, 4> LanguageFolders{QStringLiteral("italiano"), QStringLiteral("espanol"),
                                             QStringLiteral("english"), QStringLiteral("french")};
const std::array<RulesSet, 4> Sets{RulesSet::D1, RulesSet::D2, RulesSet::C1, RulesSet::C2};

std::unique_ptr<pf::SingleInstance>& instanceLock()
{
    static std::unique_ptr<pf::SingleInstance> lock;
    return lock;
}

// One lock per program folder, so copies in other folders run side by side.
QString lockName(const AppPaths& paths)
{
    const QByteArray hash = QCryptographicHash::hash(paths.programFolder().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("vantrel-") + QString::fromLatin1(hash.toHex().left(16));
}

// The error box's words while no language file is loaded.
void englishErrorTexts()
{
    MyModState& mod = MyMod();
    mod.setT(25, QStringLiteral("Routine error:"));
    mod.setT(26, QStringLiteral("Error number"));
    mod.setT(27, QStringLiteral("Error description: "));
}

void missingEnglishFile(const QString& description)
{
    englishErrorTexts();
    pf::MsgBox(RoutineErrorText(QStringLiteral(" Load Language"), 0, description, true), pf::vbOKOnly);
}

void rulesBox(const QString& path, const QString& tail)
{
    pf::MsgBox(QStringLiteral("The rules database:") + CrLf + path + CrLf + tail, pf::vbOKOnly);
}

// Makes a language's rules folder, with its parents, when it is missing. A
// folder that cannot be made ends the start with a box naming it and the
// system's reason.
bool makeRulesFolder(const AppPaths& paths, const QString& language)
{
    const QString folder = paths.rulesFolder(language);
    if (pf::DirExists(folder))
        return true;
    const pf::FileResult made = pf::makeFolder(folder);
    if (!made)
        pf::MsgBox(QStringLiteral("The rules database folder:") + CrLf + folder + CrLf
                       + QStringLiteral("could not be created: ") + made.error,
                   pf::vbOKOnly);
    return made.ok;
}

// Copies each missing rules file of a language from its template; an
// existing rules file is never overwritten. A template that is missing too
// ends the start with the missing-template box; a copy that fails, with a box
// naming the rules file and the system's reason.
bool seedLanguage(const AppPaths& paths, const QString& language)
{
    for (const RulesSet set : Sets) {
        const QString rules = paths.rulesFile(language, set);
        if (pf::FileExists(rules))
            continue;
        const QString source = paths.rulesTemplate(language, set);
        if (!pf::FileExists(source)) {
            rulesBox(source, QStringLiteral("is not present in the default path."));
            return false;
        }
        if (const pf::FileResult copied = CopyFileBinary(source, rules); !copied) {
            rulesBox(rules, QStringLiteral("could not be copied from its template: ") + copied.error);
            return false;
        }
    }
    return true;
}

bool runChecks(const AppPaths& paths, const QString& lockFolder)
{
    MyModState& mod = MyMod();
    mod.EulaFile = paths.eulaFile();
    mod.OptionsFile = paths.optionsFile();

    // A second instance is refused before any window loads or any file is
    // touched: the running one owns options.xml.
    auto& lock = instanceLock();
    if (!lock)
        lock = std::make_unique<pf::SingleInstance>(lockName(paths), lockFolder);
    if (!lock->tryAcquire()) {
        pf::MsgBox(QStringLiteral("Non \u00E8 possibile caricare due istanze contemporanee di questo programma!"),
                   pf::vbInformation | pf::vbOKOnly, QStringLiteral("Operazione annullata"));
        return false;
    }

    if (pf::FileExists(mod.OptionsFile) && pf::fileLength(mod.OptionsFile) == 0)
        pf::deleteFile(mod.OptionsFile);

    if (!pf::FileExists(paths.englishLanguageFile())) {
        missingEnglishFile(QStringLiteral("Language file (ENG) path error"));
        return false;
    }
    if (!pf::FileExists(paths.eulaText(QStringLiteral("en")))) {
        missingEnglishFile(QStringLiteral("Language EULA (ENG) path error"));
        return false;
    }

    mod.AllowConfigEdit = false;
    mod.GridZoom = false;

    // Each language's rules folder, created with its parents when missing,
    // and seeded from the templates.
    for (const QString& language : LanguageFolders) {
        if (!makeRulesFolder(paths, language))
            return false;
        SetRulesPaths(paths, language);
        if (!seedLanguage(paths, language))
            return false;
    }

    // The paths now hold the last language's files: its templates and all
    // four rules files must be there.
    for (const QString& templ : {mod.RulesTemplateD1, mod.RulesTemplateD2, mod.RulesTemplateC1, mod.RulesTemplateC2}) {
        if (!pf::FileExists(templ)) {
            rulesBox(templ, QStringLiteral("is not present in the default path."));
            return false;
        }
    }
    for (const QString& rules : {mod.RulesFileD1, mod.RulesFileD2, mod.RulesFileC1, mod.RulesFileC2}) {
        if (!pf::FileExists(rules)) {
            rulesBox(rules, QStringLiteral(" is not present in the default path."));
            return false;
        }
    }
    return true;
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("   Vantrel  ") + QStringLiteral(VANTREL_VERSION);
}

void SetCaptions()
{
    SetLanguage(languageHost());
    MyModState& mod = MyMod();
    mod.AppTitle = ApplicationTitle();
    frmLicense().setWindowTitle(mod.AppTitle + QStringLiteral("  | EULA|"));
    const QString& lang = mod.LangName;
    if (lang == QLatin1String("ENGLISH") || lang == QLatin1String("ESPANOL") || lang == QLatin1String("FRENCH")
        || lang == QLatin1String("ITALIANO")) {
        frmVTL().setWindowTitle(mod.AppTitle);
        if (RulesEditorLink* editor = rulesEditorLink())
            editor->setCaption(mod.AppTitle);
    }
}

bool StartupChecks(const AppPaths& paths, const QString& lockFolder)
{
    const auto report = [](int number, const QString& description) {
        if (MyMod().T(25).isEmpty())
            englishErrorTexts();
        ShowRoutineError(QStringLiteral(" Main()"), number, description);
    };
    try {
        return runChecks(paths, lockFolder);
    } catch (const pf::RuntimeError& error) {
        report(error.number(), error.description());
    } catch (const std::exception& error) {
        report(pf::rterr::PathFileAccessError, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

bool Main(const AppPaths& paths, const QString& lockFolder)
{
    if (!StartupChecks(paths, lockFolder))
        return false;
    MyModState& mod = MyMod();
    const bool firstStart = !pf::FileExists(mod.EulaFile);
    SetCaptions();
    // Loading the windows may have ended the program (an agreement text that
    // cannot be read).
    if (programEnding())
        return false;
    if (firstStart) {
        frmLicense().show();
        return true;
    }
    if (frmVTL().checkValue(5) == 1) {
        mod.SplashTime = 6;
        frmSplash().show();
    } else {
        frmVTL().show();
    }
    return true;
}

int RunProgram(const AppPaths& paths, const QString& lockFolder)
{
    resetMyMod(paths);
    int code = 0;
    if (Main(paths, lockFolder))
        code = QApplication::exec();
    releaseAllWindows();
    return code;
}

void releaseAllWindows()
{
    // Unloaded first, so that the list of loaded windows keeps none of them.
    if (frmSplashExists())
        frmSplash().unload();
    if (frmLicenseExists())
        frmLicense().unload();
    if (frmVTLExists())
        frmVTL().unload();
    if (rules::frmGridExists())
        rules::frmGrid().unload();
    releaseFrmSplash();
    releaseFrmLicense();
    releaseFrmVTL();
    rules::releaseFrmGrid();
}

void releaseInstanceLock()
{
    instanceLock().reset();
}

} // namespace vantrel::app
