// gridsort.cpp — [Sort] [SortRange: keys once per row, stable sort]
// [SortSecondary] [SortCustom: the container compares].
//
// Sorting permutes RowOrder only. Every row's key is computed once (collation
// key, rVal number, date, checked bit) and the display positions are sorted
// with std::stable_sort, so equal keys keep their display order and a column
// of few distinct values sorts as fast as any other.
#include "controls/grid/cellgridmodel.h"

#include "controls/grid/rval.h"
#include "platform/format.h"
#include "platform/units.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <utility>

namespace vantrel::controls::grid {

namespace {

int nextSortType(int type)
{
    switch (type) {
    case SortNone: return SortAscending;
    case SortAscending: return SortDescending;
    case SortDescending: return SortNone;
    default: return type;
    }
}

template <typename Key, typename Less>
void sortByKeys(std::vector<std::pair<Key, int>>& keyed, bool descending, Less less)
{
    if (descending)
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(b.first, a.first); });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
}

} // namespace

void CellGridModel::Sort(int vCol1, int vCol1SortType, int vCol2, int vCol2SortType)
{
    if (m_lastRow < 0) return;
    if (!m_listener->commitEdit()) return;

    int col1 = vCol1 != -1 ? vCol1 : m_sortCol1;
    int col2 = vCol2 != -1 ? vCol2 : m_sortCol2;
    if (col1 == -1 && col2 != -1) std::swap(col1, col2);
    else if (col1 == col2) col2 = -1;
    // NOTE: without a primary column (or with one that does not exist) there is nothing to sort.
    if (col1 < 0 || col1 >= Cols()) return;
    if (col2 >= Cols() || col2 < -1) col2 = -1;
    m_sortCol1 = col1;
    m_sortCol2 = col2;

    ColumnRecord& primary = m_columns[std::size_t(col1)];
    primary.SortType = vCol1SortType != -1 ? vCol1SortType : nextSortType(primary.SortType);
    if (col2 != -1)
        m_columns[std::size_t(col2)].SortType = vCol2SortType != -1 ? vCol2SortType : primary.SortType;

    const int remembered = m_row >= 0 ? storageOf(m_row) : 0;
    if (primary.SortType == SortNone) {
        for (int i = 0; i <= m_lastRow; ++i) m_rowOrder[std::size_t(i)] = i;
        m_sortCol1 = -1;
        m_sortCol2 = -1;
    } else {
        SortRange(0, m_lastRow, col1, primary.SortType);
        SortSecondary();
    }
    invalidateVisible();

    const auto found = std::find(m_rowOrder.begin(), m_rowOrder.end(), remembered);
    RowColSet(found == m_rowOrder.end() ? 0 : int(found - m_rowOrder.begin()), -1);
    m_listener->repaint();
    m_listener->sortComplete();
}

void CellGridModel::SortRange(int from, int to, int col, int sortType)
{
    if (from >= to) return;
    const int type = m_columns[std::size_t(col)].ColType;
    if (type == ColTypeCustom) {
        SortCustom(from, to, col, sortType);
        return;
    }
    const bool descending = sortType == SortDescending;
    const auto first = m_rowOrder.begin() + from;
    const auto last = m_rowOrder.begin() + to + 1;
    const auto writeBack = [&](const auto& keyed) {
        auto out = first;
        for (const auto& entry : keyed) *out++ = entry.second;
    };

    if (type == ColTypeNumber || type == ColTypeDate || type == ColTypeBoolean) {
        std::vector<std::pair<double, int>> keyed;
        keyed.reserve(std::size_t(last - first));
        if (type == ColTypeNumber) {
            for (auto it = first; it != last; ++it) keyed.emplace_back(rVal(textOf(*it, col)), *it);
        } else if (type == ColTypeBoolean) {
            // Checked counts -1, so ascending puts checked rows first.
            for (auto it = first; it != last; ++it)
                keyed.emplace_back(TestFlag(cellAt(*it, col).CellFlags, CellFlagChecked) ? -1.0 : 0.0, *it);
        } else {
            // Texts that are not dates sort before every date in ascending order.
            constexpr double notADate = -std::numeric_limits<double>::infinity();
            QHash<QString, double> seen;
            for (auto it = first; it != last; ++it) {
                const QString text = textOf(*it, col).toString();
                auto known = seen.constFind(text);
                if (known == seen.cend()) {
                    const auto date = platform::readDate(text);
                    known = seen.insert(text, date ? double(date->toMSecsSinceEpoch()) : notADate);
                }
                keyed.emplace_back(known.value(), *it);
            }
        }
        sortByKeys(keyed, descending, std::less<double>());
        writeBack(keyed);
        return;
    }

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    keyed.reserve(std::size_t(last - first));
    for (auto it = first; it != last; ++it) keyed.emplace_back(collator.sortKey(textOf(*it, col).toString()), *it);
    sortByKeys(keyed, descending, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    writeBack(keyed);
}

void CellGridModel::SortSecondary()
{
    if (m_sortCol2 == -1) return;
    const int sortType = m_columns[std::size_t(m_sortCol2)].SortType;
    // Runs of rows whose primary texts are identical (exact, case-sensitive).
    int runStart = 0;
    for (int i = 1; i <= m_lastRow + 1; ++i) {
        if (i <= m_lastRow && textOf(storageOf(i), m_sortCol1) == textOf(storageOf(runStart), m_sortCol1)) continue;
        if (i - 1 > runStart) SortRange(runStart, i - 1, m_sortCol2, sortType);
        runStart = i;
    }
}

void CellGridModel::SortCustom(int from, int to, int col, int sortType)
{
    // The container compares, one event per test, so the order comes from a
    // quicksort on the middle element. The smaller part is sorted first and the
    // larger one waits on an explicit stack, which stays O(log n) deep.
    const bool ascending = sortType != SortDescending;
    const auto before = [&](int item, int pivot) {
        bool up = ascending;
        int column = col;
        QString value1 = textOf(item, col).toString();
        QString value2 = textOf(pivot, col).toString();
        bool swap = false;
        m_listener->customSort(up, column, value1, value2, swap);
        return swap;
    };
    std::vector<std::pair<int, int>> pending{{from, to}};
    while (!pending.empty()) {
        const auto [lo, hi] = pending.back();
        pending.pop_back();
        if (lo >= hi) continue;
        const int p = int(platform::roundHalfEven((lo + hi) / 2.0));
        std::swap(m_rowOrder[std::size_t(lo)], m_rowOrder[std::size_t(p)]);
        int lastLess = lo;
        for (int i = lo + 1; i <= hi; ++i) {
            if (before(m_rowOrder[std::size_t(i)], m_rowOrder[std::size_t(lo)]))
                std::swap(m_rowOrder[std::size_t(++lastLess)], m_rowOrder[std::size_t(i)]);
        }
        std::swap(m_rowOrder[std::size_t(lo)], m_rowOrder[std::size_t(lastLess)]);
        std::pair<int, int> left{lo, lastLess - 1};
        std::pair<int, int> right{lastLess + 1, hi};
        if (left.second - left.first > right.second - right.first) std::swap(left, right);
        pending.push_back(right);
        pending.push_back(left);
    }
}

} // namespace vantrel::controls::grid
