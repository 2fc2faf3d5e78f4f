// cellgrid.cpp — [Life cycle] creation, defaults, property bag  [Settings] the
// property setters  [Listener] what the model asks of the widget  [Events]
// Qt events handed to the keyboard, mouse and scroll files.
#include "controls/grid/cellgrid.h"

#include "controls/ambient.h"
#include "controls/grid/cellgrid_p.h"
#include "controls/grid/cellgridimagelist.h"
#include "controls/grid/cellgridtooltip.h"
#include "controls/grid/gridtheme.h"
#include "platform/canvas.h"
#include "platform/format.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <exception>

namespace vantrel::controls::grid {

using platform::OleColor;

// Index 0 of bars is the horizontal bar and 1 the vertical one, as in the sb calls throughout. The
// wrappers are built from hBar and vBar, so those two must be declared before bars in the class:
// members are initialised in the order of declaration.
CellGridPrivate::CellGridPrivate(CellGrid* grid)
    : q(grid),
      hBar(new QScrollBar(Qt::Horizontal, grid)),
      vBar(new QScrollBar(Qt::Vertical, grid)),
      bars{GridScrollBar(hBar), GridScrollBar(vBar)}
{
}

CellGridPrivate::~CellGridPrivate() = default;

// An OleColor may name a system colour such as vbHighlight. It is resolved at each call and not
// stored, so painting follows a change of the system colours.
QColor CellGridPrivate::ole(OleColor c) const
{
    return rgbToQColor(oleColorToRGB(c));
}

// Both the constructor and readProperties end here. The model is cleared each time, so properties
// have to be read before the grid is filled with data. Metrics are worked out before the first
// draw, which depends on them.
void CellGridPrivate::startUp()
{
    applyCellDefaults();
    model.Clear();
    calcMetrics();
    drawGrid(true, false);
    sbSetLargeChange(0, 5);
    sbSetLargeChange(1, 5);
}

// The model holds its own copy of the default colours and font family. Code that changes
// backColor, foreColor or font has to call this afterwards, or the model goes on with the old
// defaults.
void CellGridPrivate::applyCellDefaults()
{
    model.setCellDefaults(backColor, foreColor, font.family());
}

// The free function works on a plain struct: nine colours are copied in, it changes those the
// theme decides, and all nine are copied back. Colours given earlier through the setters or the
// property bag can be replaced here. The initialiser depends on the order of the struct's fields,
// so a field added there must be added here in the same place.
void CellGridPrivate::themeApply()
{
    ThemeColours t{themeFrom, themeTo, backColorBkg, backColor, foreColor, backColorSel, foreColorSel,
                   focusRectColor, gridColor};
    // The qualifier is needed: inside this class the bare name finds the member function and not
    // the free one.
    grid::themeApply(t, themeColor, focusRowHighlightStyle);
    themeFrom = t.customFrom;
    themeTo = t.customTo;
    backColorBkg = t.backColorBkg;
    backColor = t.backColor;
    foreColor = t.foreColor;
    backColorSel = t.backColorSel;
    foreColorSel = t.foreColorSel;
    focusRectColor = t.focusRectColor;
    gridColor = t.gridColor;
    applyCellDefaults();
}

// Call this from inside a catch block, since it rethrows the current exception to find its text;
// with none active, the bare throw would end the program. The two flags are put back to the values
// passed in, so a failure halfway through painting doesn't leave the grid marked as painting or
// with drawing off. The exception is logged and goes no further.
void CellGridPrivate::handlerFailed(const char* routine, bool painting, bool drawing)
{
    inPaint = painting;
    drawEnabled = drawing;
    QByteArray what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        // The text is copied, because the pointer from what() is not valid once the exception
        // object is gone. Anything not derived from std::exception keeps the text set above.
        what = error.what();
    } catch (...) {
    }
    qWarning("CellGrid.%s: %s", routine, what.constData());
}

// Starts from the grid's font and takes the cell's family if it has one. Bold, italic and
// underline come from the cell's flags and replace those of the grid's font, so a bold grid font
// gives plain text in a cell without the bold flag. With plain set, all three are off, whatever
// the flags say.
QFont CellGridPrivate::cellFont(int row, int col, bool plain) const
{
    QFont f = font;
    const CellFormat& format = model.cellFormat(row, col);
    if (!format.FontName.isEmpty())
        f.setFamily(format.FontName);
    const std::uint16_t flags = model.cellFlags(row, col);
    f.setBold(!plain && (flags & CellFlagBold));
    f.setItalic(!plain && (flags & CellFlagItalic));
    f.setUnderline(!plain && (flags & CellFlagUnderline));
    return f;
}

QString CellGridPrivate::formatted(const QString& text, const QString& format) const
{
    // Without a format the text is returned untouched and doesn't go through Format.
    return format.isEmpty() ? text : platform::Format(text, format);
}

// ---- Life cycle -------------------------------------------------------------

CellGrid::CellGrid(QWidget* parent) : QWidget(parent)
{
    // The state is made here, not in the initialiser list: the scroll bars it
    // creates report themselves to event() while d is still null.
    d = std::make_unique<CellGridPrivate>(this);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports mouse moves only while a button is down, and hovering over
    // headers and cells would go unnoticed.
    setMouseTracking(true);
    // This promises Qt that paintEvent covers every pixel it is asked for, so Qt doesn't erase
    // first. That is why paintEvent also fills the area beyond the buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    d->model.setListener(this);
    d->englishLocale = GetInfo(0x1001) == QLatin1String("English");

    d->txtEdit = new CellGridEditor(*d, this);
    d->txtEdit->setFrame(false);
    d->txtEdit->hide();
    d->toolTip = new CellGridToolTip(this);

    d->hBar->hide();
    d->vBar->hide();
    // The bars take no focus, so clicking one leaves the keyboard with the grid or its editor.
    d->hBar->setFocusPolicy(Qt::NoFocus);
    d->vBar->setFocusPolicy(Qt::NoFocus);
    // Both bars share the same handlers and are told apart by the captured index. It is captured
    // by value, since the loop variable is gone when the signals arrive.
    for (int bar = 0; bar < 2; ++bar) {
        QScrollBar* sb = bar == 0 ? d->hBar : d->vBar;
        // Qt emits actionTriggered after the slider position has moved but before the bar's value
        // follows, so onBarAction can still influence the outcome. The release of the slider is
        // handled separately.
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
            d->guard("ScrollBar", [&] { d->onBarAction(bar, action); });
        });
        connect(sb, &QAbstractSlider::sliderReleased, this, [this, bar] {
            d->guard("ScrollBar", [&] { d->onBarReleased(bar); });
        });
    }
    // One step every 25 ms, at most 40 a second, for as long as the timer runs.
    d->autoScrollTimer.setInterval(25);
    connect(&d->autoScrollTimer, &QTimer::timeout, this, [this] { d->guard("AutoScroll", [&] { d->autoScrollStep(); }); });
    // A single shot: the tip comes 1.5 seconds after the timer was last started, and starting it
    // again begins the wait anew.
    d->toolTipTimer.setSingleShot(true);
    d->toolTipTimer.setInterval(1500);
    connect(&d->toolTipTimer, &QTimer::timeout, this, [this] {
        // The waiting flag is cleared outside the guarded call, so it is right even if showing the
        // tip fails. toolTipAbort suppresses one tip: this timeout shows nothing, and the flag is
        // reset for the next.
        d->toolTipWaiting = false;
        if (!d->toolTipAbort)
            d->guard("ToolTip", [&] { d->toolTipShow(d->mouseRow, d->mouseCol); });
        d->toolTipAbort = false;
    });
    // The default tick source counts milliseconds from its first call, which returns about 0. The
    // clock is static and so shared by all grids; just differences between two readings mean
    // anything. setTickSource puts another source in its place.
    d->ticks = [] {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };

    // These run last because startUp works with the model, which may call back into the listener,
    // and cleared() uses the editor and the tooltip made above.
    initProperties();
    d->startUp();
}

CellGrid::~CellGrid()
{
    // These flags mark the grid as painting and not drawable, so that calls arriving during the
    // teardown don't start another redraw.
    d->inPaint = true;
    d->drawEnabled = false;
    d->redraw = false;
    // The model lives inside d and outlasts this body, so it must stop calling a grid that is
    // being destroyed.
    d->model.setListener(nullptr);
    // The children go first: their last events must not reach a grid whose
    // state is already gone.
    delete d->txtEdit;
    // Deleting a child takes it off its parent's list, so QWidget's destructor, which runs later,
    // doesn't delete it again.
    delete d->toolTip;
    delete d->hBar;
    delete d->vBar;
}

CellGridModel& CellGrid::model() { return d->model; }
const CellGridModel& CellGrid::model() const { return d->model; }

// Defaults for a grid made in code. readProperties has a list of its own, and the two differ: here
// AllowColumnResizing is on and ShowRowNumbersVary off, there a missing key gives the opposite. A
// change of a default must be considered in both, and in writeProperties.
void CellGrid::initProperties()
{
    d->font = controls::ambientFont(*this);
    d->fontHeader = d->font;
    QWidget::setFont(d->font);
    d->applySelectionToImages = false;
    d->backColor = platform::vbWindowBackground;
    d->backColorBkg = platform::vbApplicationWorkspace;
    d->backColorEdit = platform::vbInfoBackground;
    d->backColorSel = platform::vbHighlight;
    d->foreColor = platform::vbWindowText;
    d->foreColorEdit = platform::vbInfoText;
    d->foreColorHdr = platform::vbWindowText;
    d->foreColorSel = platform::vbHighlightText;
    d->columnHeaders = true;
    d->centerRowImage = true;
    // 2 shows both scroll bars, 0 the horizontal one alone and 1 the vertical one alone, as
    // setScrollBarStyle tests it.
    d->scrollBars = 2;
    d->minVerticalOffset = 2;
    d->backColorEvenRows = 0xEDEBE0;
    d->backColorEvenRowsEnabled = true;
    d->gridColor = 0xC0C0C0;
    d->model.setCellProgressBarColor(0x8080FF);
    d->alphaBlendSelection = false;
    d->borderStyle = 1;
    d->displayEllipsis = true;
    d->focusRectColor = 0xFFFF;
    d->focusRectMode = 0;
    d->focusRectStyle = 1;
    d->gridLines = 1;
    d->gridLineWidth = 1;
    d->themeStyle = 2;
    d->columnHeaderSmall = false;
    // The two custom theme colours are stored as resolved RGB, unlike the other colours here,
    // which stay OLE colours and may name system colours.
    d->themeFrom = oleColorToRGB(0x404080);
    d->themeTo = oleColorToRGB(0xC0E0FF);
    d->columnHeaderLines = 1;
    d->caption.clear();
    d->captionAlignment = 5;
    d->scrollBarStyle = 0;
    d->model.setTotalsLineShow(false);
    d->focusRowHighlightKeepTextForecolor = false;
    d->showRowNumbers = false;
    d->showRowNumbersVary = false;
    d->allowColumnResizing = true;
    d->allowRowResizing = false;
    d->allowWordWrap = false;
    d->model.setRowCheckBoxes(false);
    d->allowColumnDrag = d->allowColumnSwap = d->allowColumnSort = false;
    d->allowEdit = d->allowDelete = d->allowInsert = false;
    d->editTrigger = 52;
    d->editMove = 0;
    d->focusRowHighlight = true;
    d->focusRowHighlightStyle = 0;
    d->focusRectHide = false;
    d->allowColumnHover = true;
    d->model.setMultiSelect(0);
    d->scrollTrack = true;
    d->autoToolTips = true;
    // -1 freezes nothing: the first column that scrolls is freezeAtCol + 1, here column 0.
    d->freezeAtCol = -1;
    d->model.setCacheIncrement(10);
    d->keyInputEnabled = true;
    d->maxLineCount = 0;
    d->model.setScaleUnits(1);
    d->model.setSearchColumn(0);
    d->minRowHeight = 0;
    // Both drawing flags start off. The setters that hand drawEnabled to drawGrid therefore pass
    // false until drawing is turned on.
    d->redraw = d->drawEnabled = false;
    d->baseRowHeight = 0;
    d->themeColor = 6;
    // The theme comes after the colours, themeColor and focusRowHighlightStyle, because it takes
    // them as input and may replace the colours.
    d->themeApply();
    d->applyCellDefaults();
    update();
}

void CellGrid::readProperties(const platform::PropertyBag& bag)
{
    const auto boolean = [&](const char* key, bool def) { return bag.read<bool>(QString::fromLatin1(key), def); };
    // Numbers are read with 64 bits because system colours have their top bit set: 0x80000005
    // doesn't fit a signed 32-bit int.
    const auto number = [&](const char* key, qint64 def) { return bag.read<qint64>(QString::fromLatin1(key), def); };
    const auto colour = [&](const char* key, OleColor def) { return static_cast<OleColor>(number(key, def)); };

    d->applySelectionToImages = boolean("ApplySelectionToImages", false);
    d->backColor = colour("BackColor", platform::vbWindowBackground);
    d->backColorBkg = colour("BackColorBkg", platform::vbApplicationWorkspace);
    d->backColorEdit = colour("BackColorEdit", platform::vbInfoBackground);
    d->backColorSel = colour("BackColorSel", platform::vbHighlight);
    d->foreColor = colour("ForeColor", platform::vbWindowText);
    d->foreColorEdit = colour("ForeColorEdit", platform::vbInfoText);
    d->foreColorHdr = colour("ForeColorHdr", platform::vbWindowText);
    d->foreColorSel = colour("ForeColorSel", platform::vbHighlightText);
    d->columnHeaders = boolean("ShowColumnHeaders", true);
    d->centerRowImage = boolean("CenterRowImage", true);
    d->scrollBars = int(number("ScrollBars", 2));
    d->minVerticalOffset = int(number("MinVerticalOffset", 2));
    d->backColorEvenRows = colour("BackColorEvenRows", 0xEDEBE0);
    d->backColorEvenRowsEnabled = boolean("BackColorEvenRowsEnabled", true);
    d->gridColor = colour("GridColor", 0xC0C0C0);
    d->model.setCellProgressBarColor(colour("ProgressBarColor", 0x8080FF));
    d->alphaBlendSelection = boolean("AlphaBlendSelection", false);
    d->borderStyle = int(number("BorderStyle", 1));
    d->displayEllipsis = boolean("DisplayEllipsis", true);
    d->focusRectColor = colour("FocusRectColor", 0xFFFF);
    d->focusRectMode = int(number("FocusRectMode", 0));
    d->focusRectStyle = int(number("FocusRectStyle", 1));
    // The sign is dropped, so a stored -1, the number Visual Basic uses for True, becomes 1.
    d->gridLines = int(std::abs(number("GridLines", 1)));
    d->gridLineWidth = int(number("GridLineWidth", 1));
    d->themeColor = int(number("ThemeColor", 6));
    d->themeStyle = int(number("ThemeStyle", 2));
    d->columnHeaderSmall = boolean("ColumnHeaderSmall", false);
    d->themeFrom = static_cast<Rgb>(number("CustomColorFrom", oleColorToRGB(0x404080)));
    d->themeTo = static_cast<Rgb>(number("CustomColorTo", oleColorToRGB(0xC0E0FF)));
    // The cast keeps the low 16 bits as a signed number, the range of a Visual Basic Integer. The
    // same is done for Appearance, MultiSelect and FreezeAtCol.
    d->columnHeaderLines = int(static_cast<qint16>(number("ColumnHeaderLines", 1)));
    d->caption = bag.read<QString>(QStringLiteral("Caption"), QString());
    // The caption is held both here and in the model; setCaption keeps the two together in the
    // same way.
    d->model.setCaption(d->caption);
    d->captionAlignment = int(number("CaptionAlignment", 5));
    d->appearance = int(static_cast<qint16>(number("Appearance", 1)));
    d->scrollBarStyle = int(number("ScrollBarStyle", 0));
    d->model.setTotalsLineShow(boolean("TotalsLineShow", false));
    d->focusRowHighlightKeepTextForecolor = boolean("FocusRowHighlightKeepTextForecolor", false);
    d->showRowNumbers = boolean("ShowRowNumbers", false);
    d->showRowNumbersVary = boolean("ShowRowNumbersVary", true);
    d->allowColumnResizing = boolean("AllowColumnResizing", false);
    d->allowRowResizing = boolean("AllowRowResizing", false);
    d->allowWordWrap = boolean("AllowWordWrap", false);
    d->model.setRowCheckBoxes(boolean("Checkboxes", false));
    d->allowColumnDrag = boolean("ColumnDrag", false);
    d->allowColumnSwap = boolean("ColumnSwap", false);
    d->allowColumnSort = boolean("ColumnSort", false);
    d->allowEdit = boolean("Editable", false);
    d->allowDelete = boolean("AllowDelete", false);
    d->allowInsert = boolean("AllowInsert", false);
    d->editTrigger = int(number("EditTrigger", 52));
    d->editMove = int(number("EditMove", 0));
    d->focusRowHighlight = boolean("FullRowSelect", true);
    d->focusRowHighlightStyle = int(number("FocusRowHighlightStyle", 0));
    d->focusRectHide = boolean("HideSelection", false);
    d->allowColumnHover = boolean("HotHeaderTracking", true);
    // The narrowing comes before abs: a stored 65535 turns into -1 and then into 1, the same as a
    // stored -1.
    d->model.setMultiSelect(int(std::abs(static_cast<qint16>(number("MultiSelect", 0)))));
    d->scrollTrack = boolean("ScrollTrack", true);
    d->autoToolTips = boolean("AutoToolTips", true);
    QWidget::setEnabled(boolean("Enabled", true));
    d->freezeAtCol = int(static_cast<qint16>(number("FreezeAtCol", -1)));
    d->model.setCacheIncrement(int(number("CacheIncrement", 10)));
    d->keyInputEnabled = boolean("Enabled", true);
    d->maxLineCount = int(number("MaxLineCount", 0));
    d->model.setScaleUnits(int(number("ScaleUnits", 1)));
    d->model.setSearchColumn(int(number("SearchColumn", 0)));
    d->minRowHeight = int(number("MinRowHeight", 0));
    const QFont ambient = controls::ambientFont(*this);
    d->font = bag.read<QFont>(QStringLiteral("Font"), ambient);
    QWidget::setFont(d->font);
    d->fontHeader = bag.read<QFont>(QStringLiteral("FontHeader"), d->font);

    // Every colour and the theme settings have been read by now, and themeApply may replace
    // colours that came from the bag. startUp then passes the results to the model, measures with
    // the fonts just read and draws.
    d->themeApply();
    d->startUp();
}

void CellGrid::writeProperties(platform::PropertyBag& bag) const
{
    // The bag leaves out a value equal to its default, so the default given here has to match the
    // one readProperties uses for that key. Otherwise a left-out value comes back as a different
    // one.
    const auto put = [&](const char* key, const QVariant& value, const QVariant& def) {
        bag.write(QString::fromLatin1(key), value, def);
    };
    // For keys that are written whatever their value, so that loading them doesn't depend on the
    // reader's default.
    const auto always = [&](const char* key, const QVariant& value) { bag.write(QString::fromLatin1(key), value); };
    // Colours, like the int settings below, are widened to qint64. Value and default then have the
    // same type when they are compared, and readProperties reads them back as qint64.
    const auto colour = [](OleColor c) { return QVariant(qint64(c)); };
    const QFont ambient = controls::ambientFont(*this);
    put("Font", d->font, ambient);
    put("FontHeader", d->fontHeader, ambient);
    put("ApplySelectionToImages", d->applySelectionToImages, false);
    put("BackColor", colour(d->backColor), colour(platform::vbWindowBackground));
    put("BackColorBkg", colour(d->backColorBkg), colour(platform::vbApplicationWorkspace));
    put("BackColorEdit", colour(d->backColorEdit), colour(platform::vbInfoBackground));
    put("BackColorSel", colour(d->backColorSel), colour(platform::vbHighlight));
    put("ForeColor", colour(d->foreColor), colour(platform::vbWindowText));
    put("ForeColorEdit", colour(d->foreColorEdit), colour(platform::vbInfoText));
    put("ForeColorHdr", colour(d->foreColorHdr), colour(platform::vbWindowText));
    put("ForeColorSel", colour(d->foreColorSel), colour(platform::vbHighlightText));
    put("BackColorEvenRows", colour(d->backColorEvenRows), colour(0xEDEBE0));
    put("BackColorEvenRowsEnabled", d->backColorEvenRowsEnabled, true);
    put("CustomColorFrom", qint64(d->themeFrom), qint64(0x404080));
    put("CustomColorTo", qint64(d->themeTo), qint64(0xC0E0FF));
    put("GridColor", colour(d->gridColor), colour(0xC0C0C0));
    put("ProgressBarColor", colour(d->model.CellProgressBarColor()), colour(0x8080FF));
    put("AlphaBlendSelection", d->alphaBlendSelection, false);
    put("BorderStyle", qint64(d->borderStyle), qint64(1));
    put("DisplayEllipsis", d->displayEllipsis, true);
    put("FocusRectMode", qint64(d->focusRectMode), qint64(0));
    put("FocusRectColor", colour(d->focusRectColor), colour(0xFFFF));
    put("FocusRectStyle", qint64(d->focusRectStyle), qint64(1));
    put("GridLines", qint64(d->gridLines), qint64(1));
    put("GridLineWidth", qint64(d->gridLineWidth), qint64(1));
    put("ThemeColor", qint64(d->themeColor), qint64(6));
    put("ThemeStyle", qint64(d->themeStyle), qint64(2));
    put("ShowColumnHeaders", d->columnHeaders, true);
    put("CenterRowImage", d->centerRowImage, true);
    put("ScrollBars", qint64(d->scrollBars), qint64(2));
    put("MinVerticalOffset", qint64(d->minVerticalOffset), qint64(2));
    put("ColumnHeaderLines", qint64(d->columnHeaderLines), qint64(1));
    put("Caption", d->caption, QString());
    put("CaptionAlignment", qint64(d->captionAlignment), qint64(5));
    put("Appearance", qint64(d->appearance), qint64(1));
    always("ColumnHeaderSmall", d->columnHeaderSmall);
    put("ScrollBarStyle", qint64(d->scrollBarStyle), qint64(0));
    always("TotalsLineShow", d->model.TotalsLineShow());
    always("FocusRowHighlightKeepTextForecolor", d->focusRowHighlightKeepTextForecolor);
    always("ShowRowNumbers", d->showRowNumbers);
    always("ShowRowNumbersVary", d->showRowNumbersVary);
    put("AllowColumnResizing", d->allowColumnResizing, false);
    put("AllowRowResizing", d->allowRowResizing, false);
    put("AllowWordWrap", d->allowWordWrap, false);
    put("Checkboxes", d->model.RowCheckBoxes(), false);
    put("ColumnSwap", d->allowColumnSwap, false);
    put("ColumnDrag", d->allowColumnDrag, false);
    put("ColumnSort", d->allowColumnSort, false);
    put("Editable", d->allowEdit, false);
    put("AllowDelete", d->allowDelete, false);
    put("AllowInsert", d->allowInsert, false);
    put("EditTrigger", qint64(d->editTrigger), qint64(52));
    put("EditMove", qint64(d->editMove), qint64(0));
    put("FullRowSelect", d->focusRowHighlight, true);
    put("FocusRowHighlightStyle", qint64(d->focusRowHighlightStyle), qint64(0));
    put("HideSelection", d->focusRectHide, false);
    put("HotHeaderTracking", d->allowColumnHover, true);
    put("MultiSelect", qint64(d->model.MultiSelect()), qint64(0));
    put("ScrollTrack", d->scrollTrack, true);
    put("AutoToolTips", d->autoToolTips, true);
    // NOTE: the surface's state and the key-input flag share the key "Enabled"
    // and both reads take it, so it is written once: a grid that is disabled
    // in either way stays disabled when it is loaded again. Written twice, the
    // second write, equal to its default, would drop the first.
    put("Enabled", QWidget::isEnabled() && d->keyInputEnabled, true);
    put("FreezeAtCol", qint64(d->freezeAtCol), qint64(-1));
    put("CacheIncrement", qint64(d->model.CacheIncrement()), qint64(10));
    put("MaxLineCount", qint64(d->maxLineCount), qint64(0));
    put("MinRowHeight", qint64(d->minRowHeight), qint64(0));
    put("ScaleUnits", qint64(d->model.ScaleUnits()), qint64(1));
    put("SearchColumn", qint64(d->model.SearchColumn()), qint64(0));
}

// ---- Settings ---------------------------------------------------------------

#define VT_GETTER(Type, Name, field) \
    Type CellGrid::Name() const { return d->field; }

// Each of these lines makes a const getter that returns the field as it is stored. Colours come
// back as OLE colours, so a system colour is still a system colour and not its present RGB value.
// Settings kept in the model have getters written out below.
VT_GETTER(bool, AllowColumnDrag, allowColumnDrag)
VT_GETTER(bool, AllowColumnHover, allowColumnHover)
VT_GETTER(bool, AllowColumnResizing, allowColumnResizing)
VT_GETTER(bool, AllowColumnSort, allowColumnSort)
VT_GETTER(bool, AllowColumnSwap, allowColumnSwap)
VT_GETTER(bool, AllowDelete, allowDelete)
VT_GETTER(bool, AllowEdit, allowEdit)
VT_GETTER(bool, AllowInsert, allowInsert)
VT_GETTER(bool, AllowRowResizing, allowRowResizing)
VT_GETTER(bool, AllowWordWrap, allowWordWrap)
VT_GETTER(bool, AlphaBlendSelection, alphaBlendSelection)
VT_GETTER(int, Appearance, appearance)
VT_GETTER(bool, ApplySelectionToImages, applySelectionToImages)
VT_GETTER(bool, AutoToolTips, autoToolTips)
VT_GETTER(OleColor, BackColor, backColor)
VT_GETTER(OleColor, BackColorBkg, backColorBkg)
VT_GETTER(OleColor, BackColorEdit, backColorEdit)
VT_GETTER(OleColor, BackColorEvenRows, backColorEvenRows)
VT_GETTER(bool, BackColorEvenRowsEnabled, backColorEvenRowsEnabled)
VT_GETTER(OleColor, BackColorSel, backColorSel)
VT_GETTER(int, BorderStyle, borderStyle)
VT_GETTER(QString, Caption, caption)
VT_GETTER(int, CaptionAlignment, captionAlignment)
VT_GETTER(bool, CenterRowImage, centerRowImage)
VT_GETTER(int, ColumnHeaderLines, columnHeaderLines)
VT_GETTER(bool, ColumnHeaders, columnHeaders)
VT_GETTER(bool, ColumnHeaderSmall, columnHeaderSmall)
VT_GETTER(bool, DisplayEllipsis, displayEllipsis)
VT_GETTER(OleColor, FocusRectColor, focusRectColor)
VT_GETTER(bool, FocusRectHide, focusRectHide)
VT_GETTER(int, FocusRectMode, focusRectMode)
VT_GETTER(int, FocusRectStyle, focusRectStyle)
VT_GETTER(bool, FocusRowHighlight, focusRowHighlight)
VT_GETTER(bool, FocusRowHighlightKeepTextForecolor, focusRowHighlightKeepTextForecolor)
VT_GETTER(int, FocusRowHighlightStyle, focusRowHighlightStyle)
VT_GETTER(QFont, Font, font)
VT_GETTER(QFont, FontHeader, fontHeader)
VT_GETTER(OleColor, ForeColor, foreColor)
VT_GETTER(OleColor, ForeColorEdit, foreColorEdit)
VT_GETTER(OleColor, ForeColorHdr, foreColorHdr)
VT_GETTER(OleColor, ForeColorSel, foreColorSel)
VT_GETTER(int, FreezeAtCol, freezeAtCol)
VT_GETTER(OleColor, GridColor, gridColor)
VT_GETTER(int, GridLines, gridLines)
VT_GETTER(int, GridLineWidth, gridLineWidth)
VT_GETTER(int, MaxLineCount, maxLineCount)
VT_GETTER(int, MinRowHeight, minRowHeight)
VT_GETTER(int, MinVerticalOffset, minVerticalOffset)
VT_GETTER(int, ScrollBars, scrollBars)
VT_GETTER(int, ScrollBarStyle, scrollBarStyle)
VT_GETTER(bool, ScrollTrack, scrollTrack)
VT_GETTER(bool, ShowRowNumbers, showRowNumbers)
VT_GETTER(bool, ShowRowNumbersVary, showRowNumbersVary)
VT_GETTER(int, ThemeColor, themeColor)
VT_GETTER(int, ThemeStyle, themeStyle)
VT_GETTER(QString, ThemeColorName, themeColorName)
VT_GETTER(int, EditTrigger, editTrigger)
VT_GETTER(int, EditMove, editMove)
VT_GETTER(bool, EditPending, editPending)
#undef VT_GETTER

bool CellGrid::Enabled() const { return QWidget::isEnabled(); }
// These settings are held by the model alone. The grid keeps no copy that could drift from it.
int CellGrid::CacheIncrement() const { return d->model.CacheIncrement(); }
int CellGrid::MultiSelect() const { return d->model.MultiSelect(); }
int CellGrid::ScaleUnits() const { return d->model.ScaleUnits(); }
bool CellGrid::RowCheckBoxes() const { return d->model.RowCheckBoxes(); }
bool CellGrid::TotalsLineShow() const { return d->model.TotalsLineShow(); }
OleColor CellGrid::CellProgressBarColor() const { return d->model.CellProgressBarColor(); }
int CellGrid::SearchColumn() const { return d->model.SearchColumn(); }
// Returns the stored RGB value. If a system colour was set, its resolved value comes back and not
// its code.
OleColor CellGrid::ThemeCustomColorFrom() const { return static_cast<OleColor>(d->themeFrom); }
OleColor CellGrid::ThemeCustomColorTo() const { return static_cast<OleColor>(d->themeTo); }
QLineEdit* CellGrid::editor() const { return d->txtEdit; }
int CellGrid::MouseRow() const { return d->mouseRow; }
// mouseCol is a position on screen, and ColOrder turns it into the column shown there, so the
// answer stays right after columns were moved. It is -1 when the mouse is over no column, but 0
// when the grid has no columns at all.
int CellGrid::MouseCol() const
{
    if (d->cols() == 0)
        return 0;
    return d->mouseCol < 0 ? -1 : d->model.ColOrder(d->mouseCol);
}
// Replaces the millisecond clock made in the constructor. The function must not be empty, since
// calling an empty std::function throws.
void CellGrid::setTickSource(std::function<qint64()> ticks) { d->ticks = std::move(ticks); }

QString CellGrid::GetInfo(int lInfo) const
{
    // Item 0x1001 is the English name of the user's language.
    if (lInfo == 0x1001)
        return QLocale::languageToString(QLocale().language());
    // Any other item gives an empty string and no error.
    return {};
}

// Dragging and swapping exclude each other: turning one on turns the other off, while turning one
// off leaves the other as it is. setAllowColumnSwap does the same from its side.
void CellGrid::setAllowColumnDrag(bool value)
{
    d->allowColumnDrag = value;
    if (value)
        d->allowColumnSwap = false;
    // The name handed to notice is the key under which the property is stored, "ColumnDrag", and
    // not the name of this method.
    d->notice("ColumnDrag");
}

// When hovering is turned off, the headers are redrawn so that one still shown as hot loses its
// highlight.
void CellGrid::setAllowColumnHover(bool value)
{
    d->allowColumnHover = value;
    d->notice("HotHeaderTracking");
    if (!value)
        d->redrawHeaders(-1, 1);
}

void CellGrid::setAllowColumnResizing(bool value) { d->allowColumnResizing = value; d->notice("AllowColumnResizing"); }
void CellGrid::setAllowColumnSort(bool value) { d->allowColumnSort = value; d->notice("ColumnSort"); }

void CellGrid::setAllowColumnSwap(bool value)
{
    d->allowColumnSwap = value;
    if (value)
        d->allowColumnDrag = false;
    d->notice("ColumnSwap");
}

void CellGrid::setAllowDelete(bool value) { d->allowDelete = value; d->notice("AllowDelete"); }

void CellGrid::setAllowEdit(bool value)
{
    d->allowEdit = value;
    d->notice("Editable");
    // An editable grid needs a focus rectangle, so mode 0 is raised to 2; other modes are kept.
    // Turning editing off again doesn't bring mode 0 back.
    if (value && d->focusRectMode == 0)
        d->focusRectMode = 2;
}

void CellGrid::setAllowInsert(bool value) { d->allowInsert = value; d->notice("AllowInsert"); }
void CellGrid::setAllowRowResizing(bool value) { d->allowRowResizing = value; d->notice("AllowRowResizing"); }

void CellGrid::setAllowWordWrap(bool value)
{
    d->allowWordWrap = value;
    // Passing drawEnabled on, here and in the other setters, leaves the decision to draw with the
    // current drawing state, so many properties can be changed in a row while drawing is off.
    d->drawGrid(d->drawEnabled, false);
    d->notice("AllowWordWrap");
}

void CellGrid::setAlphaBlendSelection(bool value)
{
    d->alphaBlendSelection = value;
    d->requestRedraw();
    d->notice("AlphaBlendSelection");
}

void CellGrid::setAppearance(int value)
{
    // The value is cut to 16 bits, so one outside that range wraps: 70000 is stored as 4464.
    // setBorderStyle does the same.
    d->appearance = static_cast<qint16>(value);
    d->notice("Appearance");
    // The children are laid out again before the repaint. update() is enough for the border
    // itself, because paintEvent draws that straight onto the widget and not into the buffer.
    d->layoutChildren();
    update();
}

void CellGrid::setApplySelectionToImages(bool value)
{
    d->applySelectionToImages = value;
    d->notice("ApplySelectionToImages");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setAutoToolTips(bool value) { d->autoToolTips = value; d->notice("AutoToolTips"); }

void CellGrid::setBackColor(OleColor value)
{
    d->backColor = value;
    // The model's defaults are renewed before the redraw, so cells that use the default colour are
    // drawn in the new one.
    d->applyCellDefaults();
    d->notice("BackColor");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setBackColorBkg(OleColor value)
{
    d->backColorBkg = value;
    d->notice("BackColorBkg");
    d->requestRedraw();
}

void CellGrid::setBackColorEdit(OleColor value) { d->backColorEdit = value; d->notice("BackColorEdit"); }
void CellGrid::setBackColorEvenRows(OleColor value)
{
    d->backColorEvenRows = value;
    d->notice("BackColorEvenRows");
    d->shownOutdated();
}
void CellGrid::setBackColorEvenRowsEnabled(bool value)
{
    d->backColorEvenRowsEnabled = value;
    d->notice("BackColorEvenRowsEnabled");
}

void CellGrid::setBackColorSel(OleColor value)
{
    d->backColorSel = value;
    d->notice("BackColorSel");
    d->requestRedraw();
}

void CellGrid::setBorderStyle(int value)
{
    d->borderStyle = static_cast<qint16>(value);
    d->notice("BorderStyle");
    d->layoutChildren();
    update();
}

void CellGrid::setCacheIncrement(int value) { d->model.setCacheIncrement(value); d->notice("CacheIncrement"); }

void CellGrid::setCaption(const QString& value)
{
    d->caption = value;
    d->model.setCaption(value);
    d->notice("Caption");
    // The measures are renewed before the redraw is asked for, since the drawing relies on them.
    // The other setters that change the header, the fonts or the row height keep this order too.
    d->calcMetrics();
    d->requestRedraw();
}

void CellGrid::setCaptionAlignment(int value)
{
    d->captionAlignment = value;
    d->notice("CaptionAlignment");
    d->requestRedraw();
}

void CellGrid::setCenterRowImage(bool value)
{
    d->centerRowImage = value;
    d->notice("CenterRowImage");
    d->shownOutdated();
}

void CellGrid::setColumnHeaderLines(int value)
{
    // Zero and negative counts are stored as 1, and in that case no notice is given.
    if (value <= 0) {
        d->columnHeaderLines = 1;
    } else {
        d->columnHeaderLines = value;
        d->notice("ColumnHeaderLines");
    }
    d->calcMetrics();
    d->requestRedraw();
}

void CellGrid::setColumnHeaders(bool value)
{
    d->columnHeaders = value;
    d->notice("ShowColumnHeaders");
    d->calcMetrics();
    d->requestRedraw();
}

void CellGrid::setColumnHeaderSmall(bool value) { d->columnHeaderSmall = value; }

void CellGrid::setDisplayEllipsis(bool value)
{
    d->displayEllipsis = value;
    d->notice("DisplayEllipsis");
    d->requestRedraw();
}

void CellGrid::setEnabledProperty(bool value)
{
    // This changes the widget's own state and not keyInputEnabled. Stored properties hold one
    // value for the two, which is true just when both are.
    QWidget::setEnabled(value);
    d->notice("Enabled");
}

void CellGrid::setFocusRectColor(OleColor value)
{
    d->focusRectColor = value;
    d->notice("FocusRectColor");
    d->shownOutdated();
}

void CellGrid::setFocusRectHide(bool value)
{
    d->focusRectHide = value;
    d->notice("HideSelection");
    d->requestRedraw();
}

void CellGrid::setFocusRectMode(int value)
{
    d->focusRectMode = value;
    d->notice("FocusRectMode");
    d->requestRedraw();
}

void CellGrid::setFocusRectStyle(int value)
{
    d->focusRectStyle = value;
    d->notice("FocusRectStyle");
    d->requestRedraw();
}

void CellGrid::setFocusRowHighlight(bool value)
{
    d->focusRowHighlight = value;
    d->notice("FullRowSelect");
    d->requestRedraw();
}

void CellGrid::setFocusRowHighlightKeepTextForecolor(bool value)
{
    d->focusRowHighlightKeepTextForecolor = value;
    d->notice("FocusRowHighlightKeepTextForecolor");
    d->themeApply();
    d->requestRedraw();
}

void CellGrid::setFocusRowHighlightStyle(int value)
{
    d->focusRowHighlightStyle = value;
    d->notice("FocusRowHighlightStyle");
    // The highlight style is an input of the theme, so the colours have to be worked out again
    // before the redraw.
    d->themeApply();
    d->requestRedraw();
}

void CellGrid::setFont(const QFont& value)
{
    d->font = value;
    // The widget's font is kept equal to the grid's, while the model needs just the family, which
    // applyCellDefaults hands over.
    QWidget::setFont(value);
    d->applyCellDefaults();
    d->notice("Font");
    d->calcMetrics();
    // The editor keeps its family and style and takes over the size alone.
    QFont editFont = d->txtEdit->font();
    // A font whose size was set in pixels reports -1 as its point size. Its pixel size is copied
    // then, because Qt rejects a point size of 0 or less.
    if (value.pointSizeF() > 0)
        editFont.setPointSizeF(value.pointSizeF());
    else
        editFont.setPixelSize(value.pixelSize());
    d->txtEdit->setFont(editFont);
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setFontHeader(const QFont& value)
{
    d->fontHeader = value;
    d->notice("FontHeader");
    d->calcMetrics();
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setForeColor(OleColor value)
{
    d->foreColor = value;
    d->applyCellDefaults();
    d->notice("ForeColor");
}

void CellGrid::setForeColorEdit(OleColor value) { d->foreColorEdit = value; d->notice("ForeColorEdit"); }

void CellGrid::setForeColorHdr(OleColor value)
{
    d->foreColorHdr = value;
    d->notice("ForeColorHdr");
    d->redrawHeaders(-1, 1);
}

void CellGrid::setForeColorSel(OleColor value)
{
    d->foreColorSel = value;
    d->notice("ForeColorSel");
    d->requestRedraw();
}

void CellGrid::setFreezeAtCol(int value)
{
    d->freezeAtCol = value;
    d->notice("FreezeAtCol");
    // The frozen columns are not scrolled, so the bar may not stand on one of them. Freezing at 2
    // moves a bar at 0 to 3; a bar already at 5 stays there. With -1 the limit is 0.
    if (d->sbValue(0) < value + 1)
        d->sbSetValue(0, value + 1);
}

void CellGrid::setGridColor(OleColor value)
{
    d->gridColor = value;
    d->notice("GridColor");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setGridLines(int value)
{
    d->gridLines = value;
    d->notice("GridLines");
    d->requestRedraw();
}

void CellGrid::setGridLineWidth(int value)
{
    d->gridLineWidth = value;
    d->notice("GridLineWidth");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setMaxLineCount(int value)
{
    d->maxLineCount = value;
    d->notice("MaxLineCount");
    d->requestRedraw();
}

void CellGrid::setMinRowHeight(int value)
{
    // The base height was worked out under the old minimum. It is set back to 0, its starting
    // value, before calcMetrics runs; setMinVerticalOffset does the same for the offset.
    d->baseRowHeight = 0;
    d->minRowHeight = value;
    d->notice("MinRowHeight");
    d->calcMetrics();
    d->requestRedraw();
}

void CellGrid::setMinVerticalOffset(int value)
{
    d->baseRowHeight = 0;
    d->minVerticalOffset = value;
    d->notice("MinVerticalOffset");
    d->calcMetrics();
    d->requestRedraw();
}

void CellGrid::setMultiSelect(int value)
{
    d->model.setMultiSelect(value);
    d->notice("MultiSelect");
    // Turning multiple selection off also takes the current cell away: row and column go to -1,
    // which resizeEvent reads as no current row. Other values leave the position alone.
    if (value == 0) {
        d->model.RowColSet(-1, -1);
        d->requestRedraw();
    }
}

void CellGrid::setScaleUnits(int value) { d->model.setScaleUnits(value); d->notice("ScaleUnits"); }
void CellGrid::setScrollBars(int value) { d->scrollBars = value; d->notice("ScrollBars"); }

void CellGrid::setScrollBarStyle(int value)
{
    d->scrollBarStyle = value;
    d->notice("ScrollBarStyle");
    // Both bars are hidden first, then those that scrollBars asks for are shown again, so the new
    // style reaches a bar that was visible all along.
    d->sbSetVisible(0, false);
    d->sbSetVisible(1, false);
    d->sbSetVisible(0, d->scrollBars != 1);
    d->sbSetVisible(1, d->scrollBars != 0);
}

void CellGrid::setScrollTrack(bool value) { d->scrollTrack = value; d->notice("ScrollTrack"); }

void CellGrid::setShowRowNumbers(bool value)
{
    // While an edit is pending the call is dropped without a notice or an error, so a caller has
    // to set the value again once the edit is over. setShowRowNumbersVary behaves the same.
    if (d->editPending)
        return;
    d->showRowNumbers = value;
    d->notice("ShowRowNumbers");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setShowRowNumbersVary(bool value)
{
    if (d->editPending)
        return;
    d->showRowNumbersVary = value;
    d->notice("ShowRowNumbersVary");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setRowCheckBoxes(bool value)
{
    d->model.setRowCheckBoxes(value);
    d->notice("CheckBoxes");
    d->requestRedraw();
}

void CellGrid::setTotalsLineShow(bool value)
{
    d->model.setTotalsLineShow(value);
    d->notice("TotalsLineShow");
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setCellProgressBarColor(OleColor value)
{
    d->model.setCellProgressBarColor(value);
    d->notice("ProgressBarColor");
    d->drawGrid(d->drawEnabled, false);
}

// -1 searches nothing; any other value must be a column. (The property bag's
// value comes before the columns and is checked where it is used.)
void CellGrid::setSearchColumn(int value)
{
    // The check comes before anything is changed, so a refused value leaves the old search column
    // in place. In a grid without columns, -1 is the one value accepted, and even 0 raises the
    // error.
    if (value < -1 || value >= d->cols())
        platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
    d->model.setSearchColumn(value);
    d->notice("SearchColumn");
}

void CellGrid::setThemeColor(int value)
{
    // Setting the theme already in use does nothing at all, so this can't be used to bring back
    // theme colours that were changed one by one.
    if (value == d->themeColor)
        return;
    d->themeColor = value;
    d->notice("ThemeColor");
    d->themeApply();
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::setThemeCustomColorFrom(OleColor value)
{
    // A system colour is resolved now, and the stored colour doesn't follow later changes of the
    // system's colours.
    const Rgb rgb = oleColorToRGB(value);
    d->notice("ThemeColorFrom");
    // The colour is kept only while the custom theme is chosen. Under another theme it is dropped,
    // so the theme has to be set first and the colour after it.
    if (d->themeColor == ThemeCustom)
        d->themeFrom = rgb;
    d->refresh();
}

void CellGrid::setThemeCustomColorTo(OleColor value)
{
    const Rgb rgb = oleColorToRGB(value);
    d->notice("ThemeColorTo");
    if (d->themeColor == ThemeCustom)
        d->themeTo = rgb;
    d->refresh();
}

void CellGrid::setThemeStyle(int value)
{
    d->themeStyle = value;
    d->notice("ThemeStyle");
    d->drawGrid(d->drawEnabled, false);
}

const CellGridImageList* CellGrid::ImageList() const { return d->imageList; }

void CellGrid::setImageList(const CellGridImageList* list)
{
    // The grid doesn't take ownership of the list and doesn't delete it, so the caller has to keep
    // it alive while it is set. Null is allowed: the image lookups test for it and answer with 0
    // or an empty string.
    d->imageList = list;
    d->requestRedraw();
}

QVariant CellGrid::ExpandRowImage() const
{
    // One int holds both forms. Zero and above is an image number and is returned as such; a
    // negative value is a list index with its sign turned, so -3 returns the key of entry 3.
    // Without a list, a key form gives an empty string.
    if (d->expandRowImage >= 0)
        return d->expandRowImage;
    return d->imageList ? d->imageList->keyOf(-d->expandRowImage) : QString();
}

void CellGrid::setExpandRowImage(const QVariant& value)
{
    bool number = false;
    const int n = value.toInt(&number);
    // toInt would also accept the string "12", so the type is tested as well: a string is taken as
    // a key even when it consists of digits.
    if (number && value.typeId() != QMetaType::QString) {
        d->expandRowImage = static_cast<qint16>(n);
    } else {
        const int index = d->imageList ? d->imageList->indexOfKey(value.toString()) : 0;
        // Index 0 means that the key was not found or that there is no list. The image set before
        // then stays, and nothing is redrawn.
        if (index == 0)
            return;
        // The negative sign marks the value as set by key, which lets ExpandRowImage return the
        // key again. This works because 0 is not an index that was found.
        d->expandRowImage = -index;
    }
    d->drawGrid(d->drawEnabled, false);
}

// A missing list gives the same answer as an unknown key, so callers need no separate test.
int CellGrid::imageIndexOfKey(const QString& key) { return d->imageList ? d->imageList->indexOfKey(key) : 0; }
QString CellGrid::imageKeyOf(int index) { return d->imageList ? d->imageList->keyOf(index) : QString(); }

void CellGrid::setEditTrigger(int value) { d->editTrigger = value; d->notice("EditTrigger"); }
void CellGrid::setEditMove(int value) { d->editMove = value; d->notice("EditMove"); }

// ---- Model listener ----------------------------------------------------------

void CellGrid::repaint() { d->drawGrid(d->drawEnabled, false); }
// The model doesn't know the widget; through these calls it asks for redraws, scrolling and row
// heights, which go on to d, and reports changes, which leave as signals.
void CellGrid::requestRedraw() { d->requestRedraw(); }
void CellGrid::redrawEnable(bool enable) { d->redrawEnable(enable); }
void CellGrid::scrollRangesChanged() { d->scrollBarsUpdate(); }
void CellGrid::setScrollValue(int bar, int value) { d->sbSetValue(bar, value); }
void CellGrid::rowAutoHeight(int displayRow) { d->rowAutoHeight(displayRow); }
void CellGrid::scrollToCell(int row, int displayCol) { d->scrollCellIntoView(row, displayCol); }
int CellGrid::visibleWidth() { return d->visibleWidthTwips(); }
// The result of updateCell goes back to the model, which can so tell how the pending edit ended
// before it continues.
bool CellGrid::commitEdit() { return d->updateCell(false); }
void CellGrid::rowCountChanged() { emit RowCountChanged(); }
void CellGrid::selectionChanged() { emit SelectionChanged(); }
void CellGrid::rowColChanged() { emit RowColChanged(); }
void CellGrid::sortComplete() { emit SortComplete(); }
void CellGrid::columnOrderChanged(int toCol, int fromCol) { emit ColumnOrderChanged(toCol, fromCol); }

void CellGrid::customSort(bool& ascending, int& col, QString& value1, QString& value2, bool& swap)
{
    // The arguments are references that a slot changes to give its answer, so it must run before
    // emit returns, that is, over a direct connection. With no slot connected the values go back
    // unchanged.
    emit CustomSort(ascending, col, value1, value2, swap);
}

void CellGrid::cleared(bool redrawOff)
{
    // These hold rows and columns of the data just cleared, or of a drag or resize under way on
    // them. With -1 they point at nothing, so a later mouse event can't use an index that no
    // longer exists.
    d->mouseRow = d->headerDownCol = d->mouseDownRow = d->hotCol = -1;
    d->swapCol = d->dragCol = d->resizeCol = d->resizeRow = -1;
    d->autoScrollDir = 0;
    // An automatic scroll still running would otherwise go on stepping through an empty grid.
    d->autoScrollTimer.stop();
    if (redrawOff)
        d->redraw = d->drawEnabled = false;
    // The editor and the tip belong to a cell that is gone, so both go before the redraw. The draw
    // passes true and not drawEnabled, so it is asked for even when redrawOff has just turned
    // drawing off.
    d->closeEditor();
    d->hideToolTip();
    d->drawGrid(true, false);
}

// Inserted or removed rows shift those below them, so the row being edited is adjusted to match.
// Rows are given by their position on display.
void CellGrid::rowInserted(int displayRow) { d->editFollowsInsertedRow(displayRow); }
void CellGrid::rowsRemoved(const std::vector<int>& displayRows) { d->editFollowsRemovedRows(displayRows); }

// ---- Painting and Qt events ----------------------------------------------------

const QImage& CellGrid::backBuffer() const { return d->buffer; }

bool CellGrid::event(QEvent* event)
{
    // Without the state there is nothing to guard with, so events that arrive while d is null go
    // straight to QWidget.
    if (!d)
        return QWidget::event(event);
    // The paint, mouse and key handlers all run inside this call, so one guard covers them. The
    // starting value of true means that an event whose handler failed counts as handled and isn't
    // passed on to the parent.
    bool handled = true;
    d->guard("event", [&] { handled = QWidget::event(event); });
    return handled;
}

// Only the parts asked for are copied from the buffer (after a scroll, the
// rows it uncovered); what the buffer does not cover, beside the scroll bars,
// takes the background colour.
void CellGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPoint origin = surfaceOrigin();
    const qreal ratio = d->buffer.devicePixelRatio();
    // The buffer may hold more pixels than the widget has units, so its size is converted to
    // widget units before the two are compared.
    const QRect surface(origin, d->buffer.deviceIndependentSize().toSize());
    for (const QRect& part : event->region()) {
        const QRect shown = part & surface;
        // The source is given in buffer pixels: with the surface at (2, 2) and a ratio of 2, a
        // part starting at (10, 20) is read from (16, 36). Floating point keeps ratios such as 1.5
        // exact.
        const QRectF from(QPointF(shown.topLeft() - origin) * ratio, QSizeF(shown.size()) * ratio);
        if (!shown.isEmpty())
            painter.drawImage(shown, d->buffer, from);
    }
    for (const QRect& part : event->region() - surface)
        painter.fillRect(part, d->ole(d->backColorBkg));
    // The offset of the surface doubles as the border's thickness: 0 draws none, 1 a single line,
    // more than that a double one. The border comes after the fill above, which also paints the
    // strip around the surface.
    if (origin.x() > 0) {
        platform::Canvas canvas(painter);
        const QRect all = rect();
        if (origin.x() == 1) {
            canvas.frameRect(all, d->ole(platform::vbWindowFrame));
        } else {
            canvas.frameRect(all, d->ole(platform::vbButtonShadow));
            canvas.frameRect(all.adjusted(1, 1, -1, -1), d->ole(platform::vb3DDKShadow));
            // The light lines go over the bottom and right sides of the dark frames, which gives
            // the sunken look; drawn earlier they would be covered.
            canvas.line(all.left(), all.bottom(), all.right() + 1, all.bottom(), d->ole(platform::vb3DHighlight));
            canvas.line(all.right(), all.top(), all.right(), all.bottom() + 1, d->ole(platform::vb3DHighlight));
        }
    }
}

// The desktop's look changed: the theme is applied again, as Windows' theme
// change message did.
void CellGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::StyleChange && event->type() != QEvent::PaletteChange)
        return;
    // The signal comes before the theme is applied, so what a slot changes in the settings is
    // already part of the redraw below.
    emit ThemeChanged();
    d->themeApply();
    d->drawGrid(d->drawEnabled, false);
}

void CellGrid::resizeEvent(QResizeEvent*)
{
    // The children are placed first, so that scrolling works with the new size. The vertical bar
    // is then set to the current row to keep it in view, or to the top if there is no current row;
    // a grid without rows leaves the bar alone.
    d->layoutChildren();
    if (d->model.Row() != -1)
        d->sbSetValue(1, d->model.Row());
    else if (d->hasRows())
        d->sbSetValue(1, 0);
    d->refresh();
}

} // namespace vantrel::controls::grid
