#include "app/main/frmvtl.h"

// The button array's handler and what its buttons do: APPLY, browse, about,
// the options page and the rules editor; the question boxes.

#include "app/frmsplash.h"
#include "app/main/administrator.h"
#include "app/main/applyengine.h"
#include "app/main/checkvalue.h"
#include "app/main/firefoxfolder.h"
#include "app/main/languagehost.h"
#include "app/main/profilesearch.h"
#include "app/main/ruleseditorlink.h"
#include "app/main/windowcontrols.h"
#include "app/cxml.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "controls/listboxex.h"
#include "controls/searchbox.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/msgbox.h"

#include <QApplication>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

// [Buttons] -------------------------------------------------------------------

int FrmVTL::selectedEdition() const
{
    return Opt[0]->isChecked() ? 0 : Opt[1]->isChecked() ? 1 : -1;
}

void FrmVTL::XPbtn_Click(int index)
{
    MyModState& mod = MyMod();
    TmrBlinkF.stop();
    TmrBlinkP.stop();
    EditionChosen = false;
    mod.PathValid = false;
    LblBlinkReset();

    if (index == 0 || index == 1 || index == 5) {
        const int edition = selectedEdition();
        if (edition < 0) {
            CheckFF();
            TmrBlinkF.start();
            return;
        }
        EditionName = Opt[static_cast<std::size_t>(edition)]->text();
        EditionChosen = true;
    }

    const BusyButton busy(XPbtn[static_cast<std::size_t>(index)]);
    switch (index) {
    case 0:
        apply();
        break;
    case 1:
        m_browser.setInitDir(LblPath->Text().trimmed().isEmpty() || mod.BrowseOk
                                 ? mod.paths.programFolder()
                                 : LblPath->Text());
        hide();
        BrowseFolder(m_browser.InitDir());
        show();
        LblPath->setToolTip(QLatin1Char(' ') + LblPath->Text() + QLatin1Char(' '));
        break;
    case 2:
        mod.SplashTime = 6;
        hide();
        frmSplash().show();
        break;
    case 3:
        SetLanguage(languageHost());
        Opzioni();
        break;
    case 4:
        LstLog->Clear();
        SetCaptions();
        m_log->header(windowTitle());
        ListLogUpdate();
        if (RulesEditorLink* editor = rulesEditorLink()) {
            editor->CaricaGriglia(0, mod.RulesFileC1);
            editor->CaricaGriglia(1, mod.RulesFileC2);
        }
        Opzioni();
        break;
    case 5:
        openRulesEditor();
        break;
    default:
        break;
    }
}

bool FrmVTL::folderNeedsAdministrator(const QString& folder) const
{
    // The Firefox folder needs administrator rights when this process cannot
    // write into it. A folder text off the root names no folder: the folder
    // check refuses it.
    if (!pf::isAbsolutePath(folder))
        return false;
    return pf::DirExists(folder) && !FolderIsWritable(folder) && !IsUserAnAdmin();
}

void FrmVTL::apply()
{
    MyModState& mod = MyMod();
    ApplyChoices choices;
    choices.extensionUpdates = checkValue(0) == 1;
    choices.removeAuxiliary = checkValue(1) == 1;
    choices.allowMultiple = checkValue(3) == 1;
    choices.writePolicies = checkValue(4) == 1;

    if (folderNeedsAdministrator(LblPath->Text())) {
        setVbValue(ChkCustom[2], 0);
        ChkCustom[2]->setEnabled(false);
        AdminRequest();
        return;
    }

    const QString folder = LblPath->Text();
    const bool standard = Opt[0]->isChecked();
    FirefoxExe = standard ? standardFirefoxExe(folder) : portableFirefox64Exe(folder);
    ChkFF(FirefoxExe);
    if (!mod.PathValid)
        return;
    const bool applied = standard ? applyStandardEdition(folder, choices, *m_log)
                                  : applyPortableEdition(folder, choices, *m_log);
    if (!applied) {
        ListLogUpdate();
        return;
    }
    if (standard && checkValue(2) == 1 && pf::FileExists(mod.MaintUninstaller)) {
        hide();
        QString error;
        if (!m_uninstaller.start(mod.MaintUninstaller, &error)) {
            m_log->event(QStringLiteral("ERROR: could not start %1 (%2)")
                             .arg(mod.MaintUninstaller, error));
            show();
            ListLogUpdate();
            return;
        }
    }
    Done();
}

void FrmVTL::BrowseFolder(const QString& initialPath)
{
    MyModState& mod = MyMod();
    m_browser.Clear();
    m_browser.setInitDir(initialPath);
    m_browser.setFlagsDialog(6184);
    int iconIndex = 0;
    // The edition captions from the language files are trimmed, so the blank
    // the built-in captions began with is put back before the edition's name.
    const QString edition = mod.EditionCaption.startsWith(QLatin1Char(' ')) ? mod.EditionCaption
                                                                            : QLatin1Char(' ') + mod.EditionCaption;
    mod.BrowseOk = m_browser.ShowBrowseForFolder(this, QStringLiteral("Seleziona il percorso della cartella di") + edition,
                                                 false, 0, &iconIndex);
    if (!mod.BrowseOk)
        return;
    // The folder is saved in options.xml at the end: one whose name the file
    // cannot keep would be lost without a word, so it is not taken.
    if (!storeCanHold(m_browser.FileName())) {
        mod.BrowseOk = false;
        pf::MsgBox(mod.T(87), pf::vbExclamation | pf::vbOKOnly, mod.AppTitle);
        return;
    }
    LblPath->setText(m_browser.FileName());
}

void FrmVTL::openRulesEditor()
{
    MyModState& mod = MyMod();
    UpdateAllowConfigEdit(checkValue(6));
    const QString folder = LblPath->Text();
    if (Opt[0]->isChecked()) {
        FirefoxExe = standardFirefoxExe(folder);
        ChkFF(FirefoxExe);
    } else {
        FirefoxExe = portableFirefoxExe(folder);
        Firefox64Exe = portableFirefox64Exe(folder);
        ChkFF(FirefoxExe, Firefox64Exe);
    }
    if (!mod.PathValid)
        return;
    mod.ProfileCount = 0;
    mod.ProfilePos = 0;
    if (mod.IsPortable) {
        mod.UserJsPath = pf::resolvePath(folder, QStringLiteral("Data\\profile\\user.js"));
    } else {
        Chk_FF_standard_ProfilePath();
        mod.ProfileFile = Trova_Directory(mod.ProfileFile);
        mod.UserJsPath = mod.ProfileFile + QStringLiteral("user.js");
    }
    RulesEditorLink* editor = rulesEditorLink();
    if (!editor)
        return;
    hide();
    editor->CaricaGriglia(0, mod.RulesFileC1);
    editor->showFromMain();
}

void FrmVTL::Chk_FF_standard_ProfilePath()
{
    MyModState& mod = MyMod();
    ProfileSearch search;
    search.lastFile = mod.ProfileFile;
    for (const QString& root : profilesRoots())
        findProfileFiles(root, search, *m_log, mod.T(77), mod.T(78));
    mod.ProfileDirs = search.dirs;
    mod.ProfilePos = static_cast<int>(search.dirs.size());
    mod.ProfileCount = search.foldersLogged;
    mod.ProfileFile = search.lastFile;
}

void FrmVTL::AdminRequest()
{
    const MyModState& mod = MyMod();
    ShowConfirmation(mod.T(32) + CrLf + CrLf + mod.T(33));
    // Yes ends the program at once, without the closing steps: nothing is saved.
    if (mod.MsgAnswer)
        EndProgram();
}

void FrmVTL::ShowMessage(const QString& prompt, int kind)
{
    static const int styles[] = {pf::vbYesNo | pf::vbQuestion, pf::vbOKOnly | pf::vbCritical,
                                 pf::vbOKOnly | pf::vbInformation, pf::vbOKCancel | pf::vbExclamation};
    QApplication::beep();
    const int answer = pf::MsgBox(prompt, styles[kind], MyMod().AppTitle);
    MyMod().MsgAnswer = answer == pf::vbYes || answer == pf::vbOK;
}

void FrmVTL::ShowConfirmation(const QString& message)
{
    ShowMessage(message, 0);
}

} // namespace vantrel::app
