// listboxex.cpp — [Lines] items and fields  [Selection] current line, selection list
// [Properties] setters, loading and saving  [Layout] border, drawing area, scroll bar
// [Paint] DrawList and its rows  [Input] keys, mouse, drag, wheel  [Popup] full text
#include "controls/listboxex.h"

#include "controls/ambient.h"
#include "controls/listboxex_color.h"
#include "controls/listboxex_popup.h"
#include "controls/listboxex_split.h"
#include "platform/canvas.h"
#include "platform/inputcodes.h"
#include "platform/propertybag.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantrel::controls {

using platform::OleColor;
using platform::roundPx;

namespace {

constexpr int KeyButton = 999;          // the press that key navigation makes
constexpr int WheelStep = 120;          // one notch of a mouse wheel
constexpr int DragScrollInterval = 40;  // ms between lines while dragging outside

int intOf(double value) { return static_cast<int>(std::floor(value)); }

} // namespace

struct ListBoxEx::SelectionColors {
    QColor outline;
    QColor currentFill;
    QColor otherFill;
};

ListBoxEx::ListBoxEx(QWidget* parent)
    : QWidget(parent), m_bar(new QScrollBar(Qt::Vertical, this)), m_popup(new ListBoxExPopup(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setRange(0, 0);
    m_bar->setSingleStep(1);
    m_bar->setPageStep(5);
    m_bar->hide();
    m_bar->installEventFilter(this);
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { DrawList(); });

    m_popup->hide();
    m_dragTimer.setInterval(DragScrollInterval);
    connect(&m_dragTimer, &QTimer::timeout, this, &ListBoxEx::dragTick);

    layoutScrollBar();
    DrawList();
}

ListBoxEx::~ListBoxEx() = default;

// ---------------------------------------------------------------- [Lines]

QString ListBoxEx::List(int index) const
{
    return m_lines.isValid(index) ? m_lines.at(index).text : QString();
}

// Rewriting a line's text leaves its place, icon and bold flag; the caller
// refreshes.
void ListBoxEx::setList(int index, const QString& text)
{
    m_lines.setText(index, text);
}

int ListBoxEx::ListIcon(int index) const { return m_lines.at(index).icon; }

void ListBoxEx::setListIcon(int index, int icon)
{
    m_lines.setIcon(index, icon);
    changed(QStringLiteral("ListIcon"));
}

bool ListBoxEx::ListBold(int index) const { return m_lines.at(index).bold; }

void ListBoxEx::setListBold(int index, bool bold)
{
    m_lines.setBold(index, bold);
    changed(QStringLiteral("ListBold"));
}

QString ListBoxEx::Text() const { return List(ListIndex()); }

// Adding draws nothing and sorts nothing: a window adds a batch of lines and
// shows them with one Refresh.
void ListBoxEx::AddItem(const QString& text, int index, int icon, bool bold)
{
    m_lines.add(text, index, icon, bold);
}

// The current line and the selection keep their numbers; the next drawing
// brings the current line back into the list.
void ListBoxEx::Remove(int index)
{
    m_lines.remove(index == -1 ? m_listIndex : index);
    Refresh();
}

void ListBoxEx::Clear()
{
    m_lines.clear();
    m_selection.clear();
    Refresh();
}

// Rows that fit, the scroll bar's range (the last line can reach the bottom
// row and no further), the sort, and a fresh drawing.
void ListBoxEx::Refresh()
{
    m_visibleRows = m_rowHeight > 0 ? intOf(static_cast<double>(scaleHeight()) / m_rowHeight) : 0;
    {
        const QSignalBlocker block(m_bar);
        if (ListCount() > m_visibleRows) {
            setBarShown(true);
            m_bar->setEnabled(true);
            m_bar->setRange(0, ListCount() - m_visibleRows);
        } else {
            m_bar->setRange(0, 0);
            setBarShown(!m_autoHideScrollBars);
            m_bar->setEnabled(m_autoHideScrollBars);
        }
    }
    m_lines.sort(m_sortOrder);
    DrawList();
}

// ------------------------------------------------------------ [Selection]

int ListBoxEx::ListIndex() const { return ListCount() == 0 ? -1 : m_listIndex; }

// The value is kept as written in the selection (ListCount selects no drawn
// row), while ListIndex itself is brought into the list; SelChange follows
// every write, also of the present value.
void ListBoxEx::setListIndex(int index)
{
    m_listIndex = index;
    scrollIntoView(index);
    m_selection.assign(1, index);
    changed(QStringLiteral("ListIndex"));
    emit SelChange();
}

int ListBoxEx::SelItem(int selIndex) const
{
    return selIndex >= 0 && selIndex < SelCount() ? m_selection[static_cast<std::size_t>(selIndex)] : 0;
}

void ListBoxEx::ClearSelection()
{
    selectOnly(m_listIndex);
    DrawList();
}

void ListBoxEx::SelectAll()
{
    m_selection.resize(static_cast<std::size_t>(ListCount()));
    std::iota(m_selection.begin(), m_selection.end(), 0);
    DrawList();
}

void ListBoxEx::setMultiSelect(bool on)
{
    m_multiSelect = on;
    selectOnly(m_listIndex);
    changed(QStringLiteral("MultiSelect"));
}

void ListBoxEx::clampListIndex()
{
    if (m_listIndex > ListCount() - 1)
        m_listIndex = ListCount() - 1;
    if (m_listIndex < 0)
        m_listIndex = 0;
}

// The selection list is always in ascending order (single entries, ranges,
// and Ctrl-clicks sorted in), so a binary search finds an entry.
bool ListBoxEx::isSelected(int index) const
{
    return std::binary_search(m_selection.begin(), m_selection.end(), index);
}

void ListBoxEx::selectOnly(int index) { m_selection.assign(1, index); }

void ListBoxEx::selectRange(int from, int to)
{
    m_selection.clear();
    for (int i = std::max(0, std::min(from, to)); i <= std::max(from, to); ++i)
        m_selection.push_back(i);
}

// ----------------------------------------------------------- [Properties]

void ListBoxEx::changed(const QString& name)
{
    emit PropertyChanged(name);
    DrawList();
}

// A look property: stored, reported and drawn, unless it already has the value.
template <typename T>
void ListBoxEx::assign(T& member, T value, const char* name)
{
    if (value == member)
        return;
    member = value;
    changed(QString::fromLatin1(name));
}

void ListBoxEx::setForeColor(OleColor color) { assign(m_foreColor, color, "ForeColor"); }
void ListBoxEx::setBackColor(OleColor color) { assign(m_backColor, color, "BackColor"); }
void ListBoxEx::setSelColor(OleColor color) { assign(m_selColor, color, "SelColor"); }
void ListBoxEx::setSelForeColor(OleColor color) { assign(m_selForeColor, color, "SelForeColor"); }
void ListBoxEx::setGridColor(OleColor color) { assign(m_gridColor, color, "GridColor"); }
void ListBoxEx::setBackGradientCol(OleColor color) { assign(m_backGradientCol, color, "BackGradientCol"); }
void ListBoxEx::setSelGradientCol(OleColor color) { assign(m_selGradientCol, color, "SelGradientCol"); }
void ListBoxEx::setBackGradient(int value) { assign(m_backGradient, value, "BackGradient"); }
void ListBoxEx::setSelGradient(int value) { assign(m_selGradient, value, "SelGradient"); }
void ListBoxEx::setFullRowSelect(bool on) { assign(m_fullRowSelect, on, "FullRowSelect"); }
void ListBoxEx::setFocusRectangle(bool on) { assign(m_focusRectangle, on, "FocusRectangle"); }
void ListBoxEx::setShowIcon(bool on) { assign(m_showIcon, on, "ShowIcon"); }
void ListBoxEx::setStrechIcon(bool on) { assign(m_strechIcon, on, "StrechIcon"); }
void ListBoxEx::setIconFocus(bool on) { assign(m_iconFocus, on, "IconFocus"); }
void ListBoxEx::setTextAlignment(int value) { assign(m_textAlignment, value, "TextAlignment"); }
void ListBoxEx::setGridLines(bool on) { assign(m_gridLines, on, "GridLines"); }
void ListBoxEx::setSelectionStyle(int value) { assign(m_selectionStyle, value, "SelectionStyle"); }

void ListBoxEx::setPicture(const platform::OptionalPicture& picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    changed(QStringLiteral("Picture"));
}

// The border changes the drawing area, so the rows are laid out again.
void ListBoxEx::setAppearance(int appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    layoutScrollBar();
    emit PropertyChanged(QStringLiteral("Appearance"));
    Refresh();
}

void ListBoxEx::setBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    layoutScrollBar();
    emit PropertyChanged(QStringLiteral("BorderStyle"));
    Refresh();
}

// A row is never lower than one line of text.
void ListBoxEx::setRowHeight(int height)
{
    height = std::max(height, letterHeight());
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    emit PropertyChanged(QStringLiteral("RowHeight"));
    Refresh();
}

void ListBoxEx::setSortOrder(int order)
{
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    emit PropertyChanged(QStringLiteral("SortOrder"));
    m_lines.sort(m_sortOrder);
    DrawList();
}

// Flat or standard, the bar is Qt's own scroll bar: the setting is kept and
// saved, and the list scrolls the same in both.
void ListBoxEx::setFlatScrollBar(bool on)
{
    if (on == m_flatScrollBar)
        return;
    m_flatScrollBar = on;
    emit PropertyChanged(QStringLiteral("FlatScrollBar"));
    Refresh();
}

void ListBoxEx::setAutoHideScrollBars(bool on)
{
    if (on == m_autoHideScrollBars)
        return;
    m_autoHideScrollBars = on;
    emit PropertyChanged(QStringLiteral("AutoHideScrollBars"));
    Refresh();
}

void ListBoxEx::setImageList(std::shared_ptr<const QList<platform::Picture>> images)
{
    m_imageList = std::move(images);
}

QStringList ListBoxEx::SplitToLines(const QString& text, int length, bool filterLines) const
{
    return splitToLines(text, length, filterLines, QFontMetrics(font()));
}

bool ListBoxEx::IsDelim(const QString& character) { return isDelim(character); }

OleColor ListBoxEx::BlendColor(OleColor from, OleColor to, int alpha) { return blendColor(from, to, alpha); }

std::int32_t ListBoxEx::TranslateColor(OleColor color) { return translateOleColor(color); }

// The saved settings, each read with the default a fresh control has; the
// font defaults to the container's.
void ListBoxEx::readProperties(const platform::PropertyBag& bag)
{
    m_loading = true;
    m_listIndex = -1;
    m_picture = bag.readOptional<platform::Picture>(QStringLiteral("Picture"));
    setFont(bag.read<QFont>(QStringLiteral("Font"), ambientFont(*this)));
    m_backColor = bag.read<OleColor>(QStringLiteral("BackColor"), platform::vbWhite);
    m_foreColor = bag.read<OleColor>(QStringLiteral("ForeColor"), platform::vbButtonText);
    m_selColor = bag.read<OleColor>(QStringLiteral("SelColor"), 16747546);
    m_selForeColor = bag.read<OleColor>(QStringLiteral("SelForeColor"), platform::vbWhite);
    m_strechIcon = bag.read<bool>(QStringLiteral("StrechIcon"), false);
    setAppearance(bag.read<int>(QStringLiteral("Appearance"), 1));
    setBorderStyle(bag.read<int>(QStringLiteral("BorderStyle"), 1));
    m_fullRowSelect = bag.read<bool>(QStringLiteral("FullRowSelect"), false);
    m_sortOrder = bag.read<int>(QStringLiteral("SortOrder"), 0);
    m_iconFocus = bag.read<bool>(QStringLiteral("IconFocus"), true);
    m_textAlignment = bag.read<int>(QStringLiteral("TextAlignment"), 0);
    m_rowHeight = std::max(bag.read<int>(QStringLiteral("RowHeight"), 22), letterHeight());
    m_gridLines = bag.read<bool>(QStringLiteral("GridLines"), false);
    m_gridColor = bag.read<OleColor>(QStringLiteral("GridColor"), platform::vbButtonFace);
    m_backGradient = bag.read<int>(QStringLiteral("BackGradient"), 0);
    m_selGradient = bag.read<int>(QStringLiteral("SelGradient"), 0);
    m_backGradientCol = bag.read<OleColor>(QStringLiteral("BackGradientCol"), 12632256);
    m_selGradientCol = bag.read<OleColor>(QStringLiteral("SelGradientCol"), platform::vbWhite);
    m_multiSelect = bag.read<bool>(QStringLiteral("MultiSelect"), false);
    m_focusRectangle = bag.read<bool>(QStringLiteral("FocusRectangle"), true);
    m_showIcon = bag.read<bool>(QStringLiteral("ShowIcon"), false);
    m_selectionStyle = bag.read<int>(QStringLiteral("SelectionStyle"), 1);
    m_autoHideScrollBars = bag.read<bool>(QStringLiteral("AutoHideScrollBars"), false);
    m_flatScrollBar = bag.read<bool>(QStringLiteral("FlatScrollBar"), false);
    m_loading = false;
    Refresh();
}

void ListBoxEx::writeProperties(platform::PropertyBag& bag) const
{
    const auto color = [](OleColor c) { return QVariant::fromValue(c); };
    bag.write(QStringLiteral("Picture"), platform::optionalValue(m_picture), QVariant());
    bag.write(QStringLiteral("Font"), font(), ambientFont(*this));
    bag.write(QStringLiteral("BackColor"), color(m_backColor), color(platform::vbWhite));
    bag.write(QStringLiteral("ForeColor"), color(m_foreColor), color(platform::vbButtonText));
    bag.write(QStringLiteral("SelColor"), color(m_selColor), color(16747546));
    bag.write(QStringLiteral("SelForeColor"), color(m_selForeColor), color(platform::vbWhite));
    bag.write(QStringLiteral("StrechIcon"), m_strechIcon, false);
    bag.write(QStringLiteral("Appearance"), m_appearance, 1);
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, 1);
    bag.write(QStringLiteral("FullRowSelect"), m_fullRowSelect, false);
    bag.write(QStringLiteral("SortOrder"), m_sortOrder, 0);
    bag.write(QStringLiteral("IconFocus"), m_iconFocus, true);
    bag.write(QStringLiteral("TextAlignment"), m_textAlignment, 0);
    bag.write(QStringLiteral("RowHeight"), m_rowHeight, 22);
    bag.write(QStringLiteral("GridLines"), m_gridLines, false);
    bag.write(QStringLiteral("GridColor"), color(m_gridColor), color(platform::vbButtonFace));
    bag.write(QStringLiteral("BackGradient"), m_backGradient, 0);
    bag.write(QStringLiteral("SelGradient"), m_selGradient, 0);
    bag.write(QStringLiteral("BackGradientCol"), color(m_backGradientCol), color(12632256));
    bag.write(QStringLiteral("SelGradientCol"), color(m_selGradientCol), color(platform::vbWhite));
    bag.write(QStringLiteral("MultiSelect"), m_multiSelect, false);
    bag.write(QStringLiteral("FocusRectangle"), m_focusRectangle, true);
    bag.write(QStringLiteral("ShowIcon"), m_showIcon, false);
    bag.write(QStringLiteral("SelectionStyle"), m_selectionStyle, 1);
    bag.write(QStringLiteral("FlatScrollBar"), m_flatScrollBar, false);
    bag.write(QStringLiteral("AutoHideScrollBars"), m_autoHideScrollBars, false);
}

// --------------------------------------------------------------- [Layout]

// BorderStyle 1 draws a one-pixel line when flat and a two-pixel sunken
// edge in 3D; 0 draws none.
int ListBoxEx::borderWidth() const
{
    if (m_borderStyle == 0)
        return 0;
    return m_appearance == 0 ? 1 : 2;
}

QRect ListBoxEx::surfaceRect() const
{
    const int b = borderWidth();
    QRect area = rect().adjusted(b, b, -b, -b);
    if (m_barShown)
        area.setRight(area.right() - m_bar->width());
    if (area.width() < 0)
        area.setWidth(0);
    if (area.height() < 0)
        area.setHeight(0);
    return area;
}

int ListBoxEx::letterHeight() const { return QFontMetrics(font()).height(); }

void ListBoxEx::layoutScrollBar()
{
    const int b = borderWidth();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bar);
    const QRect inner = rect().adjusted(b, b, -b, -b);
    m_bar->setGeometry(inner.right() - extent + 1, inner.top(), extent, std::max(0, inner.height()));
}

// --------------------------------------------------------------- [Scroll bar]

int ListBoxEx::topRow() const { return m_bar->value(); }

// Moves the view without the bar's own change notice, which is for the user's
// scrolling; the caller draws.
void ListBoxEx::setTopRow(int row)
{
    const QSignalBlocker block(m_bar);
    m_bar->setValue(row);
}

void ListBoxEx::setBarShown(bool shown)
{
    if (shown == m_barShown)
        return;
    m_barShown = shown;
    m_bar->setVisible(shown);
}

// Scrolls so that line index is in view: up to it when it is above the first
// row, or so that it is the bottom row when it is below the last. The bar
// keeps the position within its range.
void ListBoxEx::scrollIntoView(int index)
{
    if (!m_barShown)
        return;
    if (index < topRow())
        setTopRow(index);
    if (m_rowHeight > 0 && index >= topRow() + intOf(static_cast<double>(scaleHeight()) / m_rowHeight))
        setTopRow(index - m_visibleRows + 1);
}

// ---------------------------------------------------------------- [Paint]

ListBoxEx::SelectionColors ListBoxEx::selectionColors() const
{
    if (m_selectionStyle != 1) {
        const QColor plain = platform::toQColor(m_selColor);
        return {plain, plain, plain};
    }
    const auto blend = [this](OleColor to, int alpha) {
        return platform::toQColor(blendColor(m_selColor, to, alpha));
    };
    return {blend(platform::vbBlack, 250), blend(platform::vbWhite, m_hasFocus ? 150 : 75),
            blend(platform::vbWhite, m_hasFocus ? 100 : 75)};
}

// Lays the view out again (the current line brought into the list, the row
// pitch, the icon column) and asks for a fresh picture. Several changes in one
// turn of the event loop are painted once.
void ListBoxEx::DrawList()
{
    clampListIndex();
    m_iconColumnWidth = 0;
    if (m_visibleRows > 0) {
        m_rowPitch = static_cast<double>(scaleHeight()) / m_visibleRows;
        if (m_showIcon)
            m_iconColumnWidth = roundPx(m_rowPitch + 3);
    }
    m_surfaceStale = true;
    update();
}

// Paints the visible part of the list from scratch into the retained
// picture; only the rows in view are touched, so the cost does not grow with
// the length of the list.
void ListBoxEx::paintSurface()
{
    const QRect area = surfaceRect();
    if (area.isEmpty()) {
        m_surface = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = area.size() * ratio;
    if (m_surface.size() != pixels)
        m_surface = QImage(pixels, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);

    platform::Canvas canvas(&m_surface);
    const int width = area.width();
    const int height = area.height();
    canvas.fillRect(QRect(0, 0, width, height), platform::toQColor(m_backColor));
    if (m_picture && m_picture->type != platform::Picture::None)
        canvas.drawImage(QPoint(0, 0), m_picture->image);
    if (m_visibleRows <= 0)
        return;
    if (m_backGradient != gradient::None)
        paintGradient(canvas, 0, 0, width, height, m_backColor, m_backGradientCol, m_backGradient, true);
    const SelectionColors colors = selectionColors();
    const int top = topRow();
    for (int i = top; i < ListCount() && i <= top + m_visibleRows; ++i)
        drawRow(canvas, i, roundPx((i - top) * m_rowPitch), colors);
}

const platform::Picture* ListBoxEx::iconPicture(int icon) const
{
    if (!m_imageList || icon < 1 || icon > m_imageList->size())
        return nullptr;
    return &m_imageList->at(icon - 1);
}

// One row whose top is y: the selection mark, the text, the icon, the grid
// line along the top edge and the focus frame. A missing icon is left out
// and the row drawn without it.
void ListBoxEx::drawRow(platform::Canvas& canvas, int index, int y, const SelectionColors& colors)
{
    const ListLine& line = m_lines.at(index);
    const int width = scaleWidth();
    const bool withIcon = line.icon != -1 && m_showIcon;
    QColor textColor = platform::toQColor(m_foreColor);
    if (isSelected(index)) {
        if (m_selGradient == gradient::None) {
            const int left = m_fullRowSelect ? 1 : m_iconColumnWidth + 1;
            canvas.rectangle(platform::fromLTRB(left, y + 1, width, roundPx(y + m_rowPitch)), colors.outline,
                             index == m_listIndex ? colors.currentFill : colors.otherFill);
        } else {
            const int left = m_fullRowSelect ? 0 : m_iconColumnWidth;
            const int w = m_fullRowSelect ? width : width - m_iconColumnWidth;
            paintGradient(canvas, left, y + 1, w, roundPx(m_rowPitch), m_selColor, m_selGradientCol, m_selGradient,
                          true);
        }
        if (m_iconFocus && m_showIcon && m_hasFocus && !m_fullRowSelect)
            canvas.drawFocusRect(platform::fromLTRB(1, y + 1, roundPx(m_rowPitch), roundPx(y + m_rowPitch)));
        textColor = platform::toQColor(m_selForeColor);
    }
    canvas.setTextColor(textColor);
    drawItemText(canvas, line, m_iconColumnWidth, y + 1);
    if (withIcon) {
        if (const platform::Picture* picture = iconPicture(line.icon)) {
            const int box = roundPx(m_rowPitch - 4);
            drawItemIcon(canvas, *picture, 2, y + 2, box, box);
        }
    }
    if (m_gridLines)
        canvas.line(0, y, width, y, platform::toQColor(m_gridColor));
    if (index == m_listIndex && m_focusRectangle) {
        const int left = m_showIcon && !m_fullRowSelect ? m_iconColumnWidth : -1;
        canvas.drawFocusRect(platform::fromLTRB(left, y, roundPx(width + 1.0), roundPx(y + m_rowPitch + 1)));
    }
}

// The text is centred in a row of RowHeight (not the wider pitch) and drawn
// as it is: an "&" is an ordinary character.
void ListBoxEx::drawItemText(platform::Canvas& canvas, const ListLine& line, int x, int y)
{
    QFont f = font();
    f.setBold(line.bold);
    canvas.setFont(f);
    const int top = roundPx((m_rowHeight - QFontMetrics(f).height()) / 2.0 + y);
    canvas.drawText(line.text, platform::fromLTRB(x + 5, top, scaleWidth(), y + m_rowHeight),
                    static_cast<unsigned>(m_textAlignment) | platform::dt::NoPrefix);
}

void ListBoxEx::drawItemIcon(platform::Canvas& canvas, const platform::Picture& picture, int x, int y, int w, int h)
{
    if (picture.type == platform::Picture::None)
        return;
    if (m_strechIcon) {
        canvas.drawImage(QRect(x, y, w, h), picture.image);
        return;
    }
    const QSize size = picture.size();
    canvas.drawImage(QPoint(roundPx((w - size.width()) / 2.0 + x), roundPx((h - size.height()) / 2.0 + y)),
                     picture.image);
}

void ListBoxEx::paintEvent(QPaintEvent*)
{
    platform::Canvas canvas(this);
    const QRect all = rect();
    if (borderWidth() == 1) {
        canvas.frameRect(all, platform::toQColor(platform::vbWindowFrame));
    } else if (borderWidth() == 2) {
        const int r = all.right(), b = all.bottom();
        canvas.line(0, 0, r, 0, platform::toQColor(platform::vbButtonShadow));
        canvas.line(0, 0, 0, b, platform::toQColor(platform::vbButtonShadow));
        canvas.line(0, b, r + 1, b, platform::toQColor(platform::vb3DHighlight));
        canvas.line(r, 0, r, b, platform::toQColor(platform::vb3DHighlight));
        canvas.line(1, 1, r - 1, 1, platform::toQColor(platform::vb3DDKShadow));
        canvas.line(1, 1, 1, b - 1, platform::toQColor(platform::vb3DDKShadow));
        canvas.line(1, b - 1, r, b - 1, platform::toQColor(platform::vb3DLight));
        canvas.line(r - 1, 1, r - 1, b - 1, platform::toQColor(platform::vb3DLight));
    }
    if (m_surfaceStale) {
        paintSurface();
        m_surfaceStale = false;
    }
    if (!m_surface.isNull())
        canvas.drawImage(surfaceRect().topLeft(), m_surface);
}

void ListBoxEx::resizeEvent(QResizeEvent*)
{
    layoutScrollBar();
    Refresh();
}

// A new font applies at once and keeps each row at least one text line high.
void ListBoxEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !m_loading) {
        m_rowHeight = std::max(m_rowHeight, letterHeight());
        emit PropertyChanged(QStringLiteral("Font"));
        Refresh();
    }
    QWidget::changeEvent(event);
}

void ListBoxEx::hideEvent(QHideEvent* event)
{
    hidePopup();
    QWidget::hideEvent(event);
}

// ---------------------------------------------------------------- [Input]

// Up, Down, Home, End, Page Up and Page Down move the current line, scroll it
// into view and then act as a press of button 999 on it, so that Shift
// extends a multiple selection and the window sees SelChange and MouseDown.
void ListBoxEx::keyPressEvent(QKeyEvent* event)
{
    int target = 0;
    switch (event->key()) {
    case Qt::Key_Up: target = m_listIndex - 1; break;
    case Qt::Key_Down: target = m_listIndex + 1; break;
    case Qt::Key_End: target = ListCount() - 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_PageDown: target = m_listIndex + m_visibleRows; break;
    case Qt::Key_PageUp: target = m_listIndex - m_visibleRows; break;
    default: QWidget::keyPressEvent(event); return;
    }
    target = std::max(0, std::min(target, ListCount() - 1));
    if (target == m_listIndex)
        return;
    scrollIntoView(target);
    handlePress(KeyButton, 0, event->modifiers(), target, 0);
}

// Press:  key (999) -> line X | click -> line under Y, none below the last line
//   left + Ctrl (multi)  toggle the line, anchor there
//   Shift (multi)        anchor .. line
//   otherwise            the line alone, anchor there
// then redraw, SelChange, MouseDown.
void ListBoxEx::handlePress(int button, int shift, Qt::KeyboardModifiers keys, double x, double y)
{
    if (ListCount() == 0)
        return;
    if (button == KeyButton) {
        m_listIndex = roundPx(x);
    } else {
        if (m_visibleRows <= 0)
            return;
        const int line = intOf(y / m_rowPitch) + topRow();
        if (line >= ListCount())
            return;
        m_listIndex = line;
    }
    if (button == platform::vbLeftButton && (keys & Qt::ControlModifier) && m_multiSelect) {
        const auto at = std::lower_bound(m_selection.begin(), m_selection.end(), m_listIndex);
        if (at != m_selection.end() && *at == m_listIndex)
            m_selection.erase(at);
        else
            m_selection.insert(at, m_listIndex);
        m_anchorIndex = m_listIndex;
    } else if ((keys & Qt::ShiftModifier) && m_multiSelect) {
        selectRange(m_anchorIndex, m_listIndex);
    } else {
        m_anchorIndex = m_listIndex;
        selectOnly(m_listIndex);
    }
    DrawList();
    emit SelChange();
    emit MouseDown(button, shift, static_cast<float>(x), static_cast<float>(y));
}

void ListBoxEx::mousePressEvent(QMouseEvent* event)
{
    const QRect area = surfaceRect();
    if (!area.contains(event->position().toPoint()))
        return;
    m_press.press(true);
    if (event->button() == Qt::LeftButton)
        m_leftHeld = true;
    const QPointF at = event->position() - area.topLeft();
    handlePress(platform::vbButton(event->button()), platform::vbShift(event->modifiers()), event->modifiers(),
                at.x(), at.y());
}

void ListBoxEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!surfaceRect().contains(event->position().toPoint()))
        return;
    m_press.press(false);
    if (event->button() == Qt::LeftButton)
        m_leftHeld = true;
    emit DbClick();
}

void ListBoxEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftHeld = false;
        m_dragTimer.stop();
    }
    const QRect area = surfaceRect();
    const bool click = m_press.release(area.contains(event->position().toPoint()));
    if (m_listIndex >= 0 && m_listIndex < ListCount()) {
        if (m_multiSelect)
            emit SelChange();
        const QPointF at = event->position() - area.topLeft();
        emit MouseUp(platform::vbButton(event->button()), platform::vbShift(event->modifiers()),
                     static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    if (click)
        emit MouseClick();
}

bool ListBoxEx::setListIndexSafe(int index)
{
    if (index > ListCount()) {
        m_listIndex = ListCount() - 1;
        return false;
    }
    if (index < 0) {
        m_listIndex = 0;
        return false;
    }
    m_listIndex = index;
    return true;
}

// One step of a single-selection drag with the pointer at y: the line under
// the pointer becomes the selection and is scrolled into view. With the
// pointer above or below the list the line under it stays one line beyond
// the view, so repeated steps scroll the list one line each.
ListBoxEx::DragRound ListBoxEx::singleDragRound(double y)
{
    if (!setListIndexSafe(intOf(y / m_rowPitch) + topRow()))
        return DragRound::Ended;
    if (m_listIndex >= ListCount() || m_listIndex < 0)
        return DragRound::Left;
    if (m_listIndex != m_lastPointedRow) {
        m_lastPointedRow = m_listIndex;
        selectOnly(m_listIndex);
        scrollIntoView(m_listIndex);
        DrawList();
        emit SelChange();
    }
    return DragRound::Continue;
}

// While the left button is held with the pointer outside the list, a timer
// goes on scrolling one line a tick until the first or last line.
void ListBoxEx::dragTick()
{
    if (!m_leftHeld || m_pointerInside || m_multiSelect || m_visibleRows <= 0
        || singleDragRound(m_dragY) != DragRound::Continue)
        m_dragTimer.stop();
}

// Move: the full-text popup for the row under the pointer, then a drag:
//   multiple selection  anchor .. line under the pointer, one line of
//                       scrolling per move past an edge, SelChange on release
//   single selection    the line under the pointer alone, SelChange per line,
//                       timer scrolling while outside the list
// then MouseMove.
void ListBoxEx::mouseMoveEvent(QMouseEvent* event)
{
    const QRect area = surfaceRect();
    if (!m_leftHeld && !area.contains(event->position().toPoint()))
        return;
    pointerEntered();
    const QPointF at = event->position() - area.topLeft();
    const double y = at.y();
    const int button = platform::vbButtons(event->buttons());
    const int shift = platform::vbShift(event->modifiers());
    m_pointerInside = y >= 0 && y <= area.height();
    if (m_visibleRows > 0) {
        const int row = intOf(y / m_rowPitch);
        showCompleteText(row + 1);
        const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        if (m_leftHeld && m_multiSelect && !ctrlOrShift) {
            if (!setListIndexSafe(topRow() + row) || m_listIndex == m_lastPointedRow)
                return;
            if (m_barShown) {
                if (m_listIndex < topRow())
                    setTopRow(topRow() - 1);
                if (m_listIndex >= topRow() + intOf(static_cast<double>(area.height()) / m_rowHeight))
                    setTopRow(topRow() + 1);
            }
            selectRange(m_anchorIndex, m_listIndex);
            DrawList();
        }
        if (m_leftHeld && !m_multiSelect) {
            m_dragY = y;
            const DragRound round = singleDragRound(y);
            if (round == DragRound::Ended) {
                m_dragTimer.stop();
                return;
            }
            if (round == DragRound::Continue && !m_pointerInside) {
                if (!m_dragTimer.isActive())
                    m_dragTimer.start();
            } else {
                m_dragTimer.stop();
            }
        }
    }
    m_lastPointedRow = m_listIndex;
    emit MouseMove(button, shift, static_cast<float>(at.x()), static_cast<float>(y));
}

// Each notch (120 units, small touchpad steps added up) scrolls one line;
// the popup always goes, so that the next move shows it afresh. With Ctrl
// the wheel is for the horizontal bar, which this list never shows.
void ListBoxEx::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int delta = event->angleDelta().y();
    if (!(event->modifiers() & Qt::ControlModifier) && delta != 0) {
        if (m_wheelRemainder != 0 && (delta > 0) != (m_wheelRemainder > 0))
            m_wheelRemainder = 0;
        m_wheelRemainder += delta;
        const int lines = m_wheelRemainder / WheelStep;
        m_wheelRemainder -= lines * WheelStep;
        if (lines != 0 && m_barShown) {
            const int before = topRow();
            setTopRow(before - lines);
            if (topRow() != before)
                DrawList();
        }
    }
    hidePopup();
}

void ListBoxEx::enterEvent(QEnterEvent*) { pointerEntered(); }

// Onto the popup is not off the list; the popup says when it leaves from there.
void ListBoxEx::leaveEvent(QEvent*)
{
    if (!m_popup->holdsPointer())
        pointerLeft();
}

void ListBoxEx::focusInEvent(QFocusEvent*) { m_hasFocus = true; }

void ListBoxEx::focusOutEvent(QFocusEvent*)
{
    m_hasFocus = false;
    DrawList();
}

// The scroll bar's wheel turns scroll the list as the list's own do, and
// moving onto the bar leaves the drawing area.
bool ListBoxEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar) {
        if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::Enter)
            pointerLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void ListBoxEx::pointerEntered()
{
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    emit MouseEnter();
}

void ListBoxEx::pointerLeft()
{
    if (!m_mouseInside)
        return;
    m_mouseInside = false;
    hidePopup();
    emit MouseLeave();
}

// ---------------------------------------------------------------- [Popup]

// Shows the whole text of view row `row` (1-based) when it does not fit the
// list; a row without a line, or one that fits, hides the popup.
void ListBoxEx::showCompleteText(int row)
{
    const int index = topRow() + row - 1;
    if (!m_lines.isValid(index)) {
        hidePopup();
        return;
    }
    const ListLine& line = m_lines.at(index);
    PopupRequest request;
    request.text = line.text;
    request.drawFont = font();
    request.drawFont.setBold(line.bold);
    request.row = row;
    request.rowPitch = m_rowPitch;
    request.iconColumnWidth = m_iconColumnWidth;
    request.drawWidth = scaleWidth();
    request.listRect = QRect(mapToGlobal(QPoint(0, 0)), size());
    const QScreen* holder = screen();
    request.screenRect = holder ? holder->geometry() : QRect();
    if (popupTextFits(request)) {
        hidePopup();
        return;
    }
    if (m_popupRow == row)
        return;
    const std::optional<PopupPlacement> placement = placePopup(request);
    if (!placement) {
        hidePopup();
        return;
    }
    m_popup->showPlacement(*placement, font());
    m_popupRow = row;
}

void ListBoxEx::hidePopup()
{
    m_popup->hide();
    m_popupRow = -100;
}

} // namespace vantrel::controls
