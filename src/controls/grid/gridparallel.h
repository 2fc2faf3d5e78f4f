#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel::controls::grid {

// Large sorts and filters spread their work over a few worker threads. The
// workers only read the grid and write their own slice of a vector, and all
// of them have finished before the call returns, so callers see an ordinary
// synchronous function.
inline constexpr std::size_t ParallelSliceMin = 32768;   // below this one thread does it all

// The most threads one sort or filter uses, the calling thread included:
// 8 unless set; at least 1. The benchmark sets 1 to time the work on one thread.
inline std::atomic<unsigned>& parallelWorkersMaxSetting()
{
    static std::atomic<unsigned> workers{8};
    return workers;
}
inline unsigned parallelWorkersMax() { return parallelWorkersMaxSetting(); }
inline void setParallelWorkersMax(unsigned workers) { parallelWorkersMaxSetting() = std::max(1u, workers); }

inline unsigned parallelWorkers(std::size_t count, std::size_t sliceMin = ParallelSliceMin)
{
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t bySize = std::max<std::size_t>(1, count / sliceMin);
    return unsigned(std::min<std::size_t>({hardware, parallelWorkersMax(), bySize}));
}

// Calls body(begin, end) for contiguous slices that together cover [0, count),
// each slice at least sliceMin long. The first slice runs on the calling thread.
template <typename Body>
void forSlices(std::size_t count, Body body, std::size_t sliceMin = ParallelSliceMin)
{
    const unsigned workers = parallelWorkers(count, sliceMin);
    if (workers <= 1) {
        body(std::size_t(0), count);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    const std::size_t slice = (count + workers - 1) / workers;
    for (unsigned w = 1; w < workers; ++w) {
        const std::size_t begin = std::min(count, w * slice);
        const std::size_t end = std::min(count, begin + slice);
        threads.emplace_back([&body, begin, end] { body(begin, end); });
    }
    body(std::size_t(0), std::min(count, slice));
    for (std::thread& thread : threads) thread.join();
}

// How many of the first k elements of the stable merge of a (size n) and
// b (size m) come from a; on ties a's elements come first.
template <typename It, typename Less>
std::size_t mergeSplit(It a, std::size_t n, It b, std::size_t m, std::size_t k, Less& less)
{
    std::size_t lo = k > m ? k - m : 0;
    std::size_t hi = std::min(k, n);
    while (lo < hi) {
        const std::size_t i = (lo + hi) / 2;
        const std::size_t j = k - i;
        // Too few from a: a[i] does not go after b[j - 1].
        if (j > 0 && !less(b[std::ptrdiff_t(j - 1)], a[std::ptrdiff_t(i)]))
            lo = i + 1;
        else
            hi = i;
    }
    return lo;
}

// std::stable_sort, with the slices sorted side by side and then merged in
// pairs; merging keeps the left slice first on ties, so the result is stable.
// Each merge is itself cut into pieces that the workers merge side by side.
template <typename T, typename Less>
void parallelStableSort(std::vector<T>& items, Less less)
{
    // Items already in order, or in the opposite order (what sorting a sorted
    // column the other way gives), need no sort: one pass tells. The opposite
    // order is turned round, and each run of equal items back again, which is
    // the order a stable sort leaves them in.
    if (std::is_sorted(items.begin(), items.end(), less))
        return;
    if (std::is_sorted(items.begin(), items.end(), [&less](const T& a, const T& b) { return less(b, a); })) {
        std::reverse(items.begin(), items.end());
        for (auto first = items.begin(); first != items.end();) {
            auto last = std::next(first);
            while (last != items.end() && !less(*first, *last))
                ++last;
            std::reverse(first, last);
            first = last;
        }
        return;
    }
    const std::size_t count = items.size();
    const unsigned workers = parallelWorkers(count);
    if (workers <= 1) {
        std::stable_sort(items.begin(), items.end(), less);
        return;
    }
    const std::size_t slice = (count + workers - 1) / workers;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t begin = 0; begin < count; begin += slice) runs.emplace_back(begin, std::min(count, begin + slice));

    std::vector<std::thread> threads;
    for (const auto& [begin, end] : runs)
        threads.emplace_back([&, begin = begin, end = end] {
            std::stable_sort(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(end), less);
        });
    for (std::thread& thread : threads) thread.join();

    std::vector<T> buffer(count);
    while (runs.size() > 1) {
        std::vector<std::pair<std::size_t, std::size_t>> merged;
        for (std::size_t r = 0; r < runs.size(); r += 2)
            merged.emplace_back(runs[r].first, r + 1 < runs.size() ? runs[r + 1].second : runs[r].second);
        // Every pair gets workers / pairs pieces of about equal output length.
        const std::size_t pieces = std::max<std::size_t>(1, workers / merged.size());
        threads.clear();
        for (std::size_t r = 0; r < runs.size(); r += 2) {
            const auto left = runs[r];
            const auto right = r + 1 < runs.size() ? runs[r + 1] : std::make_pair(left.second, left.second);
            const auto a = items.begin() + std::ptrdiff_t(left.first);
            const auto b = items.begin() + std::ptrdiff_t(right.first);
            const std::size_t n = left.second - left.first;
            const std::size_t m = right.second - right.first;
            for (std::size_t p = 0; p < pieces; ++p) {
                threads.emplace_back([&, a, b, n, m, p, out = left.first] {
                    const std::size_t k0 = (n + m) * p / pieces;
                    const std::size_t k1 = (n + m) * (p + 1) / pieces;
                    const std::size_t i0 = mergeSplit(a, n, b, m, k0, less);
                    const std::size_t i1 = mergeSplit(a, n, b, m, k1, less);
                    std::merge(std::make_move_iterator(a + std::ptrdiff_t(i0)), std::make_move_iterator(a + std::ptrdiff_t(i1)),
                               std::make_move_iterator(b + std::ptrdiff_t(k0 - i0)),
                               std::make_move_iterator(b + std::ptrdiff_t(k1 - i1)),
                               buffer.begin() + std::ptrdiff_t(out + k0), less);
                });
            }
        }
        for (std::thread& thread : threads) thread.join();
        items.swap(buffer);
        runs = std::move(merged);
    }
}

} // namespace vantrel::controls::grid
