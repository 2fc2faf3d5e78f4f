#include "app/main/frmvtl.h"

// frmvtl.cpp — [Build] pages and controls  [Load] creation steps, activation, close
//              [Options] OptionsView and RulesEditorHost
// The buttons are in frmvtl_buttons.cpp, the checks and log writers in frmvtl_checks.cpp.

#include "app/main/administrator.h"
#include "app/main/checkvalue.h"
#include "app/main/firefoxfolder.h"
#include "app/main/twipsgeometry.h"
#include "app/main/uninstallerwatch.h"
#include "app/main/windowcontrols.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "app/windowslot.h"
#include "controls/framebox.h"
#include "controls/listboxex.h"
#include "controls/searchbox.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/olecolor.h"
#include "platform/runtimeerror.h"
#include "platform/specialfolders.h"
#include "rules/frmgrid.h"

#include <QCloseEvent>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString WindowName = QStringLiteral("FrmVTL");

WindowSlot<FrmVTL>& slot()
{
    static WindowSlot<FrmVTL> s;
    return s;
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
    setBackground(this, pf::vbBlack);
    setFixedSize(pf::twipsToPixels(9075), pf::twipsToPixels(6555));

    for (std::size_t i = 0; i < PicContainer.size(); ++i) {
        PicContainer[i] = new QWidget(this);
        setBackground(PicContainer[i], pf::vbWhite);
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
    struct ButtonSetup { QWidget* parent; int style; int picture; QStyle::StandardPixmap icon; const char* caption; };
    const ButtonSetup setups[6] = {
        {page, 4, 48, QStyle::SP_DialogApplyButton, "APPLY"},
        {FrameBox[2], 1, 0, QStyle::SP_CustomBase, ". . ."},
        {page, 1, 16, QStyle::SP_MessageBoxInformation, ""},
        {page, 1, 16, QStyle::SP_FileDialogDetailedView, " OPTIONS"},
        {nullptr, 4, 48, QStyle::SP_DialogApplyButton, "APPLY"},
        {page, 1, 16, QStyle::SP_FileDialogContentsView, " Parameter management about:config"},
    };
    for (int i = 0; i < 6; ++i) {
        const ButtonSetup& setup = setups[i];
        XPbtn[i] = makeButton(setup.parent ? setup.parent : PicContainer[1], setup.style, setup.picture, setup.icon);
        XPbtn[i]->setCaption(QString::fromLatin1(setup.caption));
        connect(XPbtn[i], &controls::XPbtn::Click, this, [this, i] { XPbtn_Click(i); });
    }
    XPbtn[1]->setForeColor(0xFF0000);
    // The browse button is 33 pixels wide: its ". . ." fits on one line only
    // in a smaller face than the other buttons' (Linux fonts run wider).
    XPbtn[1]->Font().setSize(6);
    XPbtn[1]->Font().setBold(true);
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
    CmbLNG = makeLanguageBox(FrameBox[0]);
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
    registerLoadedWindow({WindowName, [this] { setWindowState(windowState() | Qt::WindowMinimized); }, [this] { unload(); }});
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

    // The window's size is fixed, so it is centred once, with its caption set.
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
    else
        DeleteOptionsFile(QStringLiteral(" Form_Unload()"));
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

FrmVTL& frmVTL()
{
    return slot().loaded();
}

bool frmVTLExists()
{
    return slot().exists();
}

void releaseFrmVTL()
{
    slot().release();
}

} // namespace vantrel::app
