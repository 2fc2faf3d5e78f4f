// The grid model at 10k, 100k and 1M rows of 5 columns (text, number, date,
// Boolean, group text): bulk AddRow, Sort by each kind alone and with the
// group text as second column, on random, sorted and reversed input, FilterOn hiding 50% and 99.99% and
// FilterOff, a FindItem miss, DeleteSelected at 1% and 50%, ExportGrid.
// The peer, on the same data: QStandardItemModel + QSortFilterProxyModel
// (fill, sort, filter), on one thread as Qt does it, each on its fastest
// path: the source filled alone, the proxy attached after. Ours runs twice where it
// has a peer or uses worker threads: "Ours/" with its workers (up to 8, one per
// 32768 rows), "OursOneThread/" with the work on the calling thread alone. The
// grids are built outside the timed part; at the end the peer/ours ratios of
// the medians of the repetitions are printed for both, with their spread.
//
//   bench_grid_model                               every size
//   bench_grid_model --benchmark_repetitions=3     each three times (medians)
//   bench_grid_model --benchmark_filter='/10000(/|$)'  the smallest size only (CI)
#include "controls/grid/cellgridmodel.h"
#include "controls/grid/gridparallel.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace vantrel::controls::grid;

namespace {

enum class Input { Random, Sorted, Reversed };

const char* inputName(Input input)
{
    switch (input) {
    case Input::Random: return "random";
    case Input::Sorted: return "sorted";
    case Input::Reversed: return "reversed";
    }
    return "";
}

constexpr int TextCol = 0, NumberCol = 1, DateCol = 2, BoolCol = 3, GroupCol = 4;

struct RowData {
    QString text, number, date, flag, group;
    double value;
};

// Row i's key k decides every cell, so that "sorted" input is sorted on every column.
std::vector<RowData> makeRows(int n, Input input)
{
    QRandomGenerator random(12345);
    const QDate base(2000, 1, 1);
    std::vector<RowData> rows;
    rows.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const int k = input == Input::Random ? int(random.bounded(n)) : input == Input::Sorted ? i : n - 1 - i;
        RowData row;
        row.text = QStringLiteral("Item %1").arg(k, 8, 10, QLatin1Char('0'));
        row.value = k * 0.5;
        row.number = QString::number(row.value, 'f', 2);
        row.date = base.addDays(qint64(k) * 10957 / n).toString(Qt::ISODate);
        row.flag = k < n / 2 ? QStringLiteral("True") : QStringLiteral("False");
        row.group = QStringLiteral("g%1").arg(i % 10000);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString joined(const RowData& row)
{
    return row.text + QLatin1Char('\t') + row.number + QLatin1Char('\t') + row.date + QLatin1Char('\t') + row.flag
           + QLatin1Char('\t') + row.group;
}

// What the allocator has handed out and not got back: its main arena and the
// large blocks it maps on their own. Unlike the resident size, it falls when
// the input is freed, so a structure's figure holds that structure alone.
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The worker threads that ours may use while a benchmark runs: 0 leaves the
// default, 1 keeps the work on the calling thread.
class Workers {
public:
    explicit Workers(unsigned limit) : m_saved(parallelWorkersMax())
    {
        if (limit > 0) setParallelWorkersMax(limit);
    }
    ~Workers() { setParallelWorkersMax(m_saved); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

private:
    unsigned m_saved;
};

std::unique_ptr<CellGridModel> makeGrid(const std::vector<RowData>& rows)
{
    auto grid = std::make_unique<CellGridModel>();
    grid->AddColumn(QStringLiteral("Name"));
    grid->AddColumn(QStringLiteral("Size"), 500, 4, ColTypeNumber);
    grid->AddColumn(QStringLiteral("Date"), 500, 4, ColTypeDate);
    grid->AddColumn(QStringLiteral("On"), 500, 4, ColTypeBoolean);
    grid->AddColumn(QStringLiteral("Group"));
    for (const RowData& row : rows) grid->AddRow(joined(row));
    return grid;
}

// The peer's source, filled as a careful Qt user fills it: row by row with
// no proxy attached (a proxy attached meanwhile maps every row as it comes,
// which nearly doubles the time), and no view.
void fillPeer(QStandardItemModel& source, const std::vector<RowData>& rows)
{
    source.setColumnCount(5);
    for (const RowData& row : rows) {
        auto* number = new QStandardItem;
        number->setData(row.value, Qt::DisplayRole);
        source.appendRow({new QStandardItem(row.text), number, new QStandardItem(row.date),
                          new QStandardItem(row.flag), new QStandardItem(row.group)});
    }
}

// A filled source and the proxy that sorts it, attached once the rows are in.
struct Peer {
    QStandardItemModel source;
    QSortFilterProxyModel proxy;
    explicit Peer(const std::vector<RowData>& rows)
    {
        fillPeer(source, rows);
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSortLocaleAware(true);
        proxy.setSourceModel(&source);
    }
};

// ---- Ours ------------------------------------------------------------------------------

// The memory figures exclude the input on both sides: it is made after the
// first reading and freed before the second, so what is left is what the
// structure keeps (texts it shares with the input included).
void oursAddRows(benchmark::State& state, int n, unsigned workers)
{
    const Workers scope(workers);
    double megabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapMegabytes();
        std::vector<QString> items;
        items.reserve(std::size_t(n));
        for (const RowData& row : makeRows(n, Input::Random)) items.push_back(joined(row));
        auto grid = std::make_unique<CellGridModel>();
        for (int c = 0; c < 5; ++c) grid->AddColumn(QString(), 500, 4, c == BoolCol ? ColTypeBoolean : ColTypeText);
        state.ResumeTiming();
        for (const QString& item : items) grid->AddRow(item);
        state.PauseTiming();
        items = {};
        megabytes = std::max(megabytes, heapMegabytes() - before);
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = megabytes;
}

// secondCol -1: one column, as the peer sorts.
void oursSort(benchmark::State& state, int n, int col, int secondCol, Input input, unsigned workers)
{
    const Workers scope(workers);
    const auto grid = makeGrid(makeRows(n, input));
    for (auto _ : state) {
        grid->Sort(col, SortAscending, secondCol, SortAscending);
        state.PauseTiming();
        grid->Sort(col, SortNone);
        state.ResumeTiming();
    }
}

// Timed: FilterOn and the visible-row index that painting and scrolling read
// next, as the peer's timing includes its mapping.
void oursFilter(benchmark::State& state, int n, const QString& text, int col, unsigned workers)
{
    const Workers scope(workers);
    const auto grid = makeGrid(makeRows(n, Input::Random));
    for (auto _ : state) {
        grid->FilterOn(text, col, SearchContains);
        benchmark::DoNotOptimize(grid->visibleIndexOf(grid->ItemCount()));
        state.PauseTiming();
        state.counters["visible"] = grid->visibleRowCount();
        grid->FilterOff();
        state.ResumeTiming();
    }
}

void oursFilterOff(benchmark::State& state, int n)
{
    const auto grid = makeGrid(makeRows(n, Input::Random));
    for (auto _ : state) {
        state.PauseTiming();
        grid->FilterOn(QStringLiteral("g0"), GroupCol, SearchEquals);
        state.ResumeTiming();
        grid->FilterOff();
    }
}

void oursFindMiss(benchmark::State& state, int n)
{
    const auto grid = makeGrid(makeRows(n, Input::Random));
    for (auto _ : state) benchmark::DoNotOptimize(grid->FindItem(QStringLiteral("no such item"), TextCol));
}

void oursDeleteSelected(benchmark::State& state, int n, int everyNth)
{
    const auto rows = makeRows(n, Input::Random);
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = makeGrid(rows);
        grid->setMultiSelect(1);
        for (int r = 0; r < n; r += everyNth) grid->setRowSelected(r, true);
        state.ResumeTiming();
        grid->DeleteSelected();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

void oursExport(benchmark::State& state, int n)
{
    const auto grid = makeGrid(makeRows(n, Input::Random));
    QTemporaryDir folder;
    CellGridModel::setExportFolder(folder.path());
    const vantrel::platform::ScopedMsgBoxHandler answerNo([](const auto&) { return vantrel::platform::vbNo; });
    for (auto _ : state) grid->ExportGrid(QStringLiteral("bench"));
    CellGridModel::setExportFolder(QString());
}

// ---- Peer ------------------------------------------------------------------------------

void peerFill(benchmark::State& state, int n)
{
    double megabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapMegabytes();
        auto rows = makeRows(n, Input::Random);
        auto source = std::make_unique<QStandardItemModel>();
        state.ResumeTiming();
        fillPeer(*source, rows);
        state.PauseTiming();
        rows = {};
        megabytes = std::max(megabytes, heapMegabytes() - before);
        source.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = megabytes;
}

void peerSort(benchmark::State& state, int n, int col, Input input)
{
    Peer peer(makeRows(n, input));
    for (auto _ : state) {
        peer.proxy.sort(col, Qt::AscendingOrder);
        state.PauseTiming();
        peer.proxy.sort(-1);
        state.ResumeTiming();
    }
}

// As a careful Qt user filters: the filter is set on a proxy before the
// source is attached, and rowCount() builds the mapping in one pass (setting
// the filter on a proxy already mapped removes the rows one by one instead).
void peerFilter(benchmark::State& state, int n, const QString& text, int col)
{
    QStandardItemModel source;
    fillPeer(source, makeRows(n, Input::Random));
    for (auto _ : state) {
        auto proxy = std::make_unique<QSortFilterProxyModel>();
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy->setFilterKeyColumn(col);
        proxy->setFilterFixedString(text);
        proxy->setSourceModel(&source);
        benchmark::DoNotOptimize(proxy->rowCount());
        state.PauseTiming();
        state.counters["visible"] = proxy->rowCount();
        proxy.reset();
        state.ResumeTiming();
    }
}

// ---- Registration and the ratio table ---------------------------------------------------

// Joins the parts of a benchmark name.
std::string cat(std::initializer_list<std::string_view> parts)
{
    std::string name;
    for (std::string_view part : parts) name.append(part);
    return name;
}

void registerAll()
{
    struct Kind { const char* name; int col; };
    const Kind kinds[] = {{"text", TextCol}, {"number", NumberCol}, {"date", DateCol}, {"boolean", BoolCol}};
    struct FilterCase { const char* name; QString text; int col; };
    const FilterCase filters[] = {{"hide50%", QStringLiteral("True"), BoolCol},
                                  {"hide99.99%", QStringLiteral("g0"), GroupCol}};
    const auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); return b; };
    // Ours with its workers and on one thread; the last argument of body is the worker limit.
    const auto ours = [&](const std::string& name, auto body, auto... args) {
        auto* withWorkers = ms(benchmark::RegisterBenchmark(cat({"Ours/", name}).c_str(), body, args..., 0u));
        auto* oneThread = ms(benchmark::RegisterBenchmark(cat({"OursOneThread/", name}).c_str(), body, args..., 1u));
        return std::make_pair(withWorkers, oneThread);
    };
    for (const int n : {10000, 100000, 1000000}) {
        const std::string count = std::to_string(n);
        const std::string size = cat({"/", count});
        const auto [added, addedOnOne] = ours(cat({"AddRows", size}), oursAddRows, n);
        added->Iterations(3);
        addedOnOne->Iterations(3);
        ms(benchmark::RegisterBenchmark(cat({"Peer/AddRows", size}).c_str(), peerFill, n))->Iterations(3);
        for (const Kind& kind : kinds) {
            for (const Input input : {Input::Random, Input::Sorted, Input::Reversed}) {
                const std::string name = cat({"Sort/", kind.name, "/", inputName(input), size});
                ours(name, oursSort, n, kind.col, -1, input);
                ours(cat({"Sort+group/", kind.name, "/", inputName(input), size}), oursSort, n, kind.col, GroupCol, input);
                if (kind.col == TextCol || kind.col == NumberCol)
                    ms(benchmark::RegisterBenchmark(cat({"Peer/", name}).c_str(), peerSort, n, kind.col, input));
            }
        }
        for (const FilterCase& filter : filters) {
            const std::string name = cat({"Filter/", filter.name, size});
            ours(name, oursFilter, n, filter.text, filter.col);
            ms(benchmark::RegisterBenchmark(cat({"Peer/", name}).c_str(), peerFilter, n, filter.text, filter.col));
        }
        ms(benchmark::RegisterBenchmark(cat({"Ours/FilterOff", size}).c_str(), oursFilterOff, n))->Iterations(20);
        ms(benchmark::RegisterBenchmark(cat({"Ours/FindItemMiss", size}).c_str(), oursFindMiss, n));
        // Each run needs a grid built afresh outside the timed part: a few runs only.
        ms(benchmark::RegisterBenchmark(cat({"Ours/DeleteSelected/1%", size}).c_str(), oursDeleteSelected, n, 100))
            ->Iterations(3);
        ms(benchmark::RegisterBenchmark(cat({"Ours/DeleteSelected/50%", size}).c_str(), oursDeleteSelected, n, 2))
            ->Iterations(3);
        ms(benchmark::RegisterBenchmark(cat({"Ours/ExportGrid", size}).c_str(), oursExport, n));
    }
}

// Keeps the time of every repetition of every benchmark, so that the
// peer/ours ratios of the medians can be printed at the end, with the
// spread (the fastest and the slowest repetition) of each side.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        std::printf("\n%-44s %24s %9s %24s %8s %9s\n", "peer / ours (medians, fastest-slowest)", "ours ms",
                    "1 thread", "peer ms", "ratio", "1 thread");
        for (const auto& [name, ours] : times) {
            if (name.rfind("Ours/", 0) != 0) continue;
            const std::string_view rest = std::string_view(name).substr(5);
            const auto peer = times.find(cat({"Peer/", rest}));
            const auto single = times.find(cat({"OursOneThread/", rest}));
            if (peer == times.end() || single == times.end()) continue;
            const Spread o = spread(ours), p = spread(peer->second), one = spread(single->second);
            const auto ratio = [&](double time) { return time > 0 ? p.median / time : 0.0; };
            std::printf("%-44s %24s %9.4g %24s %7.1fx %8.1fx\n", std::string(rest).c_str(), o.text().c_str(),
                        one.median, p.text().c_str(), ratio(o.median), ratio(one.median));
        }
    }

private:
    struct Spread {
        double median, fastest, slowest;
        std::string text() const
        {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.4g (%.4g-%.4g)", median, fastest, slowest);
            return buffer;
        }
    };
    static Spread spread(std::vector<double> runs)
    {
        std::sort(runs.begin(), runs.end());
        const std::size_t n = runs.size();
        const double median = n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
        return {median, runs.front(), runs.back()};
    }

    std::map<std::string, std::vector<double>> times;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
