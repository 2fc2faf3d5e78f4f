#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel::controls::grid {

// Large sorts spread their key building and sorting over a few worker
// threads. The workers only read the grid and write their own slice of a
// vector, and all of them have finished before the call returns, so callers
// see an ordinary synchronous function.
inline constexpr std::size_t SortSliceMin = 32768;   // below this one thread does it all
inline constexpr unsigned SortWorkersMax = 8;

inline unsigned sortWorkers(std::size_t count, std::size_t sliceMin = SortSliceMin)
{
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t bySize = std::max<std::size_t>(1, count / sliceMin);
    return unsigned(std::min<std::size_t>({hardware, SortWorkersMax, bySize}));
}

// Calls body(begin, end) for contiguous slices that together cover [0, count),
// each slice at least sliceMin long.
template <typename Body>
void forSlices(std::size_t count, Body body, std::size_t sliceMin = SortSliceMin)
{
    const unsigned workers = sortWorkers(count, sliceMin);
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

// std::stable_sort, with the slices sorted side by side and then merged in
// pairs; merging keeps the left slice first on ties, so the result is stable.
template <typename T, typename Less>
void parallelStableSort(std::vector<T>& items, Less less)
{
    const std::size_t count = items.size();
    const unsigned workers = sortWorkers(count);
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
        threads.clear();
        for (std::size_t i = 0; i < runs.size(); i += 2) {
            const auto left = runs[i];
            if (i + 1 == runs.size()) {
                threads.emplace_back([&, left] {
                    std::move(items.begin() + std::ptrdiff_t(left.first), items.begin() + std::ptrdiff_t(left.second),
                              buffer.begin() + std::ptrdiff_t(left.first));
                });
                merged.push_back(left);
                continue;
            }
            const auto right = runs[i + 1];
            threads.emplace_back([&, left, right] {
                std::merge(std::make_move_iterator(items.begin() + std::ptrdiff_t(left.first)),
                           std::make_move_iterator(items.begin() + std::ptrdiff_t(left.second)),
                           std::make_move_iterator(items.begin() + std::ptrdiff_t(right.first)),
                           std::make_move_iterator(items.begin() + std::ptrdiff_t(right.second)),
                           buffer.begin() + std::ptrdiff_t(left.first), less);
            });
            merged.emplace_back(left.first, right.second);
        }
        for (std::thread& thread : threads) thread.join();
        items.swap(buffer);
        runs = std::move(merged);
    }
}

} // namespace vantrel::controls::grid
