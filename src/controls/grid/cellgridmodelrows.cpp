// cellgridmodelrows.cpp — [Rows: add, remove, clear] [Current cell]
// [Selection] [Row properties].
#include "controls/grid/cellgridmodel.h"

#include "controls/grid/rval.h"
#include "platform/conversions.h"
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <algorithm>

namespace vantrel::controls::grid {

namespace {

// Ends the row properties that refuse a bad index; being [[noreturn]], it lets its callers use the
// index right after their range check.
[[noreturn]] void indexError()
{
    platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
}

// Tells setRowImage an image number from an image key: the listed numeric types and Bool count as
// numbers, a string only when IsNumeric accepts it, and any other type is handled as a key.
bool isNumericValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    case QMetaType::QString:
        return platform::IsNumeric(value.toString());
    default:
        return false;
    }
}

} // namespace

// ---- Rows -----------------------------------------------------------------------

// One flag bit at a time, so that the selected and checked counts follow it.
void CellGridModel::setRowFlag(RowRecord& row, std::uint16_t mask, bool value)
{
    const bool was = TestFlag(row.RowFlags, mask);
    // Without this return, selecting a row that is already selected would count it twice.
    if (was == value) return;
    FlagSet(row.RowFlags, mask, value);
    if (mask & RowFlagSelected) m_selectedCount += value ? 1 : -1;
    if (mask & RowFlagChecked) m_checkedCount += value ? 1 : -1;
}

// The record and its cells go to the end of storage, and only m_rowOrder places the row on
// display, so an insert moves no record. With three unsorted rows, vRow 1 gives the new row
// storage index 3 and the order 0, 3, 1, 2. The result is the display row it got.
int CellGridModel::AddRow(const QString& vstrItem, int vRow, bool vbRowChecked, bool vbMarkAsNew, bool vbRowLocked,
                          bool vbRowVisible, int vRowData)
{
    // The cells below are made one per column, so a grid without columns first gets one as wide as
    // the view.
    if (m_columns.empty())
        AddColumn(QString(), m_listener->visibleWidth(), 4, 0, QString(), QString(), 4, false, 0, true, false);

    const int n = Cols();
    const int s = m_lastRow + 1;
    m_rows.emplace_back();
    ++m_lastRow;
    // A negative position, or one at or past the old row count, appends. vRow then takes the real
    // position, which the listener calls and the return value need.
    if (vRow < 0 || vRow >= s) {
        m_rowOrder.push_back(s);
        vRow = s;
    } else {
        m_rowOrder.insert(m_rowOrder.begin() + vRow, s);
    }

    // This reference, and the view of row.texts made further down, hold only while m_rows does not
    // grow, so no row may be added before the cells are done.
    RowRecord& row = m_rows.back();
    row.Height = m_baseRowHeight;
    row.texts = vstrItem;
    row.RowData = vRowData;
    row.RowVisible = vbRowVisible;
    setRowFlag(row, RowFlagChecked, vbRowChecked);
    FlagSet(row.RowFlags, RowFlagLocked, vbRowLocked);
    FlagSet(row.RowFlags, RowFlagAdded, vbMarkAsNew);
    // RowVisible is not a flag bit and setRowFlag does not count it, so code that changes it must
    // adjust m_hiddenCount itself.
    if (!vbRowVisible) ++m_hiddenCount;

    const int format = defaultFormatIndex();
    // All n cells start on the shared default format, so its count rises by n at once;
    // removeStorageRows later gives back one reference per cell.
    m_formats[std::size_t(format)].RefCount += n;
    const RValReader number;
    // The texts stay in one string, split at the TABs by position only; an
    // empty item has no part at all, and parts past the last column are ignored.
    const QStringView item(row.texts);
    // For "ab", a TAB and "5" over three columns, the first cell gets start 0 and length 2, the
    // second start 3 and length 1, and the third is placed at 4, the end of the text.
    qsizetype start = 0;
    bool hasPart = !item.isEmpty();
    for (int j = 0; j < n; ++j) {
        const ColumnRecord& column = m_columns[std::size_t(j)];
        CellRecord cell;
        cell.Alignment = std::int16_t(column.Alignment);
        cell.FormatIndex = format;
        cell.CellFlags = column.ColFlags;
        if (hasPart) {
            qsizetype end = item.indexOf(QLatin1Char('\t'), start);
            if (end < 0) {
                end = item.size();
                hasPart = false;
            }
            cell.textStart = std::int32_t(start);
            cell.textLength = std::int32_t(end - start);
            // The number is added to the column total whatever the column type. removeStorageRows
            // subtracts what the same reader makes of the same text, so a change to the reading
            // here must be made there too.
            const double value = number(item.mid(start, end - start));
            if (column.ColType == ColTypeBoolean)
                FlagSet(cell.CellFlags, CellFlagChecked, value != 0);
            m_columns[std::size_t(j)].ColTotal += value;
            start = end + 1;
        } else {
            cell.textStart = std::int32_t(item.size());
        }
        // Cells lie row after row in storage order, n to a row; removeStorageRows relies on this
        // layout when it copies and cuts them.
        m_cells.push_back(cell);
    }
    // The row, its cells and the counts are complete and the visible-row index is marked stale
    // before the listener hears of the row, so a call back into the model finds it in place.
    invalidateVisible();

    m_listener->rowInserted(vRow);
    m_listener->rowAutoHeight(vRow);
    m_listener->requestRedraw();
    m_listener->rowCountChanged();
    return vRow;
}

// Removes every row whose storage index doomed(s) names, in one pass: each
// kept record moves down once and the order map is renumbered once. The rows
// removed give back their format references, their part of the totals and
// their part of the counts; the listener learns where they stood.
template <typename Doomed>
void CellGridModel::removeStorageRows(Doomed doomed)
{
    const int n = Cols();
    // Maps each old storage index to its new one, with -1 for a removed row. If row 1 of 0 to 3
    // goes, it holds 0, -1, 1, 2; a display order of 3, 1, 0, 2 then becomes 2, 0, 1, and display
    // row 1 is reported as removed.
    std::vector<int> newIndex(m_rows.size(), -1);
    std::size_t kept = 0;
    const RValReader number;
    for (std::size_t s = 0; s < m_rows.size(); ++s) {
        RowRecord& row = m_rows[s];
        // The test runs once per row, before the row's flags are cleared and before its record can
        // be overwritten, as kept never passes s. DeleteSelected reads the live selected bit and
        // depends on this order.
        if (doomed(int(s))) {
            for (int c = 0; c < n; ++c) {
                const CellRecord& cell = cellAt(int(s), c);
                if (cell.FormatIndex >= 0) releaseFormat(cell.FormatIndex);
                m_columns[std::size_t(c)].ColTotal -= number(textOf(int(s), c));
            }
            // The record is about to be dropped; its bits are cleared only so that setRowFlag
            // takes the row out of both counts.
            setRowFlag(row, RowFlagSelected, false);
            setRowFlag(row, RowFlagChecked, false);
            if (!row.RowVisible) --m_hiddenCount;
            continue;
        }
        newIndex[s] = int(kept);
        // Rows ahead of the first removed one stay put, which also keeps a record from being moved
        // onto itself. Cells hold offsets into their own row's text, so they can be copied down
        // unchanged.
        if (kept != s) {
            m_rows[kept] = std::move(row);
            std::copy_n(m_cells.begin() + std::ptrdiff_t(s * std::size_t(n)), n,
                        m_cells.begin() + std::ptrdiff_t(kept * std::size_t(n)));
        }
        ++kept;
    }
    m_rows.resize(kept);
    m_cells.resize(kept * std::size_t(n));
    // Collects display positions as they were before the removal, in ascending order.
    std::vector<int> removed;
    std::size_t out = 0;
    for (std::size_t displayRow = 0; displayRow < m_rowOrder.size(); ++displayRow) {
        const int entry = newIndex[std::size_t(m_rowOrder[displayRow])];
        if (entry >= 0) m_rowOrder[out++] = entry;
        else removed.push_back(int(displayRow));
    }
    m_rowOrder.resize(out);
    m_lastRow = int(kept) - 1;
    invalidateVisible();
    m_listener->rowsRemoved(removed);
}

void CellGridModel::RemoveRow(int vRow)
{
    if (m_lastRow < 0) return;
    // -1 means the current row. Any other position outside the grid is ignored, not pulled into
    // range as resolveRow would do.
    if (vRow == -1) vRow = m_row;
    if (vRow < 0 || vRow > m_lastRow) return;

    // Both values must be read before the removal, since afterwards this storage index belongs to
    // another row or to none.
    const int removed = storageOf(vRow);
    const bool wasSelected = TestFlag(m_rows[std::size_t(removed)].RowFlags, RowFlagSelected);
    removeStorageRows([removed](int s) { return s == removed; });

    // The rows are gone by now; clearRows also resets the formats, the current cell and the sort
    // columns.
    if (m_lastRow < 0) {
        // NOTE: emptying the grid keeps the container's Redraw setting.
        clearRows(false);
    } else {
        // With single selection, the row that now stands at the removed position becomes the
        // selected one, or the last row if there is none: removing selected row 4 of 0 to 4
        // selects row 3.
        if (wasSelected) {
            if (m_multiSelect != 0)
                m_listener->selectionChanged();
            else
                setRowFlag(m_rows[std::size_t(storageOf(std::min(vRow, m_lastRow)))], RowFlagSelected, true);
        }
        if (vRow > m_lastRow && m_row > 0)
            CurrentCellMove(m_row - 1, m_curCol, false, true);
        // CurrentCellMove refuses a locked row and leaves m_row alone, so the index still has to
        // be brought back inside the grid here.
        if (m_row > m_lastRow) m_row = m_lastRow;
    }
    m_listener->redrawEnable(true);
    m_listener->requestRedraw();
    m_listener->rowCountChanged();
}

void CellGridModel::DeleteSelected()
{
    if (m_lastRow < 0) return;
    if (m_multiSelect == 0) {
        RemoveItem(-1);
        return;
    }
    // With nothing selected no row is removed; the call only tries to make the first row current.
    if (m_selectedCount == 0) {
        m_listener->redrawEnable(false);
        RowColSet(0, -1);
        m_listener->redrawEnable(true);
        m_listener->repaint();
        return;
    }
    // Redraw stays off until RowColSet has settled the current row, so the steps between are not
    // shown one by one.
    m_listener->redrawEnable(false);
    removeStorageRows([this](int s) { return TestFlag(m_rows[std::size_t(s)].RowFlags, RowFlagSelected); });

    if (m_lastRow < 0) {
        clearRows(false);
    } else {
        if (m_row > m_lastRow) m_row = m_lastRow;
        m_listener->selectionChanged();
    }
    m_listener->rowCountChanged();
    // On an emptied grid this has no effect, because resolveRow finds no row.
    RowColSet(0, -1);
    m_listener->redrawEnable(true);
    m_listener->repaint();
}

// Keeps the columns but sets their totals to zero. The format table is emptied at once instead of
// through releaseFormat, which works only because no cell is left that holds an index into it.
void CellGridModel::clearRows(bool redrawOff)
{
    m_rows.clear();
    m_cells.clear();
    m_rowOrder.clear();
    m_formats.clear();
    m_formatLookup.clear();
    m_freeFormats.clear();
    // The old index would point into the emptied format table.
    m_defaultFormat = -1;
    for (ColumnRecord& column : m_columns) column.ColTotal = 0;
    m_lastRow = -1;
    m_row = -1;
    m_curCol = -1;
    m_sortCol1 = -1;
    m_sortCol2 = -1;
    m_selectedCount = 0;
    m_checkedCount = 0;
    m_hiddenCount = 0;
    m_cellsChanged = false;
    invalidateVisible();
    m_listener->cleared(redrawOff);
}

void CellGridModel::Clear() { clearRows(true); }

void CellGridModel::ClearAll()
{
    // The columns go first, so that clearRows and the listener's cleared call already meet a grid
    // without any; the next AddRow makes one again.
    m_columns.clear();
    m_colOrder.clear();
    clearRows(true);
}

// ---- Current cell -------------------------------------------------------------

void CellGridModel::RowColSet(int lNewRow, int lNewCol)
{
    bool colOK = true;
    // lNewCol is a column index, while p and m_curCol are display positions. When no column is
    // asked for, p stays -1.
    int p = -1;
    if (lNewCol != -1) {
        if (lNewCol < 0 || lNewCol >= Cols()) return;
        if (m_columns[std::size_t(lNewCol)].Visible) {
            p = ColPosition(lNewCol);
            m_curCol = p;
            m_listener->setScrollValue(0, p);
        } else {
            colOK = false;
        }
    }
    if (!resolveRow(lNewRow)) return;
    if (!colOK || !m_rows[std::size_t(storageOf(lNewRow))].RowVisible) return;

    bool changed = false;
    // A move to another row first deselects the whole grid: RowsSelect reads the two -1 values as
    // the first and the last row.
    if (lNewRow != m_row) {
        int from = -1, to = -1;
        changed = RowsSelect(false, from, to);
    }
    CurrentCellMove(lNewRow, p, false, true);
    RowRecord& row = m_rows[std::size_t(storageOf(lNewRow))];
    if (!TestFlag(row.RowFlags, RowFlagSelected)) {
        setRowFlag(row, RowFlagSelected, true);
        m_listener->selectionChanged();
        changed = true;
    }
    // The call above may already have made the target current, and then this one returns false;
    // changed still brings the repaint after a new selection.
    if (CurrentCellMove(lNewRow, p, true, true) || changed) {
        m_row = lNewRow;
        // Scrolls only when the row lies outside the span last passed to setVisibleRowSpan.
        if (lNewRow < m_rowFirstVisible || lNewRow > m_rowLastVisible)
            m_listener->setScrollValue(1, lNewRow);
        m_listener->repaint();
    }
}

bool CellGridModel::CurrentCellMove(int row, int col, bool bScroll, bool bSet)
{
    if (row == -1) row = m_row;
    // Also stops the move on an empty grid, which RowLocked reports as locked.
    if (RowLocked(row)) return false;
    if (col == m_curCol && row == m_row) return false;
    // col is a display position, turned into a column index through m_colOrder. A hidden or locked
    // column leaves the current one in place and sets m_colMoveBlocked, which itself holds back
    // column moves while it is set.
    if (col != -1 && col >= 0 && col < Cols()) {
        const ColumnRecord& column = m_columns[std::size_t(m_colOrder[std::size_t(col)])];
        if (!column.Visible || column.Locked || m_colMoveBlocked) {
            col = m_curCol;
            m_colMoveBlocked = true;
        }
    }
    if (row >= 0 && row <= m_lastRow) {
        const RowRecord& record = m_rows[std::size_t(storageOf(row))];
        if (!record.RowVisible || record.RowFlags == RowFlagLocked) {
            row = m_row;
            m_rowMoveBlocked = true;
        }
    }
    if (bSet) {
        m_curCol = col;
        m_row = row;
        m_listener->rowColChanged();
    }
    // row and col may have been put back to the current ones above, so the listener scrolls to
    // where the move really ended.
    if (bScroll) m_listener->scrollToCell(row, col);
    return true;
}

void CellGridModel::setVisibleRowSpan(int first, int last)
{
    m_rowFirstVisible = first;
    m_rowLastVisible = last;
}

int CellGridModel::RowNextVisible(int step, int flags) const
{
    if (m_lastRow < 0) return -1;
    step = std::max(step, 1);
    // The search starts step rows below the current one, or on the current row if that is the
    // last. From row 2 with step 1 and row 3 hidden, it tries 3 and returns 4.
    int r = m_row < m_lastRow ? m_row + step : m_row;
    r = std::max(r, 0);
    // Hidden rows are passed over, and locked ones too unless flags contains RowFlagLocked.
    auto skip = [&](int i) {
        const RowRecord& row = m_rows[std::size_t(storageOf(i))];
        return !row.RowVisible || (TestFlag(row.RowFlags, RowFlagLocked) && !(flags & RowFlagLocked));
    };
    while (r <= m_lastRow && skip(r)) r += step;
    return std::min(r, m_lastRow);
}

int CellGridModel::RowPrevVisible(int step, int flags) const
{
    if (m_lastRow < 0) return -1;
    step = std::max(step, 1);
    // A step past the top starts at row 0: from row 4 with step 10 the start is 0, not -6. The
    // clamp below covers a current row of -1.
    int r = m_row > 0 ? std::max(m_row - step, 0) : m_row;
    r = std::clamp(r, 0, m_lastRow);
    auto skip = [&](int i) {
        const RowRecord& row = m_rows[std::size_t(storageOf(i))];
        return !row.RowVisible || (TestFlag(row.RowFlags, RowFlagLocked) && !(flags & RowFlagLocked));
    };
    while (r >= 0 && skip(r)) r -= step;
    return std::max(r, 0);
}

int CellGridModel::FindUnlockedRow(bool bUp) const
{
    // -1 is returned only for an empty grid; otherwise the result lies between 0 and m_lastRow.
    if (m_lastRow < 0) return -1;
    int r = bUp ? RowPrevVisible(1, 0) : RowNextVisible(1, 0);
    while (r >= 0 && r <= m_lastRow && RowLocked(r)) r += bUp ? -1 : 1;
    return bUp ? std::max(r, 0) : std::min(r, m_lastRow);
}

// ---- Selection -----------------------------------------------------------------

void CellGridModel::RowUnSelect()
{
    if (m_lastRow >= 0) SelectedClearAll();
    m_listener->repaint();
}

void CellGridModel::SelectedClearAll()
{
    if (m_selectedCount == 0) return;
    // The bits are written directly, not through setRowFlag, so the count has to be set to zero
    // together with them.
    for (RowRecord& row : m_rows) FlagSet(row.RowFlags, RowFlagSelected, false);
    m_selectedCount = 0;
}

bool CellGridModel::RowsSelect(bool bSelect, int& From, int& To)
{
    // From and To are references, so the caller's -1 is replaced too. The range is clamped
    // afterwards and may run either way: 5 to 2 visits 5, 4, 3, 2.
    if (From == -1) From = 0;
    if (To == -1) To = m_lastRow;
    if (m_lastRow < 0) return false;
    const int first = std::clamp(From, 0, m_lastRow);
    const int last = std::clamp(To, 0, m_lastRow);
    if (!bSelect && m_selectedCount == 0) return false;
    bool changed = false;
    const int step = first <= last ? 1 : -1;
    for (int r = first;; r += step) {
        RowRecord& row = m_rows[std::size_t(storageOf(r))];
        if (TestFlag(row.RowFlags, RowFlagSelected) != bSelect) {
            setRowFlag(row, RowFlagSelected, bSelect);
            changed = true;
        }
        // Tested after the row is handled, so that the last row is included in both directions and
        // a range of one row still runs once.
        if (r == last) break;
    }
    return changed;
}

// ---- Row properties ------------------------------------------------------------

bool CellGridModel::RowAdded(int vRow) const
{
    // A bad index raises an error here, -1 included, where the properties built on resolveRow fall
    // back to a row in range.
    if (vRow < 0 || vRow > m_lastRow) indexError();
    return TestFlag(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagAdded);
}

bool CellGridModel::RowChanged(int vRow) const
{
    if (vRow < 0 || vRow > m_lastRow) indexError();
    return TestFlag(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagChanged);
}

void CellGridModel::setRowBackColor(int vRow, std::uint32_t color)
{
    // resolveRow rewrites vRow: a negative index becomes the current row, or row 0 if there is
    // none, and one past the end becomes the last row. The storage index must therefore be looked
    // up after it.
    if (!resolveRow(vRow)) return;
    const int s = storageOf(vRow);
    // Colours belong to cells, so the row's colour is applied to the cell of each column.
    for (int c = 0; c < Cols(); ++c) ApplyCellFormat(s, c, FormatBackColor, QVariant::fromValue(color));
    m_listener->repaint();
}

void CellGridModel::setRowForeColor(int vRow, std::uint32_t color)
{
    if (!resolveRow(vRow)) return;
    const int s = storageOf(vRow);
    for (int c = 0; c < Cols(); ++c) ApplyCellFormat(s, c, FormatForeColor, QVariant::fromValue(color));
    m_listener->repaint();
}

void CellGridModel::setRowFontBold(int vRow, bool value)
{
    if (!resolveRow(vRow)) return;
    const int s = storageOf(vRow);
    for (int c = 0; c < Cols(); ++c) FlagSet(cellAt(s, c).CellFlags, CellFlagBold, value);
    m_listener->repaint();
}

bool CellGridModel::RowChecked(int vRow) const
{
    // resolveRow must come first: on an empty grid it returns false and no record is touched.
    return resolveRow(vRow) && TestFlag(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagChecked);
}

void CellGridModel::setRowChecked(int vRow, bool value)
{
    if (!resolveRow(vRow)) return;
    setRowFlag(m_rows[std::size_t(storageOf(vRow))], RowFlagChecked, value);
    m_listener->repaint();
}

bool CellGridModel::RowSelected(int vRow) const
{
    return resolveRow(vRow) && TestFlag(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagSelected);
}

void CellGridModel::setRowSelected(int vRow, bool value)
{
    if (!resolveRow(vRow)) return;
    // Changes this row alone and leaves other selected rows as they are; the selected count
    // follows through setRowFlag.
    setRowFlag(m_rows[std::size_t(storageOf(vRow))], RowFlagSelected, value);
    m_listener->repaint();
}

bool CellGridModel::RowLocked(int vRow) const
{
    if (!resolveRow(vRow)) return true;
    // While m_rowMoveBlocked is set every row counts as locked, so CurrentCellMove refuses all
    // moves.
    return m_rowMoveBlocked || TestFlag(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagLocked);
}

void CellGridModel::setRowLocked(int vRow, bool value)
{
    if (!resolveRow(vRow)) return;
    // No count is kept of locked rows, so plain FlagSet is enough.
    FlagSet(m_rows[std::size_t(storageOf(vRow))].RowFlags, RowFlagLocked, value);
    m_listener->repaint();
}

bool CellGridModel::RowVisible(int vRow) const
{
    return resolveRow(vRow) && m_rows[std::size_t(storageOf(vRow))].RowVisible;
}

void CellGridModel::setRowVisible(int vRow, bool value)
{
    if (!resolveRow(vRow)) return;
    RowRecord& row = m_rows[std::size_t(storageOf(vRow))];
    // Needed for the count: hiding a hidden row again would raise m_hiddenCount twice.
    if (row.RowVisible == value) return;
    row.RowVisible = value;
    m_hiddenCount += value ? -1 : 1;
    invalidateVisible();
    m_listener->scrollRangesChanged();
    m_listener->repaint();
}

double CellGridModel::RowHeight(int vRow) const
{
    return resolveRow(vRow) ? m_rows[std::size_t(storageOf(vRow))].Height : 0;
}

void CellGridModel::setRowHeight(int vRow, double pixels)
{
    if (!resolveRow(vRow)) return;
    // -1 leaves the height to the listener's automatic sizing.
    if (pixels == -1)
        m_listener->rowAutoHeight(vRow);
    else
        m_rows[std::size_t(storageOf(vRow))].Height = platform::CLng(pixels);
    m_listener->scrollRangesChanged();
    m_listener->repaint();
}

void CellGridModel::setRowHeightPx(int vRow, int pixels)
{
    // Neither scroll ranges nor a repaint are requested here, unlike in setRowHeight, so the
    // caller has to see to both.
    if (resolveRow(vRow)) m_rows[std::size_t(storageOf(vRow))].Height = pixels;
}

QVariant CellGridModel::RowImage(int vRow) const
{
    if (!resolveRow(vRow)) return {};
    const int image = m_rows[std::size_t(storageOf(vRow))].Image;
    // The sign tells the two kinds apart: a key whose index is 3 is stored by setRowImage as -3
    // and read back here as the key of image 3.
    if (image < 0) return m_listener->imageKeyOf(-image);
    return image;
}

void CellGridModel::setRowImage(int vRow, const QVariant& value)
{
    if (!resolveRow(vRow)) return;
    RowRecord& row = m_rows[std::size_t(storageOf(vRow))];
    // A string that reads as a number, such as "3", is taken as an image number and not looked up
    // as a key.
    if (isNumericValue(value))
        row.Image = platform::CLng(value.typeId() == QMetaType::QString ? platform::CDbl(value.toString())
                                                                         : value.toDouble());
    else
        row.Image = -m_listener->imageIndexOfKey(value.toString());
    m_listener->repaint();
}

int CellGridModel::RowData(int vRow) const
{
    return resolveRow(vRow) ? m_rows[std::size_t(storageOf(vRow))].RowData : 0;
}

void CellGridModel::setRowData(int vRow, int value)
{
    if (resolveRow(vRow)) m_rows[std::size_t(storageOf(vRow))].RowData = value;
}

QString CellGridModel::RowTag(int vRow) const
{
    if (!resolveRow(vRow)) return {};
    const RowRecord& row = m_rows[std::size_t(storageOf(vRow))];
    // Reading does not create the extras; a row that has none gives an empty tag.
    return row.extras ? row.extras->RowTag : QString();
}

void CellGridModel::setRowTag(int vRow, const QString& value)
{
    if (resolveRow(vRow)) extrasOf(storageOf(vRow)).RowTag = value;
}

int CellGridModel::RowGroupHeader(int vRow) const
{
    return resolveRow(vRow) ? m_rows[std::size_t(storageOf(vRow))].GroupHeader : 0;
}

void CellGridModel::setRowGroupHeader(int vRow, int value)
{
    if (resolveRow(vRow)) m_rows[std::size_t(storageOf(vRow))].GroupHeader = platform::CInt(value);
}

// These three do not go through resolveRow, so displayRow must already lie between 0 and
// m_lastRow.
std::uint16_t CellGridModel::rowFlags(int displayRow) const { return m_rows[std::size_t(storageOf(displayRow))].RowFlags; }
int CellGridModel::rowHeightPx(int displayRow) const { return m_rows[std::size_t(storageOf(displayRow))].Height; }
int CellGridModel::rowImageIndex(int displayRow) const { return m_rows[std::size_t(storageOf(displayRow))].Image; }

// Takes a storage index, not a display row, and creates the extras on first use. The row owns
// them, so the reference ends with the row.
CellGridModel::RowExtras& CellGridModel::extrasOf(int storage)
{
    RowRecord& row = m_rows[std::size_t(storage)];
    if (!row.extras) row.extras = std::make_unique<RowExtras>();
    return *row.extras;
}

} // namespace vantrel::controls::grid
