// gridsort.cpp — [Text order] [Sort] [SortRange: keys once per row, stable sort]
// [SortSecondary] [SortCustom: the container compares].
//
// Sorting permutes RowOrder only. Every row's key is computed once (collation
// key, rVal number, date, checked bit) and the display positions are sorted
// with a stable sort, so equal keys keep their display order and a column of
// few distinct values sorts as fast as any other. Large ranges build their
// keys and sort on a few worker threads (gridparallel.h).
#include "controls/grid/cellgridmodel.h"

#include "controls/grid/gridparallel.h"
#include "controls/grid/rval.h"
#include "platform/format.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>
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

} // namespace

// ---- Text order ------------------------------------------------------------------
// The case-insensitive text order of the locale a sort started in, for one
// thread: a QCollator is not shared between threads, so each worker makes its
// own from the same locale. The C locale's collation keys are the texts' own
// bytes whatever the case setting, so in that locale texts are compared
// directly, ignoring case, at any size.

class CellGridModel::TextOrder {
public:
    explicit TextOrder(const QLocale& locale)
        : m_locale(locale), m_collator(locale), m_direct(locale.language() == QLocale::C)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    // For a slice of forSlices: this order on the first slice, which runs on
    // this thread; a new one of the same locale, made in own, on the others.
    const TextOrder& forSlice(std::size_t begin, std::optional<TextOrder>& own) const
    {
        return begin == 0 ? *this : own.emplace(m_locale);
    }
    // Compares without keys; then compare() may be called from several threads at once.
    bool direct() const { return m_direct; }
    int compare(QStringView a, QStringView b) const
    {
        return m_direct ? a.compare(b, Qt::CaseInsensitive) : m_collator.compare(a, b);
    }
    QCollatorSortKey key(QStringView text) const
    {
        // A view of the stored text, without copying it.
        return m_collator.sortKey(QString::fromRawData(text.data(), text.size()));
    }

private:
    QLocale m_locale;
    QCollator m_collator;
    bool m_direct;
};

// ---- Sort --------------------------------------------------------------------------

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
        const TextOrder order{QLocale()};
        SortRange(0, m_lastRow, col1, primary.SortType, order);
        SortSecondary(order);
    }
    invalidateVisible();

    const auto found = std::find(m_rowOrder.begin(), m_rowOrder.end(), remembered);
    RowColSet(found == m_rowOrder.end() ? 0 : int(found - m_rowOrder.begin()), -1);
    m_listener->repaint();
    m_listener->sortComplete();
}

void CellGridModel::SortRange(int from, int to, int col, int sortType, const TextOrder& order)
{
    if (from >= to) return;
    const int type = m_columns[std::size_t(col)].ColType;
    if (type == ColTypeCustom) {
        SortCustom(from, to, col, sortType);
        return;
    }
    const bool descending = sortType == SortDescending;
    int* const rows = m_rowOrder.data() + from;   // storage indexes of the range, in display order
    const std::size_t count = std::size_t(to - from + 1);
    const auto writeBack = [&](const auto& keyed) {
        for (std::size_t i = 0; i < count; ++i) rows[i] = keyed[i].second;
    };

    if (type == ColTypeNumber || type == ColTypeDate || type == ColTypeBoolean) {
        std::vector<std::pair<double, int>> keyed(count);
        forSlices(count, [&](std::size_t begin, std::size_t end) {
            if (type == ColTypeNumber) {
                const RValReader number;
                for (std::size_t i = begin; i < end; ++i) keyed[i] = {number(textOf(rows[i], col)), rows[i]};
            } else if (type == ColTypeBoolean) {
                // Checked counts -1, so ascending puts checked rows first.
                for (std::size_t i = begin; i < end; ++i)
                    keyed[i] = {TestFlag(cellAt(rows[i], col).CellFlags, CellFlagChecked) ? -1.0 : 0.0, rows[i]};
            } else {
                // Texts that are not dates sort before every date in ascending order.
                constexpr double notADate = -std::numeric_limits<double>::infinity();
                QHash<QString, double> seen;
                for (std::size_t i = begin; i < end; ++i) {
                    const QString text = textOf(rows[i], col).toString();
                    auto known = seen.constFind(text);
                    if (known == seen.cend()) {
                        const auto date = platform::readDate(text);
                        // The date and time as written: no time-zone lookup per row.
                        known = seen.insert(text, date ? double(date->date().toJulianDay()) * 86400000.0
                                                             + date->time().msecsSinceStartOfDay()
                                                       : notADate);
                    }
                    keyed[i] = {known.value(), rows[i]};
                }
            }
        });
        if (descending)
            parallelStableSort(keyed, [](const auto& a, const auto& b) { return b.first < a.first; });
        else
            parallelStableSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
        writeBack(keyed);
        return;
    }

    const auto textLess = [&](int a, int b) {
        const int c = order.compare(textOf(a, col), textOf(b, col));
        return descending ? c > 0 : c < 0;
    };
    if (count <= 64) {
        // A short run (as the secondary sort makes many of) compares directly.
        std::stable_sort(rows, rows + count, textLess);
        return;
    }
    if (order.direct()) {
        std::vector<int> sorted(rows, rows + count);
        parallelStableSort(sorted, textLess);
        std::copy(sorted.begin(), sorted.end(), rows);
        return;
    }
    // One collation key per row, built once, compared as bytes.
    std::vector<std::optional<QCollatorSortKey>> keys(count);
    forSlices(count, [&](std::size_t begin, std::size_t end) {
        std::optional<TextOrder> own;
        const TextOrder& sliceOrder = order.forSlice(begin, own);
        for (std::size_t i = begin; i < end; ++i) keys[i].emplace(sliceOrder.key(textOf(rows[i], col)));
    });
    std::vector<std::pair<const QCollatorSortKey*, int>> keyed(count);
    for (std::size_t i = 0; i < count; ++i) keyed[i] = {&*keys[i], rows[i]};
    if (descending)
        parallelStableSort(keyed, [](const auto& a, const auto& b) { return b.first->compare(*a.first) < 0; });
    else
        parallelStableSort(keyed, [](const auto& a, const auto& b) { return a.first->compare(*b.first) < 0; });
    writeBack(keyed);
    // Freeing a million keys is work too: done side by side.
    forSlices(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) keys[i].reset();
    });
}

void CellGridModel::SortSecondary(const TextOrder& order)
{
    if (m_sortCol2 == -1) return;
    const int sortType = m_columns[std::size_t(m_sortCol2)].SortType;
    // Runs of two or more rows whose primary texts are identical (exact,
    // case-sensitive). Where each run starts is found side by side.
    const std::size_t count = std::size_t(m_lastRow + 1);
    std::vector<char> starts(count, 1);
    forSlices(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = std::max<std::size_t>(begin, 1); i < end; ++i)
            starts[i] = textOf(m_rowOrder[i], m_sortCol1) != textOf(m_rowOrder[i - 1], m_sortCol1);
    });
    std::vector<std::pair<int, int>> runs;
    std::size_t runStart = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        if (i < count && !starts[i]) continue;
        if (i - 1 > runStart) runs.emplace_back(int(runStart), int(i - 1));
        runStart = i;
    }
    // The runs are disjoint, so they sort side by side, except when the
    // container compares: its events come one at a time.
    if (m_columns[std::size_t(m_sortCol2)].ColType == ColTypeCustom) {
        for (const auto& [from, to] : runs) SortRange(from, to, m_sortCol2, sortType, order);
        return;
    }
    forSlices(runs.size(), [&](std::size_t begin, std::size_t end) {
        std::optional<TextOrder> own;
        const TextOrder& sliceOrder = order.forSlice(begin, own);
        for (std::size_t i = begin; i < end; ++i)
            SortRange(runs[i].first, runs[i].second, m_sortCol2, sortType, sliceOrder);
    }, 1024);
}

void CellGridModel::SortCustom(int from, int to, int col, int sortType)
{
    // The container compares, one event per test: a stable merge sort, merging
    // runs of 1, 2, 4 ... rows. A row moves before an earlier one only when the
    // container says so, so without a handler nothing moves; and whatever the
    // handler answers, every merge stays within its two runs.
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
    const auto first = m_rowOrder.begin() + from;
    std::vector<int> rows(first, m_rowOrder.begin() + to + 1);
    std::vector<int> merged(rows.size());
    const std::size_t count = rows.size();
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t lo = 0; lo < count; lo += 2 * width) {
            const auto a = rows.begin() + std::ptrdiff_t(lo);
            const auto b = rows.begin() + std::ptrdiff_t(std::min(count, lo + width));
            const auto end = rows.begin() + std::ptrdiff_t(std::min(count, lo + 2 * width));
            std::merge(a, b, b, end, merged.begin() + std::ptrdiff_t(lo), before);
        }
        rows.swap(merged);
    }
    std::copy(rows.begin(), rows.end(), first);
}

} // namespace vantrel::controls::grid
