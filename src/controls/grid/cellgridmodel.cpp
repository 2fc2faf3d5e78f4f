// cellgridmodel.cpp — [Settings] [Columns] [Column order]. Rows and the
// selection are in cellgridmodelrows.cpp; cells, formats and totals in
// cellgridmodelcells.cpp.
#include "controls/grid/cellgridmodel.h"

#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <algorithm>

namespace vantrel::controls::grid {

namespace {

// Stands in for the widget until one is set, so that the model works alone.
CellGridModel::Listener& quietListener()
{
    // One object shared by every model without a widget; its handlers do nothing, so the code
    // below calls m_listener without a null test.
    static CellGridModel::Listener listener;
    return listener;
}

[[noreturn]] void indexError()
{
    platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
}

} // namespace

// Folds an unsigned 16-bit number into the signed one with the same bits: 40000 gives 40000 -
// 65536 = -25536, and 65535 gives -1. Results are checked after the fold, so inputs from -32768 to
// 98303 pass and others raise Overflow.
std::int16_t LongToInt(std::int32_t value)
{
    const std::int32_t result = value < 32768 ? value : value - 65536;
    if (result < -32768 || result > 32767)
        platform::raiseRuntimeError(platform::rterr::Overflow);
    return static_cast<std::int16_t>(result);
}

CellGridModel::CellGridModel() : m_listener(&quietListener())
{
    m_defaultLook.BackColor = m_defBack;
    m_defaultLook.ForeColor = m_defFore;
}

CellGridModel::~CellGridModel() = default;

// The listener is not owned. A widget that goes away before the model must pass null first, which
// puts the quiet listener back.
void CellGridModel::setListener(Listener* listener)
{
    m_listener = listener ? listener : &quietListener();
}

// ---- Settings -----------------------------------------------------------------

void CellGridModel::setCacheIncrement(int value)
{
    m_cacheIncrement = value < 0 ? 10 : value;
}

void CellGridModel::setMultiSelect(int value)
{
    m_multiSelect = value;
    // Any other value leaves the selection and the current cell alone. RowsSelect takes its bounds
    // by reference, so the two -1s need variables.
    if (value != 0) return;
    int from = -1, to = -1;
    RowsSelect(false, from, to);
    RowColSet(-1, -1);
    m_listener->requestRedraw();
}

void CellGridModel::setCellDefaults(std::uint32_t backColor, std::uint32_t foreColor, const QString& fontName)
{
    m_defBack = backColor;
    m_defFore = foreColor;
    m_defFont = fontName;
    m_defaultLook.BackColor = backColor;
    m_defaultLook.ForeColor = foreColor;
    m_defaultLook.FontName = fontName;
    // Drops the remembered entry of the old defaults, so that new cells do not get the old look.
    // Cells that hold a format entry keep it; those without one follow m_defaultLook at once.
    m_defaultFormat = -1;
}

void CellGridModel::setRowCheckBoxes(bool value)
{
    m_rowCheckBoxes = value;
    m_listener->requestRedraw();
}

void CellGridModel::setCellProgressBarColor(std::uint32_t color)
{
    m_progressBarColor = color;
    m_listener->repaint();
}

void CellGridModel::setTotalsLineShow(bool value)
{
    m_totalsLineShow = value;
    m_listener->repaint();
}

// Goes through twips: 25.4 millimetres come to 1440 twips, the same as 1 inch, and are then
// divided by TwipsPerPixel. An unlisted unit counts as twips, and vertical matters for characters
// alone. The final conversion can raise a RuntimeError, which setColWidth catches.
int CellGridModel::ScaleToPixels(double value, int scaleUnits, bool vertical)
{
    double twipsPerUnit = 1;
    switch (scaleUnits) {
    case 2: twipsPerUnit = 20; break;
    case 3: twipsPerUnit = platform::TwipsPerPixel; break;
    case 4: twipsPerUnit = vertical ? 240 : 120; break;
    case 5: twipsPerUnit = 1440; break;
    case 6: twipsPerUnit = 1440 / 25.4; break;
    case 7: twipsPerUnit = 1440 / 2.54; break;
    default: break;
    }
    return platform::CLng(value * twipsPerUnit / platform::TwipsPerPixel);
}

// ---- Columns ------------------------------------------------------------------

int CellGridModel::AddColumn(const QString& Caption, double Width, int Alignment, int DataType, const QString& Format,
                             const QString& InputFilter, int ImageAlignment, bool WordWrap, int Index, bool bVisible,
                             bool bLocked)
{
    // The count before the addition serves twice: as the new column's index and as the old number
    // of cells per row.
    const int c = Cols();
    ColumnRecord column;
    column.Heading = Caption;
    // The stored width is one unit more than the argument, so the default of 500 reads back as 501
    // from ColWidth. setColWidth adds nothing.
    column.Width = float(Width + 1);
    column.WidthPx = ScaleToPixels(column.Width, m_scaleUnits);
    column.Alignment = Alignment;
    column.ImageAlignment = ImageAlignment;
    column.ColType = platform::CInt(DataType);
    column.Format = Format;
    column.InputFilter = InputFilter;
    // A filter given by the caller wins; the defaults only fill in an empty one for number and
    // date columns.
    if (InputFilter.isEmpty() && DataType == ColTypeNumber)
        column.InputFilter = QStringLiteral("1234567890.-,");
    else if (InputFilter.isEmpty() && DataType == ColTypeDate)
        column.InputFilter = QStringLiteral("1234567890./-");
    column.ColFlags = WordWrap ? ColFlagWordWrap : 0;
    column.Visible = bVisible;
    column.Locked = bLocked;

    // The result is the display position, while the column index is c wherever the column is
    // shown. With three columns in creation order, Index 1 turns the order 0, 1, 2 into 0, 3, 1, 2
    // and returns 1. Index 0 or one past the end appends.
    int result = c;
    if (Index > 0 && Index < c) {
        m_colOrder.insert(m_colOrder.begin() + Index, c);
        result = Index;
    } else {
        m_colOrder.push_back(c);
    }

    if (m_lastRow >= 0) {
        // Painting stays suspended until cells and columns agree again, because cellAt takes its
        // stride from m_columns.size().
        m_listener->redrawEnable(false);
        // Widen every row by one cell: the cells move to their new stride.
        const int format = defaultFormatIndex();
        std::vector<CellRecord> cells;
        cells.reserve(m_rows.size() * std::size_t(c + 1));
        // Cells lie row after row, so each row's c cells are copied and one is added behind them.
        // With two rows and three columns, the second row's cells move from 3..5 to 4..6, and the
        // new cells land at 3 and 7.
        for (std::size_t s = 0; s < m_rows.size(); ++s) {
            cells.insert(cells.end(), m_cells.begin() + std::ptrdiff_t(s * std::size_t(c)),
                         m_cells.begin() + std::ptrdiff_t((s + 1) * std::size_t(c)));
            CellRecord cell;
            // An empty text starting at the end of the row's string, so the texts of the other
            // cells keep their offsets.
            cell.textStart = std::int32_t(m_rows[s].texts.size());
            cell.Alignment = std::int16_t(Alignment);
            cell.FormatIndex = format;
            cells.push_back(cell);
        }
        // One reference for each cell just added, counted in one step; the entry is shared by all
        // of them.
        m_formats[std::size_t(format)].RefCount += int(m_rows.size());
        m_cells = std::move(cells);
        m_columns.push_back(std::move(column));
        m_listener->redrawEnable(true);
    } else {
        m_columns.push_back(std::move(column));
    }
    m_listener->requestRedraw();
    return result;
}

// Turns the current display position into a column index. A grid without columns answers 0, not
// -1.
int CellGridModel::Col() const
{
    if (m_columns.empty()) return 0;
    if (m_curCol < 0 || m_curCol >= Cols()) return -1;
    return m_colOrder[std::size_t(m_curCol)];
}

void CellGridModel::setCol(int colIndex)
{
    RowColSet(-1, colIndex);
    m_listener->repaint();
}

void CellGridModel::BindControl(int vCol, QObject* ctrl, int moveControl)
{
    ColumnRecord& column = checkedColumn(vCol);
    column.BoundControl = ctrl;
    column.MoveControl = platform::CInt(moveControl);
}

const ColumnRecord& CellGridModel::checkedColumn(int vCol) const
{
    if (vCol < 0 || vCol >= Cols()) indexError();
    return m_columns[std::size_t(vCol)];
}

// The gate for the column properties: a bad index raises error 9 before anything is stored or
// repainted. The reference points into m_columns, so do not hold it across AddColumn, which may
// move the records.
ColumnRecord& CellGridModel::checkedColumn(int vCol)
{
    if (vCol < 0 || vCol >= Cols()) indexError();
    return m_columns[std::size_t(vCol)];
}

const ColumnRecord& CellGridModel::column(int vCol) const { return checkedColumn(vCol); }

int CellGridModel::ColAlignment(int vCol) const { return checkedColumn(vCol).Alignment; }
// Changes the column record alone; the alignment AddColumn copied into existing cells stays.
void CellGridModel::setColAlignment(int vCol, int value) { checkedColumn(vCol).Alignment = value; m_listener->repaint(); }
QString CellGridModel::ColFormat(int vCol) const { return checkedColumn(vCol).Format; }
void CellGridModel::setColFormat(int vCol, const QString& value) { checkedColumn(vCol).Format = value; m_listener->repaint(); }
QString CellGridModel::ColHeading(int vCol) const { return checkedColumn(vCol).Heading; }
void CellGridModel::setColHeading(int vCol, const QString& value) { checkedColumn(vCol).Heading = value; m_listener->repaint(); }
int CellGridModel::ColImageAlignment(int vCol) const { return checkedColumn(vCol).ImageAlignment; }
void CellGridModel::setColImageAlignment(int vCol, int value)
{
    checkedColumn(vCol).ImageAlignment = value;
    m_listener->repaint();
}
QString CellGridModel::ColInputFilter(int vCol) const { return checkedColumn(vCol).InputFilter; }
void CellGridModel::setColInputFilter(int vCol, const QString& value) { checkedColumn(vCol).InputFilter = value; }

bool CellGridModel::ColLocked(int vCol) const
{
    // This test must come before checkedColumn, which would raise error 9 for -1. While column
    // moves are blocked, the index is not checked at all.
    if (vCol == -1 || m_colMoveBlocked) return true;
    return checkedColumn(vCol).Locked;
}

void CellGridModel::setColLocked(int vCol, bool value) { checkedColumn(vCol).Locked = value; m_listener->repaint(); }
QString CellGridModel::ColTag(int vCol) const { return checkedColumn(vCol).Tag; }
void CellGridModel::setColTag(int vCol, const QString& value) { checkedColumn(vCol).Tag = value; }
int CellGridModel::ColType(int vCol) const { return checkedColumn(vCol).ColType; }
// The input filter is not chosen anew: a number column turned into a date column keeps the filter
// it had.
void CellGridModel::setColType(int vCol, int value) { checkedColumn(vCol).ColType = platform::CInt(value); }
bool CellGridModel::ColVisible(int vCol) const { return checkedColumn(vCol).Visible; }
void CellGridModel::setColVisible(int vCol, bool value) { checkedColumn(vCol).Visible = value; m_listener->repaint(); }
double CellGridModel::ColWidth(int vCol) const { return checkedColumn(vCol).Width; }

void CellGridModel::setColWidth(int vCol, double value)
{
    ColumnRecord& column = checkedColumn(vCol);
    // Stored before the conversion, so after a failed one ColWidth returns the new value while
    // ColWidthPx still returns the old pixels.
    column.Width = float(value);
    try {
        column.WidthPx = ScaleToPixels(value, m_scaleUnits);
    } catch (const platform::RuntimeError&) {
        // An unconvertible width keeps the pixel width it had.
    }
    m_listener->repaint();
}

bool CellGridModel::ColWordWrap(int vCol) const { return TestFlag(checkedColumn(vCol).ColFlags, ColFlagWordWrap); }
void CellGridModel::setColWordWrap(int vCol, bool value) { FlagSet(checkedColumn(vCol).ColFlags, ColFlagWordWrap, value); }
int CellGridModel::ColSortType(int vCol) const { return checkedColumn(vCol).SortType; }
void CellGridModel::setColSortType(int vCol, int value) { checkedColumn(vCol).SortType = value; }
int CellGridModel::ColWidthPx(int vCol) const { return checkedColumn(vCol).WidthPx; }
// Leaves Width as it is, so ColWidth does not follow a width set in pixels. The caller has to
// repaint.
void CellGridModel::setColWidthPx(int vCol, int pixels) { checkedColumn(vCol).WidthPx = pixels; }
int CellGridModel::ColLeftPx(int vCol) const { return checkedColumn(vCol).LeftPx; }
void CellGridModel::setColLeftPx(int vCol, int pixels) { checkedColumn(vCol).LeftPx = pixels; }
QObject* CellGridModel::ColBoundControl(int vCol) const { return checkedColumn(vCol).BoundControl.data(); }
int CellGridModel::ColMoveControl(int vCol) const { return checkedColumn(vCol).MoveControl; }

// ---- Column order -------------------------------------------------------------

bool CellGridModel::setColOrder(const std::vector<int>& order)
{
    // Equal size, every index in range and none seen twice together prove a permutation: for three
    // columns 0, 2, 2 is refused at the second 2. m_colOrder is assigned only after the loop, so a
    // refusal changes nothing. The current column is a display position and is not adjusted here.
    if (order.size() != m_columns.size()) return false;
    std::vector<bool> seen(order.size(), false);
    for (int c : order) {
        if (c < 0 || c >= Cols() || seen[std::size_t(c)]) return false;
        seen[std::size_t(c)] = true;
    }
    m_colOrder = order;
    return true;
}

void CellGridModel::MoveColumn(int fromPosition, int toPosition)
{
    const int n = Cols();
    if (fromPosition < 0 || fromPosition >= n || toPosition < 0 || toPosition >= n || fromPosition == toPosition)
        return;
    // Rotating the span between the two positions shifts the columns there by one and keeps their
    // order. From 0, 1, 2, 3, moving 0 to 2 gives 1, 2, 0, 3, and moving 3 to 1 gives 0, 3, 1, 2.
    // The end of a rotated range is exclusive, hence the + 1.
    const auto first = m_colOrder.begin();
    if (fromPosition < toPosition)
        std::rotate(first + fromPosition, first + fromPosition + 1, first + toPosition + 1);
    else
        std::rotate(first + toPosition, first + fromPosition, first + fromPosition + 1);
}

// The inverse of ColOrder, found by a linear search. The 0 for an unknown index is also the
// position of the first column, so a caller that must tell them apart has to check the index
// itself.
int CellGridModel::ColPosition(int colIndex) const
{
    const auto it = std::find(m_colOrder.begin(), m_colOrder.end(), colIndex);
    return it == m_colOrder.end() ? 0 : int(it - m_colOrder.begin());
}

} // namespace vantrel::controls::grid
