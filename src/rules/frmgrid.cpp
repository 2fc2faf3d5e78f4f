/*
 * Builds and runs a window with two grids above a two-page tab strip, where the user switches
 * between a default and a custom rule set. The constructor only creates the controls; showFromMain
 * goes through ensureLoaded, which runs Form_Initialize on the first load, and then through
 * Form_Activate. Closing normally hides the window and goes back to the main one by
 * MostraFormPrincipale. The state shared by the handlers is m_shownSet, the checked set button and
 * the options in MyMod, among them GridZoom and AllowConfigEdit.
 */
#include "rules/frmgrid.h"

#include "app/main/twipsgeometry.h"
#include "app/main/windowcontrols.h"
#include "app/mymod.h"
#include "app/windowregistry.h"
#include "app/windowslot.h"
#include "controls/grid/cellgrid.h"
#include "controls/searchbox.h"
#include "controls/tabstrip.h"
#include "controls/xpbtn.h"
#include "platform/olecolor.h"
#include "platform/units.h"
#include "rules/rulespictures.h"
#include "rules/ruleedit.h"
#include "rules/rulesfile.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace vantrel::rules {

namespace pf = vantrel::platform;
using app::setBackground;
using app::setTwipsGeometry;
using app::tahoma;
using controls::TabStrip;
using controls::XPbtn;
using Grid = controls::grid::CellGrid;

namespace {

// Also the key in the register of loaded windows, so registering and unregistering must both use
// it.
const QString kWindowName = QStringLiteral("FrmGrid");

// The window's border and title bar, which its sizes include, in twips.
constexpr int FrameWidthTwips = 90;
constexpr int FrameHeightTwips = 510;

// The normal layout's window size.
constexpr int NormalWidthTwips = 12130;
constexpr int NormalHeightTwips = 9090;

int twips(int pixels)
{
    return int(pf::pixelsToTwips(pixels));
}

void setTextColour(QWidget* widget, pf::OleColor colour)
{
    // Labels and frames draw with WindowText, entry fields with Text; setting both lets one helper
    // serve either kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, pf::toQColor(colour));
    palette.setColor(QPalette::Text, pf::toQColor(colour));
    widget->setPalette(palette);
}

XPbtn* pictureButton(QWidget* parent, const QImage& picture, int size)
{
    auto* button = new XPbtn(parent);
    button->InitProperties();
    // The size picks the style as well: the 48-pixel buttons get 4, the 16-pixel toggles get 1.
    button->setButtonStyle(size == 48 ? 4 : 1);
    button->setPicturePosition(0);
    button->setPictureWidth(size);
    button->setPictureHeight(size);
    button->setPicture(pf::Picture::icon(picture));
    button->setMousePointer(99);
    button->setShowFocusRect(false);
    button->setBackColor(0xFFFFFF);
    app::useProgramSounds(button);
    return button;
}

} // namespace

FrmGrid::FrmGrid()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kWindowName);
    QWidget::setFont(tahoma(8.25));
    // A provisional size; Form_Initialize replaces it with the normal layout's.
    setWindowSizeTwips(12030, 8565);
    buildControls();
}

FrmGrid::~FrmGrid()
{
    // unload() clears the flag when it unregisters, so a window already unloaded is not
    // unregistered a second time.
    if (m_loaded)
        app::unregisterLoadedWindow(kWindowName);
}

// [Controls] --------------------------------------------------------------------

void FrmGrid::buildControls()
{
    LblNFO = new QLabel(this);
    setTwipsGeometry(*LblNFO, 120, 0, 11775, 255);
    LblNFO->setFont(tahoma(9.75));
    LblNFO->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBackground(LblNFO, 0x000000);
    setTextColour(LblNFO, 0xFFFFFF);

    for (std::size_t i = 0; i < CellGrid.size(); ++i) {
        // Inside this class the plain name CellGrid means the array member, which is why the type
        // is written in full here and as Grid elsewhere.
        auto* grid = new controls::grid::CellGrid(this);
        grid->initProperties();
        grid->setBackColor(0xFFFFFF);
        grid->setBackColorBkg(0x80000005u);
        grid->setAppearance(0);
        grid->setTotalsLineShow(false);
        grid->setShowRowNumbers(false);
        grid->setAllowColumnResizing(true);
        if (i == 0) {
            grid->setBackColorSel(0xFFFFFF);
            grid->setForeColorSel(0xFFFFFF);
            grid->setGridColor(0);
            grid->setFocusRectColor(0);
        }
        CellGrid[i] = grid;
        // Both grids share the handlers. The index is captured by value because the lambda
        // outlives the loop, and it tells the handler which grid is calling.
        connect(grid, &Grid::MouseUp, this,
                [this, i](int&, int&, float&, float&) { CellGrid_MouseUp(int(i)); });
        connect(grid, &Grid::BeforeEdit, this,
                [this, i](int row, int, bool& cancel) { CellGrid_BeforeEdit(int(i), row, cancel); });
        // newValue and cancel are passed on by reference, so what the handler writes reaches the
        // grid only while the connection stays direct.
        connect(grid, &Grid::AfterEdit, this, [this, i](int, int col, QString& newValue, bool& cancel) {
            CellGrid_AfterEdit(int(i), col, newValue, cancel);
        });
    }
    setTwipsGeometry(*CellGrid[0], 120, 240, 11775, 6015);
    setTwipsGeometry(*CellGrid[1], 12360, 360, 11775, 6015);
    CellGrid[1]->hide();

    aTab = new TabStrip(this);
    aTab->initProperties();
    aTab->setFont(tahoma(8.25));
    aTab->setStyle(2);
    aTab->setTabs(2);
    aTab->setCurrentTab(0);
    aTab->setShowFocusRect(false);
    aTab->setHotTracking(true);
    setTwipsGeometry(*aTab, 120, 6360, 11775, 2055);
    connect(aTab, &TabStrip::TabClick, this, [this](short previous) { aTab_TabClick(previous); });

    // Both pages need aTab as their parent, and between them they fill entries 0 to 6 of
    // XPbtnGrid. They must therefore run before the loop below, which uses every entry.
    buildPageGrid();
    buildPageEditor();

    for (std::size_t i = 0; i < XPbtnGrid.size(); ++i) {
        XPbtn* button = XPbtnGrid[i];
        connect(button, &XPbtn::Click, this, [this, i] { XPbtnGrid_Click(int(i)); });
        app::blueWhilePointedAt(button);
    }
}

void FrmGrid::buildPageGrid()
{
    QWidget* page = new QWidget(aTab);
    setTwipsGeometry(*page, 120, 480, 11535, 1455);
    Pgrid[0] = page;

    PicOpt = new QWidget(page);
    setTwipsGeometry(*PicOpt, 4200, 120, 5415, 1215);
    for (std::size_t i = 0; i < OptP.size(); ++i) {
        // The two buttons share PicOpt as parent, which makes them exclusive: checking one
        // unchecks the other.
        OptP[i] = new QRadioButton(PicOpt);
        OptP[i]->setFont(tahoma(9));
        OptP[i]->move(pf::twipsToPixels(120), pf::twipsToPixels(i == 0 ? 240 : 600));
        OptP[i]->resize(pf::twipsToPixels(5175), pf::twipsToPixels(300));
        // clicked fires for the user's clicks but not for setChecked. OptP_Click and
        // MostraFormPrincipale rely on this when they move the selection themselves.
        connect(OptP[i], &QRadioButton::clicked, this, [this, i] { OptP_Click(int(i)); });
    }
    setTextColour(OptP[0], 0x000000);
    setTextColour(OptP[1], 0xFF0000);
    OptP[1]->setChecked(true);

    XPbtnGrid[3] = pictureButton(page, backPicture(), 48);
    setTwipsGeometry(*XPbtnGrid[3], 120, 240, 975, 1095);
    XPbtnGrid[4] = pictureButton(page, zoomInPicture(), 48);
    setTwipsGeometry(*XPbtnGrid[4], 1200, 240, 1095, 1095);
    // Lies exactly over button 4. The two zoom functions show one and hide the other, so that one
    // is visible at a time.
    XPbtnGrid[2] = pictureButton(page, zoomOutPicture(), 48);
    setTwipsGeometry(*XPbtnGrid[2], 1200, 240, 1095, 1095);
    XPbtnGrid[2]->hide();
    XPbtnGrid[0] = pictureButton(page, continuePicture(), 48);
    setTwipsGeometry(*XPbtnGrid[0], 10080, 120, 1335, 1215);
    // Shares its place with button 0 and starts hidden; MostraFormPrincipale restores this state
    // when the window is left.
    XPbtnGrid[1] = pictureButton(page, savePicture(), 48);
    setTwipsGeometry(*XPbtnGrid[1], 10080, 120, 1335, 1215);
    XPbtnGrid[1]->hide();
    for (XPbtn* button : {XPbtnGrid[0], XPbtnGrid[1]}) {
        pf::StdFont big(tahoma(9));
        button->setFont(big);
    }
}

void FrmGrid::buildPageEditor()
{
    QWidget* page = new QWidget(aTab);
    setTwipsGeometry(*page, 120, 480, 11535, 1455);
    page->hide();
    Pgrid[1] = page;

    Shape = new QFrame(page);
    setTwipsGeometry(*Shape, 0, 0, 9375, 1425);
    Shape->setFrameShape(QFrame::Box);
    setTextColour(Shape, 0xC0C0C0);

    // Read the three arrays by column: label 2 is at left 7888, top 120, and is 1095 wide.
    const int labelLeft[] = {120, 6480, 7888, 120};
    const int labelTop[] = {120, 120, 120, 765};
    const int labelWidth[] = {6135, 975, 1095, 9015};
    for (std::size_t i = 0; i < Lbldata.size(); ++i) {
        Lbldata[i] = new QLabel(page);
        setTwipsGeometry(*Lbldata[i], labelLeft[i], labelTop[i], labelWidth[i], 240);
    }

    for (std::size_t i = 0; i < TxtRules.size(); ++i) {
        auto* box = new controls::SearchBox(page);
        box->InitProperties();
        box->setAlignment(2);
        QFont sansSerif(QStringLiteral("MS Sans Serif"));
        sansSerif.setPointSizeF(8.25);
        box->setFont(sansSerif);
        box->setButtonIcon(false);
        box->setButtonClear(true);
        box->setToolTipFechar(QStringLiteral("Cancella il testo"));
        // Focus lands on the inner line edit, not on the search box around it, so the filter has
        // to sit there for eventFilter to see FocusIn.
        box->editor()->installEventFilter(this);
        TxtRules[i] = box;
    }
    setTwipsGeometry(*TxtRules[0], 120, 360, 6135, 330);
    setTwipsGeometry(*TxtRules[1], 120, 990, 9015, 330);

    // Entry 0 gets no box here. Loops over TxtAdd start at 1 for that reason, and XPundo_Click
    // adds 1 to its index.
    for (std::size_t i = 1; i < TxtAdd.size(); ++i) {
        auto* box = new QLineEdit(QStringLiteral("FALSE"), page);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        TxtAdd[i] = box;
    }
    setTwipsGeometry(*TxtAdd[1], 6480, 360, 975, 300);
    setTwipsGeometry(*TxtAdd[2], 7888, 360, 975, 300);

    XPundo[0] = pictureButton(page, togglePicture(), 16);
    setTwipsGeometry(*XPundo[0], 7500, 360, 300, 300);
    XPundo[1] = pictureButton(page, togglePicture(), 16);
    setTwipsGeometry(*XPundo[1], 8900, 360, 300, 300);
    for (std::size_t i = 0; i < XPundo.size(); ++i)
        connect(XPundo[i], &XPbtn::Click, this, [this, i] { XPundo_Click(int(i)); });

    XPbtnGrid[6] = pictureButton(page, deletePicture(), 48);
    setTwipsGeometry(*XPbtnGrid[6], 9480, 120, 1005, 1245);
    XPbtnGrid[5] = pictureButton(page, addPicture(), 48);
    setTwipsGeometry(*XPbtnGrid[5], 10440, 120, 1005, 1245);
}

// [Life cycle] ------------------------------------------------------------------

void FrmGrid::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before Form_Initialize runs, so a nested call to ensureLoaded during the first load
    // returns at once.
    m_loaded = true;
    // Both callbacks capture this, so the entry must not outlive the window; unload() and the
    // destructor remove it.
    app::registerLoadedWindow({kWindowName, [this] { setWindowState(windowState() | Qt::WindowMinimized); }, [this] { unload(); }});
    // unload() leaves m_initialized set. A window loaded again keeps its controls and contents and
    // is only registered and titled anew.
    if (!m_initialized) {
        m_initialized = true;
        Form_Initialize();
    }
    setWindowTitle(app::MyMod().AppTitle);
}

void FrmGrid::unload()
{
    if (!m_loaded)
        return;
    // From here on closeEvent accepts a close instead of leading back to the main window.
    m_loaded = false;
    hide();
    app::unregisterLoadedWindow(kWindowName);
}

void FrmGrid::Form_Initialize()
{
    const app::MyModState& mod = app::MyMod();
    setBackground(this, 0x000000);
    Lbl_G1();
    for (std::size_t i = 1; i < TxtAdd.size(); ++i)
        setBackground(TxtAdd[i], StateGreen, QPalette::Base);
    setWindowSizeTwips(NormalWidthTwips, NormalHeightTwips);
    XPbtnGrid[2]->move(XPbtnGrid[4]->pos());
    LblNFO->setGeometry(CellGrid[0]->x(), pf::twipsToPixels(60), pf::twipsToPixels(11775), LblNFO->height());

    aTab->setTabCaption(0, QStringLiteral("  GRIGLIA  "));
    aTab->setTabCaption(1, QStringLiteral("  EDITOR GRIGLIA  "));
    aTab->setCurrentTab(0);
    // Placed from the bottom up, so the window size must already be set. The normal height gives
    // 9090 - 510 = 8580 inner twips, or 572 pixels; with a strip of 2055 the top is 8580 - 2055 -
    // 140 = 6385 twips, rounded to 426 pixels.
    aTab->setGeometry(aTab->x(), pf::twipsToPixels(innerHeight() - twips(aTab->height()) - 140),
                      pf::twipsToPixels(innerWidth() - 275), aTab->height());

    for (QWidget* page : Pgrid)
        setBackground(page, 0xFFFFFF);
    for (std::size_t i = 0; i < CellGrid.size(); ++i) {
        Grid& grid = *CellGrid[i];
        setTwipsGeometry(grid, 120, 360, 11775, 6125);
        grid.setRedraw(false);
        grid.setGridLines(1);
        grid.setGridColor(0);
        grid.setBackColorSel(0);
        grid.setAppearance(0);
        grid.setScrollBars(2);
        grid.setAllowEdit(i == 1);
        grid.setAllowDelete(i == 1);
        grid.setFocusRectMode(0);
        grid.show();
    }
    // Both grids now cover the same rectangle and both are shown, so the stacking order decides
    // that grid 0 is the one seen.
    CellGrid[0]->raise();
    update();

    CaricaGriglia(0, mod.RulesFileC1);
    setInfoLine(QStringLiteral("about:config - impostazioni ") + mod.CustomSetName + QLatin1Char(' '));
    // The loop above left grid 0 read-only while it was filled. This holds until Form_Activate
    // sets both grids from AllowConfigEdit.
    CellGrid[0]->setAllowEdit(true);
    app::CenterForm(*this);
}

void FrmGrid::Form_Activate()
{
    const app::MyModState& mod = app::MyMod();
    Lbl_G1();
    // The zoom flag lives in MyMod and outlasts hiding the window, so the large layout is applied
    // again at each activation.
    if (mod.GridZoom)
        Zoom_PLUS();
    for (Grid* grid : CellGrid)
        grid->setAllowEdit(mod.AllowConfigEdit);
    focusGrid(*CellGrid[0]);
}

void FrmGrid::showFromMain()
{
    ensureLoaded();
    CellGrid[0]->show();
    PicOpt->show();
    for (QWidget* page : Pgrid)
        setBackground(page, 0xFFFFFF);
    // The window has to be visible before Form_Activate, because focusGrid does nothing for a grid
    // that is not.
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void FrmGrid::applyLanguageTexts()
{
    const app::MyModState& mod = app::MyMod();
    OptP[0]->setText(mod.T(15));
    OptP[1]->setText(mod.T(16));
    XPbtnGrid[0]->setCaption(mod.T(17));
    XPbtnGrid[1]->setCaption(mod.T(18));
    XPbtnGrid[5]->setCaption(mod.T(58));
    XPbtnGrid[6]->setCaption(mod.T(59));
    aTab->setTabCaption(0, QStringLiteral("  ") + mod.T(65) + QStringLiteral("  "));
    aTab->setTabCaption(1, QStringLiteral("  ") + mod.T(66) + QStringLiteral("  "));
    for (std::size_t i = 0; i < Lbldata.size(); ++i)
        Lbldata[i]->setText(mod.T(54 + int(i)));
    // Puts the prompts back over whatever the boxes hold. TxtRules_GotFocus compares with the same
    // two entries, so the prompts are still recognised after the texts change.
    setRulesBoxText(0, mod.T(60));
    setRulesBoxText(1, mod.T(61));
    setInfoLine(mod.T(19) + QStringLiteral(": ") + mod.T(OptP[0]->isChecked() ? 47 : 48) + QLatin1Char(' '));
}

void FrmGrid::closeEvent(QCloseEvent* event)
{
    // An unloaded window, or one closed while the program ends, really closes. Otherwise the event
    // is refused and the window is only hidden.
    if (!m_loaded || app::programEnding()) {
        event->accept();
        return;
    }
    event->ignore();
    // Closing saves nothing: a text still being typed into a cell is dropped.
    for (Grid* grid : CellGrid)
        grid->CancelEdit();
    MostraFormPrincipale();
}

bool FrmGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (std::size_t i = 0; i < TxtRules.size(); ++i) {
            if (watched == TxtRules[i]->editor())
                TxtRules_GotFocus(int(i));
        }
    }
    // The event is passed on after the prompt is cleared, so the editor still takes the focus as
    // usual.
    return QWidget::eventFilter(watched, event);
}

// [Captions and boxes] ----------------------------------------------------------

void FrmGrid::Lbl_G1()
{
    const app::MyModState& mod = app::MyMod();
    for (std::size_t i = 1; i < TxtAdd.size(); ++i)
        TxtAdd[i]->setReadOnly(true);
    for (std::size_t i = 0; i < Lbldata.size(); ++i)
        Lbldata[i]->setText(mod.T(54 + int(i)));
}

void FrmGrid::Lbl_G2()
{
    const app::MyModState& mod = app::MyMod();
    for (std::size_t i = 1; i < TxtAdd.size(); ++i) {
        // Lbl_G1 does not undo this: it makes the boxes read-only again and resets the labels, but
        // restores neither text nor background.
        TxtAdd[i]->clear();
        setBackground(TxtAdd[i], 0xFFFFFF, QPalette::Base);
        TxtAdd[i]->setReadOnly(false);
    }
    // The first and last labels keep the entries Lbl_G1 gives them, 54 and 57; only the middle two
    // change, from 55 and 56 to 63 and 64.
    const int entries[] = {54, 63, 64, 57};
    for (std::size_t i = 0; i < Lbldata.size(); ++i)
        Lbldata[i]->setText(mod.T(entries[i]));
}

QString FrmGrid::rulesBoxText(int index) const
{
    return TxtRules[std::size_t(index)]->Text();
}

void FrmGrid::setRulesBoxText(int index, const QString& text)
{
    TxtRules[std::size_t(index)]->setText(text);
}

void FrmGrid::setInfoLine(const QString& text)
{
    LblNFO->setText(text);
}

QString FrmGrid::setName() const
{
    const app::MyModState& mod = app::MyMod();
    return OptP[0]->isChecked() ? mod.DefaultSetName : mod.CustomSetName;
}

// [Handlers] --------------------------------------------------------------------

void FrmGrid::OptP_Click(int index)
{
    // By now the click has already moved the selection. If the open edits cannot be committed, the
    // button of m_shownSet is checked again, which does not call this handler a second time.
    if (!commitOpenEdits()) {
        // The view grid keeps its set, and the set buttons say which it is.
        OptP[std::size_t(m_shownSet)]->setChecked(true);
        return;
    }
    showSet(index);
}

void FrmGrid::showSet(int index)
{
    const app::MyModState& mod = app::MyMod();
    // Must follow every change of set, since OptP_Click falls back on it after a refused switch.
    m_shownSet = index;
    if (index == 0) {
        // The default set is for viewing only, so editing is turned off in both grids whatever
        // AllowConfigEdit says.
        for (Grid* grid : CellGrid)
            grid->setAllowEdit(false);
        CaricaGriglia(0, mod.RulesFileD1);
        setInfoLine(mod.T(19) + QStringLiteral(": ") + mod.T(47) + QLatin1Char(' '));
    } else {
        CaricaGriglia(0, mod.RulesFileC1);
        setInfoLine(mod.T(19) + QStringLiteral(": ") + mod.T(48) + QLatin1Char(' '));
        // Back on the editable set, the grids follow the editing option again.
        for (Grid* grid : CellGrid)
            grid->setAllowEdit(mod.AllowConfigEdit);
    }
    focusGrid(*CellGrid[0]);
}

void FrmGrid::XPundo_Click(int index)
{
    // Toggle 0 belongs to box 1 and toggle 1 to box 2.
    QLineEdit* box = TxtAdd[std::size_t(index) + 1];
    box->setText(toggledState(box->text()));
    // Only box 1 carries the colour, whichever toggle was pressed: red while the two texts differ,
    // as with TRUE and FALSE, green when they match.
    setBackground(TxtAdd[1], TxtAdd[1]->text() != TxtAdd[2]->text() ? StateRed : StateGreen, QPalette::Base);
}

void FrmGrid::TxtRules_GotFocus(int index)
{
    const QString prompt = app::MyMod().T(index == 0 ? 60 : 61);
    // Clears the box only while it holds the prompt, so a text typed earlier survives a return of
    // the focus.
    if (rulesBoxText(index) == prompt)
        setRulesBoxText(index, QString());
}

void FrmGrid::aTab_TabClick(int previousTab)
{
    // The order makes each case end right: from 0 to 1, page 0 is shown, then hidden, then page 1
    // appears. If the previous and current tabs are the same, the last call leaves the page
    // visible.
    Pgrid[0]->show();
    Pgrid[std::size_t(previousTab)]->hide();
    Pgrid[std::size_t(aTab->CurrentTab())]->show();
}

void FrmGrid::CellGrid_MouseUp(int index)
{
    if (index != 0)
        return;
    auto& model = CellGrid[0]->model();
    // An empty grid has no row to read or write.
    if (model.ItemCount() == 0)
        return;
    const int row = model.Row();
    // Columns 1 and 3 of the current row go in; the check, the state and its colour come back and
    // are written to columns 1 and 2, which keeps these in step after a click.
    const CheckSync sync = syncCheckColumn(model.CellText(row, 1), model.CellText(row, 3));
    model.setCellText(row, 1, sync.check);
    model.setCellText(row, 2, sync.state);
    model.setCellBackColor(row, 2, sync.colour);
    if (sync.unselect)
        model.RowUnSelect();
}

void FrmGrid::focusGrid(Grid& grid)
{
    if (grid.isVisible() && grid.isEnabled())
        grid.setFocus(Qt::OtherFocusReason);
}

Grid& FrmGrid::shownGrid() const
{
    // isVisibleTo ignores whether the window itself is hidden, so the answer stays right after
    // hide(), when isVisible would be false for both grids.
    return CellGrid[0]->isVisibleTo(this) ? *CellGrid[0] : *CellGrid[1];
}

// [Layouts] ---------------------------------------------------------------------

void FrmGrid::setWindowSizeTwips(int width, int height)
{
    // The window has a fixed single border: only its layouts change its size.
    setFixedSize(pf::twipsToPixels(width - FrameWidthTwips), pf::twipsToPixels(height - FrameHeightTwips));
}

int FrmGrid::innerWidth() const
{
    // Measured from whole pixels, so it can differ a little from the size requested: 12130 - 90 =
    // 12040 twips become 803 pixels, which read back as 12045.
    return twips(width());
}

int FrmGrid::innerHeight() const
{
    return twips(height());
}

void FrmGrid::followWindowWidth()
{
    for (std::size_t i = 0; i < Pgrid.size(); ++i) {
        // Both pages get the same width. The move below depends on it, because buttons 0 and 1
        // both sit on page 0 although each is placed by the page of its own index.
        Pgrid[i]->resize(pf::twipsToPixels(innerWidth() - 340), Pgrid[i]->height());
        XPbtnGrid[i]->move(Pgrid[i]->width() - XPbtnGrid[i]->width() - pf::twipsToPixels(120), XPbtnGrid[i]->y());
    }
    // Copies the width of grid 0, so the zoom functions must place the grids before calling this.
    LblNFO->setGeometry(CellGrid[0]->x(), LblNFO->y(), CellGrid[0]->width(), LblNFO->height());
}

void FrmGrid::Zoom_MINUS()
{
    // Leaves the maximized state first, so that the fixed size set below is the one that counts.
    setWindowState(Qt::WindowNoState);
    hide();
    app::MyMod().GridZoom = false;
    setWindowSizeTwips(NormalWidthTwips, NormalHeightTwips);
    const int tabHeight = twips(aTab->height());
    setTwipsGeometry(*aTab, 100, innerHeight() - tabHeight - 100, innerWidth() - 210, tabHeight);
    // Each grid keeps its top and fills the space down to the strip. With 8580 inner twips and a
    // strip of 2055, the height is 8580 - 2055 - 510 = 6015; from a top of 360 it ends at 6375,
    // just above the strip at 6425.
    for (Grid* grid : CellGrid)
        setTwipsGeometry(*grid, 80, twips(grid->y()), innerWidth() - 160, innerHeight() - tabHeight - 510);
    followWindowWidth();
    XPbtnGrid[2]->hide();
    XPbtnGrid[4]->show();
    app::CenterForm(*this);
    show();
}

void FrmGrid::Zoom_PLUS()
{
    setWindowState(Qt::WindowNoState);
    hide();
    app::MyMod().GridZoom = true;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The fixed rectangle stands in when Qt reports no screen at all.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    setWindowSizeTwips(twips(area.width()), twips(area.height()) - 400);
    const int tabHeight = twips(aTab->height());
    setTwipsGeometry(*aTab, 100, innerHeight() - tabHeight + 280, innerWidth() - 100, tabHeight);
    for (Grid* grid : CellGrid) {
        setTwipsGeometry(*grid, 80, twips(grid->y()), innerWidth() - 80, innerHeight() - tabHeight - 120);
        grid->ColForceFit();
    }
    // Runs after the window and grids have their new sizes, because it reads both.
    followWindowWidth();
    XPbtnGrid[4]->hide();
    XPbtnGrid[2]->show();
    setWindowState(Qt::WindowMaximized);
    app::CenterForm(*this);
    show();
}

void FrmGrid::MostraFormPrincipale()
{
    hide();
    // The window always goes back to the custom set, ready for its next showing. setChecked does
    // not trigger OptP_Click, so showSet is called directly, without committing open edits;
    // closeEvent has cancelled them before it comes here.
    if (OptP[0]->isChecked()) {
        OptP[1]->setChecked(true);
        showSet(1);
    }
    XPbtnGrid[1]->hide();
    XPbtnGrid[0]->show();
    Pgrid[0]->show();
    CellGrid[0]->show();
    // Without a host the window is simply hidden.
    if (RulesEditorHost* host = rulesEditorHost())
        host->showMainWindow();
}

// [The one window] --------------------------------------------------------------

namespace {

app::WindowSlot<FrmGrid>& slot()
{
    // A local static is built at the first call, not during program start-up, when no application
    // object exists yet.
    static app::WindowSlot<FrmGrid> s;
    return s;
}

} // namespace

FrmGrid& frmGrid()
{
    return slot().loaded();
}

bool frmGridExists()
{
    return slot().exists();
}

void releaseFrmGrid()
{
    slot().release();
}

} // namespace vantrel::rules
