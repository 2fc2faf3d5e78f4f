// gridfilter.cpp — [Matching] [FixRef] [FindItem] [FilterOn / FilterOff]
// [Visible-row index].
#include "controls/grid/gridfilter.h"

#include "controls/grid/cellgridmodel.h"
#include "controls/grid/gridparallel.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <atomic>

namespace vantrel::controls::grid {

// ---- Matching ------------------------------------------------------------------

GridMatcher::GridMatcher(const QString& search, int mode, bool matchCase)
    : m_search(matchCase ? search : search.toUpper()), m_mode(mode), m_matchCase(matchCase)
{
}

// The returned view points either at the caller's text or at m_buffer, so it holds only until the
// next call. The shared buffer also means that one matcher must not serve two threads.
QStringView GridMatcher::prepared(QStringView cell)
{
    if (m_matchCase) return cell;
    // ASCII texts are upper-cased in place in one buffer; others take Qt's full mapping.
    m_buffer.resize(cell.size());
    QChar* out = m_buffer.data();
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char16_t c = cell[i].unicode();
        // The first character outside ASCII discards the work so far and converts the whole text
        // again, because the full mapping can change the length: "ß" becomes "SS".
        if (c >= 0x80) {
            m_buffer = cell.toString().toUpper();
            return m_buffer;
        }
        out[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
    }
    return m_buffer;
}

// Texts compare by character code and not as numbers, so under SearchAtOrAfter "10" comes before
// "9". An empty search text matches every cell when the mode is contains, begins with or ends
// with, and modes not listed match nothing.
bool GridMatcher::matches(QStringView cell)
{
    const QStringView search(m_search);
    switch (m_mode) {
    case SearchEquals: return prepared(cell) == search;
    case SearchAtOrAfter: return prepared(cell).compare(search) >= 0;
    case SearchContains: return prepared(cell).contains(search);
    case SearchTypeAhead: {
        const QStringView text = prepared(cell);
        // The first character must agree and the text must not sort before the search: "BE"
        // accepts "BED" and "BIRD" but refuses "BAT" and "CAT".
        return !text.isEmpty() && !search.isEmpty() && text[0] == search[0] && text.compare(search) >= 0;
    }
    case SearchBeginsWith: return prepared(cell).startsWith(search);
    case SearchEndsWith: return prepared(cell).endsWith(search);
    default: return false;
    }
}

// ---- FixRef ----------------------------------------------------------------------

bool CellGridModel::resolveRow(int& row) const
{
    // False means that there is no row at all; otherwise row is changed in place to one that
    // exists.
    if (m_lastRow < 0) return false;
    if (row < 0) row = m_row >= 0 ? m_row : 0;
    else if (row > m_lastRow) row = m_lastRow;
    return true;
}

bool CellGridModel::FixRef(int& row, int& col) const
{
    if (!resolveRow(row)) return false;
    // m_curCol is a display position and is turned into a column index here. A column past the end
    // is refused, while a row past the end is pulled back to the last one.
    if (col < 0) col = (m_curCol >= 0 && m_curCol < Cols()) ? m_colOrder[std::size_t(m_curCol)] : 0;
    else if (col >= Cols()) return false;
    // Catches a grid without columns, where the fallback of 0 is not a column either.
    return col < Cols();
}

// ---- FindItem ---------------------------------------------------------------------

int CellGridModel::FindItem(const QString& SearchText, int SearchColumn, int SearchMode, bool MatchCase,
                            int StartingRow) const
{
    if (m_lastRow < 0 || SearchText.isEmpty()) return -1;
    // NOTE: a start past the last row finds nothing, so that a find-next loop ends.
    if (StartingRow > m_lastRow) return -1;
    if (StartingRow < 0) StartingRow = 0;
    // -1 selects the model's own search column, and if that is negative too, nothing is found. A
    // column past the last one raises an error instead.
    if (SearchColumn == -1) SearchColumn = m_searchColumn;
    if (SearchColumn < 0) return -1;
    if (SearchColumn >= Cols()) platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
    GridMatcher matcher(SearchText, SearchMode, MatchCase);
    // Walks in display order and returns a display row; hidden rows are searched too.
    for (int r = StartingRow; r <= m_lastRow; ++r)
        if (matcher.matches(textOf(storageOf(r), SearchColumn))) return r;
    return -1;
}

// ---- FilterOn / FilterOff -----------------------------------------------------------
// Both switch the visible flags in one pass and recompute the scroll ranges
// once at the end. A large filter tests its rows on a few worker threads.

void CellGridModel::FilterOn(const QString& FilterText, int SearchColumn, int SearchMode, bool MatchCase,
                             int StartingRow)
{
    // Only rows from StartingRow on that are still visible are tested, and none is shown again.
    // Successive filters therefore narrow the result until FilterOff.
    if (m_lastRow < 0 || StartingRow < 0 || StartingRow > m_lastRow) return;
    if (SearchColumn < 0 || SearchColumn >= Cols()) return;
    m_listener->redrawEnable(false);
    // Rows are tested side by side in slices; each slice writes only its own rows' flags.
    std::atomic<int> hidden{0};
    const std::size_t first = std::size_t(StartingRow);
    // Slice bounds count from first: with StartingRow 10, a slice from 0 to 5 covers display rows
    // 10 to 14.
    forSlices(std::size_t(m_lastRow + 1) - first, [&](std::size_t begin, std::size_t end) {
        // Each slice needs its own matcher because matching writes to the matcher's buffer.
        GridMatcher matcher(FilterText, SearchMode, MatchCase);
        int count = 0;
        for (std::size_t r = first + begin; r < first + end; ++r) {
            // m_rowOrder names each storage row once, so no two slices touch the same record.
            const int s = m_rowOrder[r];
            RowRecord& row = m_rows[std::size_t(s)];
            if (row.RowVisible && !matcher.matches(textOf(s, SearchColumn))) {
                row.RowVisible = false;
                ++count;
            }
        }
        // Added once per slice, so the threads do not meet on the atomic for every row.
        hidden += count;
    });
    m_hiddenCount += hidden;
    const bool changed = hidden > 0;
    if (changed) {
        invalidateVisible();
        m_listener->scrollRangesChanged();
    }
    m_listener->redrawEnable(true);
    m_listener->repaint();
}

void CellGridModel::FilterOff(int StartingRow)
{
    if (m_lastRow < 0) return;
    // A start outside the grid is clamped here, while FilterOn refuses it.
    StartingRow = std::clamp(StartingRow, 0, m_lastRow);
    m_listener->redrawEnable(false);
    bool changed = false;
    if (m_hiddenCount > 0) {
        for (int r = StartingRow; r <= m_lastRow; ++r) {
            RowRecord& row = m_rows[std::size_t(storageOf(r))];
            if (!row.RowVisible) {
                // A filter and setRowVisible use the same flag, so rows hidden by hand are shown
                // again as well.
                row.RowVisible = true;
                --m_hiddenCount;
                changed = true;
            }
        }
    }
    if (changed) {
        invalidateVisible();
        m_listener->scrollRangesChanged();
    }
    m_listener->redrawEnable(true);
    if (m_row >= 0) m_listener->setScrollValue(1, m_row);
    m_listener->repaint();
}

// ---- Visible-row index -------------------------------------------------------------

void CellGridModel::buildVisible() const
{
    // The index is a cache filled on demand, hence the const method; code that changes RowVisible
    // or the row order must call invalidateVisible.
    if (!m_visibleDirty) return;
    m_visibleRows.clear();
    // With nothing hidden the list stays empty, because both lookups below then use the display
    // row itself.
    if (m_hiddenCount > 0) {
        m_visibleRows.reserve(std::size_t(ItemCount() - m_hiddenCount));
        for (int r = 0; r <= m_lastRow; ++r)
            if (m_rows[std::size_t(storageOf(r))].RowVisible) m_visibleRows.push_back(r);
    }
    m_visibleDirty = false;
}

int CellGridModel::visibleRowCount() const { return ItemCount() - m_hiddenCount; }

// With rows 1 and 2 of 0 to 4 hidden, the list is 0, 3, 4, so index 1 gives display row 3; an
// index outside the list gives -1.
int CellGridModel::visibleRowAt(int index) const
{
    if (index < 0 || index >= visibleRowCount()) return -1;
    if (m_hiddenCount == 0) return index;
    buildVisible();
    return m_visibleRows[std::size_t(index)];
}

int CellGridModel::visibleIndexOf(int displayRow) const
{
    if (m_hiddenCount == 0) return std::clamp(displayRow, 0, ItemCount());
    buildVisible();
    // The list is ascending, as the search requires. A hidden row gets the index of the next
    // visible one: with the list 0, 3, 4, row 2 gives 1. A row after the last visible one gives
    // the size of the list.
    return int(std::lower_bound(m_visibleRows.begin(), m_visibleRows.end(), displayRow) - m_visibleRows.begin());
}

} // namespace vantrel::controls::grid
