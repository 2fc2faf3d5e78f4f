/*
 * Shows the license agreement and lets the program go on only through its continue button. Loading
 * the window and choosing a language both run Eula_Lingua, which has EULA pick the captions and
 * file path and then reads the agreement into the text box. Ticking the box enables the continue
 * button, which records the acceptance in a marker file and opens the splash window. The other
 * button and the window's close box both lead to ByBy, which deletes the options file and closes
 * everything.
 */
#include "app/frmlicense.h"

#include "app/frmsplash.h"
#include "app/languagetable.h"
#include "app/main/eventlog.h"
#include "app/main/frmvtl.h"
#include "app/main/languagehost.h"
#include "app/main/twipsgeometry.h"
#include "app/main/windowcontrols.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "app/windowslot.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/msgbox.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString WindowName = QStringLiteral("FrmLicense");

WindowSlot<FrmLicense>& slot()
{
    static WindowSlot<FrmLicense> s;
    return s;
}

} // namespace

// Matches the language box's text exactly, including case, in either of two spellings for each
// language; any other text gives English. Only the Italian row sets the last field, which EULA
// uses to settle the language name.
EulaLanguage eulaLanguageFor(const QString& boxText)
{
    if (boxText == QLatin1String("ESPANOL") || boxText == QLatin1String("SPAGNOLO"))
        return {QStringLiteral("data/eula/es.txt"), QStringLiteral("CONTINUAR"), QStringLiteral("CERRAR EL PROGRAMA"),
                QStringLiteral(" Acepto las condiciones de la licencia")};
    if (boxText == QLatin1String("FRENCH") || boxText == QLatin1String("FRANCESE"))
        return {QStringLiteral("data/eula/fr.txt"), QStringLiteral("CONTINUER"), QStringLiteral("FERMER LE PROGRAMME"),
                QStringLiteral(" J'accepte les conditions de la licence")};
    if (boxText == QLatin1String("ITALIAN") || boxText == QLatin1String("ITALIANO"))
        return {QStringLiteral("data/eula/it.txt"), QStringLiteral("CONTINUA"), QStringLiteral("CHIUDI IL PROGRAMMA"),
                QStringLiteral(" Accetto i termini della licenza"), true};
    return {QStringLiteral("data/eula/en.txt"), QStringLiteral("CONTINUE"), QStringLiteral("CLOSE THE PROGRAM"),
            QStringLiteral(" I accept the term of license")};
}

QString RepairEulaText(QString text)
{
    text = RepairAccents(std::move(text));
    // These three characters are what a UTF-8 byte order mark turns into when its bytes are read
    // as single-byte text; left in, they would show up in the agreement.
    text.remove(QStringLiteral("\u00EF\u00BB\u00BF"));
    return text;
}

bool SaveEulaAcceptance()
{
    const QString& marker = MyMod().EulaFile;
    // An existing marker is left alone, so it keeps the time of the first acceptance, and the call
    // counts as a success.
    if (pf::FileExists(marker))
        return true;
    const QString line = logTimestamp(QDateTime::currentDateTime()) + QStringLiteral(" - EULA approved\r\n");
    const pf::FileResult written = pf::writeFileAtomic(marker, line.toUtf8());
    if (!written) {
        pf::MsgBox(QStringLiteral("The agreement could not be recorded:\r\n") + marker
                       + QStringLiteral("\r\n") + written.error,
                   pf::vbCritical | pf::vbOKOnly);
        return false;
    }
    return true;
}

FrmLicense::FrmLicense()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(WindowName);
    setFont(tahoma(8.25));
    setFixedSize(pf::twipsToPixels(8760), pf::twipsToPixels(5430));

    txtLicense = new QPlainTextEdit(this);
    txtLicense->setReadOnly(true);
    txtLicense->setFrameShape(QFrame::NoFrame);
    txtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    txtLicense->setFont(courier);
    setBackground(txtLicense, pf::vbWhite, QPalette::Base);
    setTwipsGeometry(*txtLicense, 120, 120, 8535, 3375);

    XPcmdOK[0] = makeButton(this, 4, 48, QStyle::SP_DialogOkButton);
    XPcmdOK[0]->setCaption(QStringLiteral("CONTINUE"));
    setTwipsGeometry(*XPcmdOK[0], 5760, 3720, 2895, 1095);
    XPcmdOK[1] = makeButton(this, 4, 48, QStyle::SP_DialogCloseButton);
    XPcmdOK[1]->setCaption(QStringLiteral("CLOSE"));
    setTwipsGeometry(*XPcmdOK[1], 120, 3720, 2895, 1095);
    // Starts disabled; ticking the acceptance box is what enables it.
    XPcmdOK[0]->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        // The handlers run long after this loop has ended, so they capture the index and the
        // pointer by value.
        controls::XPbtn* button = XPcmdOK[static_cast<std::size_t>(i)];
        // The agreement acts when a button is pressed, not when it is released.
        connect(button, &controls::XPbtn::MouseDown, this,
                [this, i](short&, short&, float&, float&) { XPcmdOK_MouseDown(i); });
        // Pointing at a button also makes its text bold.
        connect(button, &controls::XPbtn::MouseIn, this, [button](short&) { button->Font().setBold(true); });
        connect(button, &controls::XPbtn::MouseOut, this, [button](short&) { button->Font().setBold(false); });
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    setTwipsGeometry(*line, 0, 4920, 8760, 15);

    ChkOK = new QCheckBox(QStringLiteral(" I accept the term of license"), this);
    setTwipsGeometry(*ChkOK, 120, 5040, 3135, 255);
    // clicked comes from the user and not from setChecked, so clearing the box in unload does not
    // run this handler.
    connect(ChkOK, &QCheckBox::clicked, this, &FrmLicense::ChkOK_Click);

    CmbLNG = makeLanguageBox(this);
    setTwipsGeometry(*CmbLNG, 7080, 5040, 1575, 315);
    // activated likewise reports only a choice made by the user, so filling or setting the box
    // from code does not reload the agreement.
    connect(CmbLNG, &QComboBox::activated, this, &FrmLicense::CmbLNG_Click);
}

void FrmLicense::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before Form_Load, so a call that arrives while the form is loading returns at once
    // instead of loading it twice.
    m_loaded = true;
    // Both callbacks capture this, so the entry must not outlive the window; unload removes it.
    registerLoadedWindow({WindowName, [this] { setWindowState(windowState() | Qt::WindowMinimized); }, [this] { unload(); }});
    Form_Load();
}

// Hides and resets the window but does not destroy it, so the same object can be loaded again. A
// second call does nothing.
void FrmLicense::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    hide();
    unregisterLoadedWindow(WindowName);
    // A later load starts as a new window would.
    ChkOK->setChecked(false);
    // Has to be done here, because unticking the box from code does not reach ChkOK_Click.
    XPcmdOK[0]->setEnabled(false);
}

void FrmLicense::Form_Load()
{
    SetLanguage(languageHost());
    Eula_Lingua();
    CenterForm(*this);
}

void FrmLicense::Eula_Lingua()
{
    MyModState& mod = MyMod();
    // Set before EULA, which may replace it: with "ITALIAN" in the box, LangName ends up as
    // "ITALIANO".
    mod.LangName = CmbLNG->currentText();
    EULA();
    // Needs the EulaPath that EULA has just set; run earlier, it would read the file of the
    // previous language.
    mod.EulaText = RepairEulaText(CaricaBinario(EulaPath));
    txtLicense->setPlainText(mod.EulaText);
}

void FrmLicense::EULA()
{
    MyModState& mod = MyMod();
    const EulaLanguage row = eulaLanguageFor(CmbLNG->currentText());
    EulaPath = mod.paths.file(row.eulaFile);
    if (row.italian)
        mod.LangName = QStringLiteral("ITALIANO");
    XPcmdOK[0]->setCaption(row.continueCaption);
    XPcmdOK[1]->setCaption(row.closeCaption);
    // The text must be in place before the resize below, since sizeHint measures the current
    // caption. The box never shrinks: at 209 pixels wide, a hint of 260 widens it to 260, and a
    // later hint of 180 leaves it there.
    ChkOK->setText(row.acceptCaption);
    // The longer captions need more room than the box was laid out for
    // (Linux fonts run wider); it grows towards the language box.
    ChkOK->resize(std::max(ChkOK->width(), ChkOK->sizeHint().width()), ChkOK->height());
    mod.AppTitle = ApplicationTitle();
    setWindowTitle(mod.AppTitle + QStringLiteral("  | EULA|"));
}

// Refreshes the agreement first, then passes the choice on to the main window, so both windows
// show the same language.
void FrmLicense::CmbLNG_Click()
{
    Eula_Lingua();
    frmVTL().setLanguageBoxText(CmbLNG->currentText());
    frmVTL().Carica_Lingua();
}

void FrmLicense::ChkOK_Click()
{
    // Unticking the box disables the button again.
    XPcmdOK[0]->setEnabled(ChkOK->isChecked());
    activateWindow();
}

void FrmLicense::XPcmdOK_MouseDown(int index)
{
    if (index == 0) {
        SaveEulaAcceptance();
        ShowForm();
    } else {
        ByBy();
    }
}

void FrmLicense::closeEvent(QCloseEvent* event)
{
    // The close box refuses the agreement; closing by code does nothing here.
    event->accept();
    // spontaneous() is true only for events from the window system, so a close() call made in code
    // cannot start ByBy again.
    if (event->spontaneous())
        ByBy();
}

void FrmLicense::ByBy()
{
    DeleteOptionsFile(QStringLiteral(" ByBy()"));
    CloseAll(QString());
}

void FrmLicense::ShowForm()
{
    // Runs inside the button's own MouseDown handler; as unload keeps the window alive, the button
    // is still valid when that handler returns.
    unload();
    MyMod().SplashTime = 6;
    frmSplash().show();
}

FrmLicense& frmLicense()
{
    return slot().loaded();
}

bool frmLicenseExists()
{
    return slot().exists();
}

void releaseFrmLicense()
{
    slot().release();
}

} // namespace vantrel::app
