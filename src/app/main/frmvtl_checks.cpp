#include "app/main/frmvtl.h"

// The edition and folder checks, the maintenance option, the blinking frames,
// the fixed event-log writers and the caption half of Carica_Lingua.

#include "app/frmsplash.h"
#include "app/languagetable.h"
#include "app/main/administrator.h"
#include "app/main/checkvalue.h"
#include "app/main/firefoxfolder.h"
#include "app/main/ruleseditorlink.h"
#include "app/main/windowcontrols.h"
#include "app/mymod.h"
#include "controls/framebox.h"
#include "controls/listboxex.h"
#include "controls/searchbox.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/olecolor.h"

namespace vantrel::app {

namespace pf = vantrel::platform;

// [Checks] --------------------------------------------------------------------

void FrmVTL::ChkFF(const QString& firefoxExe, const QString& firefox64Exe)
{
    MyModState& mod = MyMod();
    const int edition = selectedEdition();
    EditionName = edition < 0 ? QString() : Opt[static_cast<std::size_t>(edition)]->text();
    if (programFileExists(firefoxExe) || (!firefox64Exe.isEmpty() && programFileExists(firefox64Exe))) {
        mod.PathValid = true;
        return;
    }
    TmrBlinkF.start();
    TmrBlinkP.start();
    for (const QString& line : folderCheckErrorLines(EditionName, LblPath->Text()))
        m_log->event(line);
    ListLogUpdate();
    mod.PathValid = false;
}

void FrmVTL::Opt_Click(int index)
{
    MyModState& mod = MyMod();
    TmrBlinkF.stop();
    TmrBlinkP.stop();
    LblBlinkReset();
    if (index == 0) {
        setVbValue(ChkCustom[2], 0);
        ChkCustom[2]->setEnabled(IsUserAnAdmin());
        mod.IsPortable = false;
    } else {
        ChkCustom[2]->setEnabled(false);
        mod.IsPortable = true;
    }
    mod.EditionCaption = Opt[static_cast<std::size_t>(index)]->text();
}

void FrmVTL::ChkCustom_Click(int index)
{
    MyModState& mod = MyMod();
    EditionChosen = Opt[0]->isChecked() || Opt[1]->isChecked();
    mod.PathValid = false;
    if (!EditionChosen) {
        CheckFF();
        setVbValue(ChkCustom[2], 0);
        TmrBlinkF.start();
        return;
    }
    const bool ticked = checkValue(index) == 1;
    if (index == 0 && ticked)
        Extension();
    else if (index == 1 && ticked)
        Warning();
    else if (index == 2)
        Check_MM_Service();
    else if (index == 6)
        UpdateAllowConfigEdit(checkValue(6));
    CenterForm(*this);
}

void FrmVTL::Check_MM_Service()
{
    const MyModState& mod = MyMod();
    if (pf::FileExists(mod.MaintUninstaller) && Opt[0]->isChecked() && IsUserAnAdmin()) {
        ChkCustom[2]->setEnabled(true);
        return;
    }
    setVbValue(ChkCustom[2], 0);
    ChkCustom[2]->setEnabled(false);
    NOmanteinance();
}

void FrmVTL::TmrProcess_Finished()
{
    setVbValue(ChkCustom[2], 0);
    if (!pf::FileExists(MyMod().MaintUninstaller))
        ChkCustom[2]->setEnabled(false);
    show();
}

void FrmVTL::LblBlinkReset()
{
    for (controls::FrameBox* frame : {FrameBox[1], FrameBox[2]}) {
        frame->setTextBoxColor(0);
        frame->setFrameColor(0);
    }
}

void FrmVTL::blink(controls::FrameBox* frame)
{
    const pf::OleColor color = frame->TextBoxColor() == 0 ? pf::vbRed : 0;
    frame->setTextBoxColor(color);
    frame->setFrameColor(color);
}

void FrmVTL::TmrBlinkF_Timer()
{
    blink(FrameBox[1]);
}

void FrmVTL::TmrBlinkP_Timer()
{
    blink(FrameBox[2]);
}

// [Log] -----------------------------------------------------------------------

void FrmVTL::ListLogUpdate()
{
    LstLog->Refresh();
    LstLog->setListIndex(LstLog->ListCount());
}

void FrmVTL::CheckFF()
{
    const MyModState& mod = MyMod();
    m_log->event(mod.T(39));
    m_log->hint(mod.T(7));
    m_log->hint(mod.T(8));
    ListLogUpdate();
}

void FrmVTL::Warning()
{
    const MyModState& mod = MyMod();
    m_log->event(mod.T(37));
    m_log->event(mod.T(38));
    for (const char* name : {"crashreporter.exe", "maintenanceservice.exe", "maintenanceservice_installer.exe",
                             "minidump-analyzer.exe", "pingsender.exe"})
        m_log->file(QString::fromLatin1(name));
    ListLogUpdate();
}

void FrmVTL::Extension()
{
    const MyModState& mod = MyMod();
    m_log->event(mod.T(45));
    m_log->event(mod.T(46));
    ListLogUpdate();
}

void FrmVTL::Done()
{
    const MyModState& mod = MyMod();
    m_log->event(mod.T(41));
    m_log->event(mod.T(42));
    ListLogUpdate();
}

void FrmVTL::CheckUNDO()
{
    m_log->event(MyMod().T(40));
    ListLogUpdate();
}

void FrmVTL::NOmanteinance()
{
    const MyModState& mod = MyMod();
    m_log->event(mod.T(43));
    m_log->event(IsUserAnAdmin() ? mod.T(44) : mod.T(79));
    ListLogUpdate();
}

void FrmVTL::Carica_Lingua()
{
    const MyModState& mod = MyMod();
    LoadLanguageTexts();
    for (int i = 0; i < 7; ++i)
        ChkCustom[static_cast<std::size_t>(i)]->setText(mod.T(i));
    frmSplash().LblCR->setText(mod.T(24));
    Opt[0]->setText(mod.T(7));
    Opt[1]->setText(mod.T(8));
    LblLNG->setText(mod.T(9));
    LblLNG->adjustSize();
    FrameBox[0]->setCaption(mod.T(10));
    FrameBox[1]->setCaption(QLatin1Char(' ') + mod.T(11) + QStringLiteral("   "));
    FrameBox[2]->setCaption(QLatin1Char(' ') + mod.T(12) + QStringLiteral("   "));
    FrameBox[3]->setCaption(QLatin1Char(' ') + mod.T(68) + QStringLiteral("   "));
    XPbtn[0]->setCaption(mod.T(53));
    // The one word of APPLY has no room to spare in some languages.
    fitCaptionFont(XPbtn[0]);
    XPbtn[2]->setCaption(QStringLiteral("  ") + mod.T(13));
    XPbtn[3]->setCaption(QLatin1Char(' ') + mod.T(10));
    XPbtn[4]->setCaption(mod.T(53));
    XPbtn[5]->setCaption(QLatin1Char(' ') + mod.T(14));
    if (RulesEditorLink* editor = rulesEditorLink())
        editor->applyLanguageTexts();
}

} // namespace vantrel::app
