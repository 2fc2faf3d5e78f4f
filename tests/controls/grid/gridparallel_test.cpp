/*
 * Compares the parallel helpers with plain serial results. parallelStableSort must give the same
 * order as std::stable_sort for any of the tested sizes and input orders, and forSlices must hand
 * out each index of a range exactly once. The sizes run from very small to several hundred
 * thousand. The limit on workers is process-wide, so the test that changes it restores it.
 */
#include "controls/grid/gridparallel.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vantrel::controls::grid;

// Many equal keys: only a stable sort gives exactly std::stable_sort's order.
TEST(ParallelStableSort, MatchesStdStableSort)
{
    for (const std::size_t count : {std::size_t(10), std::size_t(100000), std::size_t(300001)}) {
        // A fixed seed gives the same items on each run, so a failure can be repeated.
        QRandomGenerator random(7);
        std::vector<std::pair<int, int>> items(count);
        // The second number is the original position. The comparison ignores it but the equality
        // check does not, so two swapped items with equal keys show up.
        for (std::size_t i = 0; i < count; ++i) items[i] = {int(random.bounded(50)), int(i)};
        auto expected = items;
        const auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::stable_sort(expected.begin(), expected.end(), less);
        parallelStableSort(items, less);
        EXPECT_EQ(items, expected) << count;
    }
}

// Input already in order or in the opposite order, with runs of equal keys:
// the result is still exactly std::stable_sort's.
TEST(ParallelStableSort, OrderedAndOppositeInputStayStable)
{
    for (const bool opposite : {false, true}) {
        for (const std::size_t count : {std::size_t(1), std::size_t(7), std::size_t(100000)}) {
            std::vector<std::pair<int, int>> items(count);
            for (std::size_t i = 0; i < count; ++i) {
                const int key = int(i / 3);
                // Seven items in opposite order get the keys 0, 0, 0, -1, -1, -1, -2. The stable
                // result has the positions 6, 3, 4, 5, 0, 1, 2, whereas simply reversing the input
                // would also reverse each run of equal keys.
                items[i] = {opposite ? -key : key, int(i)};
            }
            auto expected = items;
            const auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
            std::stable_sort(expected.begin(), expected.end(), less);
            parallelStableSort(items, less);
            EXPECT_EQ(items, expected) << count << (opposite ? " opposite" : " in order");
        }
    }
    std::vector<std::pair<int, int>> none;
    parallelStableSort(none, [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_TRUE(none.empty());
}

TEST(ForSlices, CoversTheRangeOnce)
{
    for (const std::size_t count : {std::size_t(0), std::size_t(5), std::size_t(250000)}) {
        // Atomic because slices can run on several threads at once. A gap leaves a 0 and an
        // overlap a 2, and neither adds to the count below. The counts are read right after
        // forSlices, which therefore has to wait for its workers.
        std::vector<std::atomic<int>> seen(count);
        forSlices(count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ++seen[i];
        });
        std::size_t once = 0;
        for (const auto& s : seen) once += s == 1;
        EXPECT_EQ(once, count);
    }
}

// With the workers capped at one, everything runs on the calling thread, in one slice.
TEST(ForSlices, OneWorkerRunsOneSliceOnTheCallingThread)
{
    const unsigned saved = parallelWorkersMax();
    // A limit of 0 is raised to 1, since the calling thread is still needed to do the work.
    setParallelWorkersMax(0);
    EXPECT_EQ(parallelWorkersMax(), 1u);
    std::vector<std::pair<std::size_t, std::size_t>> slices;
    bool onCaller = true;
    const auto caller = std::this_thread::get_id();
    forSlices(std::size_t(1000000), [&](std::size_t begin, std::size_t end) {
        // The vector and the flag are changed without a lock, which relies on the single worker
        // being the calling thread.
        slices.emplace_back(begin, end);
        onCaller = onCaller && std::this_thread::get_id() == caller;
    });
    // Restored before the checks, so the limit is back whatever their outcome.
    setParallelWorkersMax(saved);
    EXPECT_EQ(slices, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1000000}}));
    EXPECT_TRUE(onCaller);
}
