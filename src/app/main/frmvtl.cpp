#include "app/main/frmvtl.h"

// frmvtl.cpp — [Build] pages and controls  [Load] creation steps, activation, close
//              [Options] OptionsView  [Buttons] XPbtn handler, APPLY, browse, rules editor
//              [Checks] edition, folder, maintenance option  [Log] the fixed log writers

#include "app/frmsplash.h"
#include "app/main/applyengine.h"
#include "app/main/firefoxfolder.h"
#include "app/main/languagehost.h"
#include "app/main/portableini.h"
#include "app/main/profilesearch.h"
#include "app/main/ruleseditorlink.h"
#include "app/main/twipsgeometry.h"
#include "app/main/windowslot.h"
#include "app/languagetable.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "app/main/windowcontrols.h"
#include "controls/framebox.h"
#include "controls/listboxex.h"
#include "controls/searchbox.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/olecolor.h"
#include "platform/runtimeerror.h"
#include "platform/specialfolders.h"
#include "rules/frmgrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <unistd.h>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString WindowName = QStringLiteral("FrmVTL");
const QString CrLf = QStringLiteral("\r\n");

WindowSlot<FrmVTL>& slot()
{
    static WindowSlot<FrmVTL> s;
    return s;
}

std::function<bool()>& administratorTest()
{
    static std::function<bool()> test = [] { return ::geteuid() == 0; };
    return test;
}

QFont tahoma(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    return font;
}

// The runtime's check-box values: 0 cleared, 1 ticked, 2 greyed.
int vbValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void setVbValue(QCheckBox* box, int value)
{
    if (value == 2) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // A click moves a greyed box on to ticked, never back to greyed.
        box->setTristate(false);
    } else {
        box->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void whiteBackground(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

controls::FrameBox* makeFrame(QWidget* parent, const QString& caption, double points)
{
    auto* frame = new controls::FrameBox(parent);
    frame->setStyle(6);
    frame->setHeaderStyle(1);
    frame->setRoundedCorner(false);
    frame->setFrameColor(0x808080);
    frame->setBackColor(pf::vbWhite);
    frame->setFillColor(pf::vbWhite);
    frame->setTextBoxColor(0);
    frame->setTextColor(pf::vbWhite);
    frame->setFont(tahoma(points));
    frame->setCaption(caption);
    return frame;
}

} // namespace

// [Build] ---------------------------------------------------------------------

FrmVTL::FrmVTL()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(WindowName);
    setFont(tahoma(8.25));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFixedSize(pf::twipsToPixels(9075), pf::twipsToPixels(6555));

    for (std::size_t i = 0; i < PicContainer.size(); ++i) {
        PicContainer[i] = new QWidget(this);
        whiteBackground(PicContainer[i]);
    }
    setTwipsGeometry(*PicContainer[0], 120, 120, 8835, 6315);
    setTwipsGeometry(*PicContainer[1], 9240, 120, 8900, 6375);
    PicContainer[1]->hide();
    buildMainPage();
    buildOptionsPage();

    TmrBlinkF.setInterval(2000);
    TmrBlinkP.setInterval(2000);
    connect(&TmrBlinkF, &QTimer::timeout, this, &FrmVTL::TmrBlinkF_Timer);
    connect(&TmrBlinkP, &QTimer::timeout, this, &FrmVTL::TmrBlinkP_Timer);
    connect(&m_uninstaller, &UninstallerWatch::finished, this, &FrmVTL::TmrProcess_Finished);

    m_log = std::make_unique<EventLog>([this](const QString& line) { LstLog->AddItem(line); },
                                       [this] { ListLogUpdate(); });
}

FrmVTL::~FrmVTL() = default;

void FrmVTL::buildMainPage()
{
    QWidget* page = PicContainer[0];

    FrameBox[1] = makeFrame(page, QStringLiteral("FIREFOX VERSION  "), 9.75);
    setTwipsGeometry(*FrameBox[1], 120, 480, 4035, 1095);
    Opt[0] = new QRadioButton(QStringLiteral(" Firefox (Standard Edition)"), FrameBox[1]);
    // The edition captions take the frame's width: the desktop's fonts are
    // wider than the ones the layout was drawn with.
    setTwipsGeometry(*Opt[0], 120, 360, 3795, 315);
    Opt[1] = new QRadioButton(QStringLiteral(" Firefox PE  (Portable Edition)"), FrameBox[1]);
    setTwipsGeometry(*Opt[1], 120, 720, 3795, 315);

    FrameBox[2] = makeFrame(page, QStringLiteral("FIREFOX INSTALLATION PATH"), 9.75);
    setTwipsGeometry(*FrameBox[2], 4215, 480, 4575, 1095);

    LblPath = new controls::SearchBox(page);
    LblPath->InitProperties();
    LblPath->setFont(tahoma(8.25));
    LblPath->setAlignment(2);
    LblPath->setLocked(true);
    LblPath->setButtonClear(false);
    LblPath->setButtonIcon(false);
    LblPath->setToolTipArrow(QString());
    LblPath->setText(QString());
    LblPath->setEnabled(false);
    LblPath->setToolTip(QStringLiteral("Percorso Firefox"));
    setTwipsGeometry(*LblPath, 4320, 1080, 3735, 330);

    static const char* const checkCaptions[] = {
        " Allow automatic updates of Firefox extensions",
        " Eliminate extra and tracking features from Firefox",
        " Uninstall Mozilla Maintenance Service (Standard Firefox)",
        " Allow multiple Firefox sessions to run at the same time (standard and / or portable)",
        " Disable automatic Firefox updates",
        " Displays the splash screen each time the program is started",
        " Allow editing of about:config values",
    };
    for (int i = 0; i < 7; ++i) {
        // 5 and 6 move into the options frame when the options page is built.
        ChkCustom[i] = new QCheckBox(QString::fromLatin1(checkCaptions[i]), i < 5 ? page : PicContainer[1]);
        connect(ChkCustom[i], &QCheckBox::clicked, this, [this, i] { ChkCustom_Click(i); });
    }
    const int checkTops[] = {1800, 2160, 2520, 2880, 3360};
    for (int i = 0; i < 4; ++i)
        setTwipsGeometry(*ChkCustom[i], 240, checkTops[i], 7440, 315);
    setTwipsGeometry(*ChkCustom[4], 240, checkTops[4], 3960, 315);

    // The APPLY buttons carry a 48-pixel picture above the caption; about,
    // OPTIONS and the rules editor a 16-pixel one beside it; browse none.
    struct ButtonSpec { QWidget* parent; int style; int picture; QStyle::StandardPixmap icon; const char* caption; };
    const ButtonSpec specs[6] = {
        {page, 4, 48, QStyle::SP_DialogApplyButton, "APPLY"},
        {FrameBox[2], 1, 0, QStyle::SP_CustomBase, ". . ."},
        {page, 1, 16, QStyle::SP_MessageBoxInformation, ""},
        {page, 1, 16, QStyle::SP_FileDialogDetailedView, " OPTIONS"},
        {nullptr, 4, 48, QStyle::SP_DialogApplyButton, "APPLY"},
        {page, 1, 16, QStyle::SP_FileDialogContentsView, " Parameter management about:config"},
    };
    for (int i = 0; i < 6; ++i) {
        const ButtonSpec& spec = specs[i];
        XPbtn[i] = makeButton(spec.parent ? spec.parent : PicContainer[1], spec.style, spec.picture, spec.icon);
        XPbtn[i]->setCaption(QString::fromLatin1(spec.caption));
        connect(XPbtn[i], &controls::XPbtn::Click, this, [this, i] { XPbtn_Click(i); });
    }
    XPbtn[1]->setForeColor(0xFF0000);
    setTwipsGeometry(*XPbtn[1], 3960, 600, 495, 285);
    setTwipsGeometry(*XPbtn[5], 4320, 3360, 3255, 300);
    setTwipsGeometry(*XPbtn[0], 7800, 1800, 855, 1815);
    setTwipsGeometry(*XPbtn[2], 120, 0, 2895, 330);
    setTwipsGeometry(*XPbtn[3], 7320, 0, 1580, 330);

    FrameBox[3] = makeFrame(page, QStringLiteral("EVENT LOG"), 9.75);
    setTwipsGeometry(*FrameBox[3], 120, 3840, 8670, 2535);
    LstLog = new controls::ListBoxEx(FrameBox[3]);
    LstLog->setFont(tahoma(8.25));
    LstLog->setRowHeight(16);
    LstLog->setGridLines(true);
    LstLog->setFullRowSelect(true);
    LstLog->setFlatScrollBar(true);
    LstLog->setSelectionStyle(0);
    LstLog->setFocusRectangle(false);
    LstLog->setIconFocus(false);
    LstLog->setAppearance(0);
    LstLog->setBorderStyle(0);
    setTwipsGeometry(*LstLog, 120, 480, 8475, 1935);

    LblPath->raise();
    for (int i = 0; i < 2; ++i)
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });

    // The options' initial states: 0 to 6 ticked, cleared, cleared, ticked,
    // cleared, ticked, ticked; the maintenance option disabled.
    const int initial[] = {1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 7; ++i)
        setVbValue(ChkCustom[i], initial[i]);
    ChkCustom[2]->setEnabled(false);
}

void FrmVTL::buildOptionsPage()
{
    QWidget* page = PicContainer[1];
    FrameBox[0] = makeFrame(page, QStringLiteral("  OPTIONS"), 8.25);
    FrameBox[0]->setGradientHeaderStyle(2);
    FrameBox[0]->setAlignment(0);
    setTwipsGeometry(*FrameBox[0], 120, 120, 8640, 4935);

    ChkCustom[5]->setParent(FrameBox[0]);
    setTwipsGeometry(*ChkCustom[5], 360, 480, 8040, 315);
    ChkCustom[6]->setParent(FrameBox[0]);
    setTwipsGeometry(*ChkCustom[6], 360, 840, 8040, 315);

    LblLNG = new QLabel(QStringLiteral("SELECT LANGUAGE:"), FrameBox[0]);
    setTwipsPosition(*LblLNG, 360, 1605);
    CmbLNG = new QComboBox(FrameBox[0]);
    CmbLNG->setEditable(true);
    // The box takes no typing: a language is chosen from its list.
    CmbLNG->lineEdit()->setReadOnly(true);
    CmbLNG->addItems({QStringLiteral("ENGLISH"), QStringLiteral("ESPANOL"), QStringLiteral("FRENCH"),
                      QStringLiteral("ITALIANO")});
    CmbLNG->setEditText(QStringLiteral("ENGLISH"));
    setTwipsGeometry(*CmbLNG, 2520, 1560, 1695, 315);
    connect(CmbLNG, &QComboBox::activated, this, [this] { MyMod().LangName = CmbLNG->currentText(); });

    setTwipsGeometry(*XPbtn[4], 6720, 5040, 2025, 1215);
}

// [Load] ----------------------------------------------------------------------

void FrmVTL::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    registerLoadedWindow({WindowName, [this] { showMinimized(); }, [this] { unload(); }});
    // The rules editor reaches this window from now on (its captions are set
    // by the loading below).
    rules::installRulesEditor(this);
    Form_Load();
}

void FrmVTL::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    TmrBlinkF.stop();
    TmrBlinkP.stop();
    hide();
    rules::installRulesEditor(nullptr);
    unregisterLoadedWindow(WindowName);
}

void FrmVTL::Form_Load()
{
    MyModState& mod = MyMod();
    CaricaOpzioniXML(*this);
    SetCaptions();
    CenterForm(*this);

    m_log->header(windowTitle());
    LblPath->setToolTip(QLatin1Char(' ') + LblPath->Text() + QLatin1Char(' '));

    mod.MaintUninstaller = maintenanceUninstallerPath(GetSpecialFolder(pf::CSIDL_PROGRAM_FILES));
    if (!pf::FileExists(mod.MaintUninstaller) || !Opt[0]->isChecked() || !IsUserAnAdmin()) {
        setVbValue(ChkCustom[2], 0);
        ChkCustom[2]->setEnabled(false);
    }

    UpdateAllowConfigEdit(checkValue(6));

    LstLog->setBackColor(pf::vbWhite);
    LstLog->setBackGradientCol(0);
    LstLog->setForeColor(0x800000);
    LstLog->setSelForeColor(0x800000);
    LstLog->setGridColor(0xC0C0C0);
    LstLog->setSelColor(pf::vbWhite);

    setWindowTitle(mod.AppTitle);
    CenterForm(*this);

    // A saved folder that no longer holds the edition's firefox.exe is dropped.
    bool found = false;
    if (Opt[0]->isChecked()) {
        FirefoxExe = standardFirefoxExe(LblPath->Text());
        found = programFileExists(FirefoxExe);
    } else if (Opt[1]->isChecked()) {
        FirefoxExe = portableFirefoxExe(LblPath->Text());
        Firefox64Exe = portableFirefox64Exe(LblPath->Text());
        found = programFileExists(FirefoxExe) || programFileExists(Firefox64Exe);
    }
    if (!found)
        LblPath->setText(QString());

    FrmBorder();
}

void FrmVTL::Form_Activate()
{
    ListLogUpdate();
    MyMod().IsPortable = !Opt[0]->isChecked();
}

bool FrmVTL::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void FrmVTL::closeEvent(QCloseEvent* event)
{
    MyModState& mod = MyMod();
    if (pf::FileExists(mod.EulaFile))
        SalvaOpzioniXML(*this);
    else if (pf::FileExists(mod.OptionsFile))
        pf::deleteFile(mod.OptionsFile);
    event->accept();
    CloseAll(QString());
}

void FrmVTL::FrmBorder()
{
    const QRect inner = rect().adjusted(6, 6, -6, -6);
    for (QWidget* page : PicContainer)
        page->setGeometry(inner);
}

void FrmVTL::Opzioni()
{
    const bool mainShown = !PicContainer[0]->isHidden();
    PicContainer[0]->setVisible(!mainShown);
    PicContainer[1]->setVisible(mainShown);
}

// [Options] -------------------------------------------------------------------

int FrmVTL::checkValue(int index) const
{
    return vbValue(ChkCustom.at(static_cast<std::size_t>(index)));
}

void FrmVTL::setCheckValue(int index, int value)
{
    if (value < 0 || value > 2)
        pf::raiseRuntimeError(380, QStringLiteral("Invalid property value"));
    setVbValue(ChkCustom.at(static_cast<std::size_t>(index)), value);
}

bool FrmVTL::editionSelected(int index) const
{
    return Opt.at(static_cast<std::size_t>(index))->isChecked();
}

void FrmVTL::setEditionSelected(int index, bool selected)
{
    QRadioButton* option = Opt.at(static_cast<std::size_t>(index));
    if (!selected) {
        // An exclusive group cannot clear its checked button directly.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        return;
    }
    option->setChecked(true);
    Opt_Click(index);
}

QString FrmVTL::folderText() const
{
    return LblPath->Text();
}

void FrmVTL::setFolderText(const QString& text)
{
    LblPath->setText(text);
}

QString FrmVTL::languageBoxText() const
{
    return CmbLNG->currentText();
}

void FrmVTL::setLanguageBoxText(const QString& text)
{
    CmbLNG->setEditText(text);
}

bool FrmVTL::standardEdition() const
{
    return Opt[0]->isChecked();
}

void FrmVTL::showMainWindow()
{
    show();
    LstLog->setFocus();
}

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
        TmrBlinkP.stop();
        LblBlinkReset();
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
    // write into it.
    const QString resolved = pf::resolvePath(folder.trimmed());
    return pf::DirExists(resolved) && !QFileInfo(resolved).isWritable() && !IsUserAnAdmin();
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
    if (Opt[0]->isChecked()) {
        FirefoxExe = standardFirefoxExe(folder);
        ChkFF(FirefoxExe);
        if (!mod.PathValid)
            return;
        if (!applyStandardEdition(folder, choices, *m_log)) {
            ListLogUpdate();
            return;
        }
        if (checkValue(2) == 1 && pf::FileExists(mod.MaintUninstaller)) {
            hide();
            QString error;
            if (!m_uninstaller.start(mod.MaintUninstaller, &error)) {
                m_log->event(QStringLiteral("ERROR: could not start %1 (%2)")
                                 .arg(pf::toNativePath(mod.MaintUninstaller), error));
                show();
                ListLogUpdate();
                return;
            }
        }
        Done();
    } else {
        FirefoxExe = portableFirefox64Exe(folder);
        ChkFF(FirefoxExe);
        if (!mod.PathValid)
            return;
        if (!applyPortableEdition(folder, choices, *m_log)) {
            ListLogUpdate();
            return;
        }
        Done();
    }
}

void FrmVTL::BrowseFolder(const QString& initialPath)
{
    MyModState& mod = MyMod();
    m_browser.Clear();
    m_browser.setInitDir(initialPath);
    m_browser.setFlagsDialog(6184);
    int iconIndex = 0;
    mod.BrowseOk = m_browser.ShowBrowseForFolder(this, QStringLiteral("Seleziona il percorso della cartella di")
                                                           + mod.EditionCaption,
                                                 false, 0, &iconIndex);
    if (mod.BrowseOk)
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
        mod.UserJsPath = pf::joinPath(folder.trimmed(), QStringLiteral("Data/profile/user.js"));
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
    findProfileFiles(profilesRoot(), search, *m_log, mod.T(77), mod.T(78));
    mod.ProfileDirs = search.dirs;
    mod.ProfilePos = static_cast<int>(search.dirs.size());
    mod.ProfileCount = search.foldersLogged;
    mod.ProfileFile = search.lastFile;
}

void FrmVTL::AdminRequest()
{
    const MyModState& mod = MyMod();
    ShowConfirmation(mod.T(32) + CrLf + CrLf + mod.T(33));
    // Yes ends the program at once: nothing is saved.
    if (MyMod().MsgAnswer)
        QCoreApplication::exit(0);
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
    for (const std::size_t i : {std::size_t{1}, std::size_t{2}})
        FrameBox[i]->setTextBoxColor(0);
    for (const std::size_t i : {std::size_t{1}, std::size_t{2}})
        FrameBox[i]->setFrameColor(0);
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
    XPbtn[2]->setCaption(QStringLiteral("  ") + mod.T(13));
    XPbtn[3]->setCaption(QLatin1Char(' ') + mod.T(10));
    XPbtn[4]->setCaption(mod.T(53));
    XPbtn[5]->setCaption(QLatin1Char(' ') + mod.T(14));
    if (RulesEditorLink* editor = rulesEditorLink())
        editor->applyLanguageTexts();
}

// -----------------------------------------------------------------------------

FrmVTL& frmVTL()
{
    FrmVTL& window = slot().instance();
    window.ensureLoaded();
    return window;
}

bool frmVTLExists()
{
    return slot().exists();
}

void releaseFrmVTL()
{
    slot().release();
}

bool IsUserAnAdmin()
{
    return administratorTest()();
}

void setAdministratorTest(std::function<bool()> test)
{
    administratorTest() = test ? std::move(test) : [] { return ::geteuid() == 0; };
}

} // namespace vantrel::app
