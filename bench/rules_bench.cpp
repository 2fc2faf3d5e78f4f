// The rules editor at 100,000 rules: CaricaGriglia of a view and of an editor
// rules file, SalvaUserGrids of both grids, and user.js built from both grids
// and written. The files live in a temporary folder made before timing.
#include "benchapplication.h"
#include "app/mymod.h"
#include "controls/grid/cellgrid.h"
#include "platform/files.h"
#include "rules/frmgrid.h"
#include "rules/userjs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using vantrel::rules::FrmGrid;

namespace {

// Sets both the number of lines in each rules file and the item counts given to the benchmark
// library, so the reported rates are in rules per second.
constexpr int Rules = 100000;

// A program folder with a view file and an editor file of `Rules` lines each.
struct Setup {
    // The order matters: the application object must exist before the FrmGrid widget is made, and
    // resetMyMod runs before the two file paths are stored in the state it resets.
    Setup()
    {
        benchApplication();
        vantrel::app::resetMyMod(vantrel::app::AppPaths(dir.path()));
        auto& mod = vantrel::app::MyMod();
        mod.RulesFileC1 = dir.filePath(QStringLiteral("C1.txt"));
        mod.RulesFileC2 = dir.filePath(QStringLiteral("C2.txt"));
        QByteArray view;
        QByteArray edit;
        for (int i = 0; i < Rules; ++i) {
            const QByteArray name = "browser.rule.number" + QByteArray::number(i);
            // Every third rule is false: numbers 0, 3 and 6 give "false", while 1, 2, 4 and 5 give
            // "true". Each line of this file ends with CR LF.
            view += name + "||" + (i % 3 ? "true" : "false") + "|true|A description of the rule, a short sentence.\r\n";
            // Here CR LF separates the lines instead of ending them, so the last rule, number
            // 99999, has no line break after it.
            if (i > 0)
                edit += "\r\n";
            edit += name + "|" + QByteArray::number(i) + "|0|A comment on the value.";
        }
        vantrel::platform::writeFileAtomic(mod.RulesFileC1, view);
        vantrel::platform::writeFileAtomic(mod.RulesFileC2, edit);
        window = std::make_unique<FrmGrid>();
    }
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first, while the temporary folder still exists.
    std::unique_ptr<FrmGrid> window;
};

Setup& setup()
{
    // Built on the first call and shared by the benchmarks after that, so the files are generated
    // once per run.
    static Setup s;
    return s;
}

void BM_CaricaGriglia(benchmark::State& state)
{
    Setup& s = setup();
    const int grid = int(state.range(0));
    const QString path = grid == 0 ? vantrel::app::MyMod().RulesFileC1 : vantrel::app::MyMod().RulesFileC2;
    for (auto _ : state)
        s.window->CaricaGriglia(grid, path);
    state.SetItemsProcessed(state.iterations() * Rules);
}
BENCHMARK(BM_CaricaGriglia)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SalvaUserGrids(benchmark::State& state)
{
    Setup& s = setup();
    // The window is shared, and a filter may run this benchmark alone, so it loads both grids
    // itself, before timing begins.
    s.window->CaricaGriglia(0, vantrel::app::MyMod().RulesFileC1);
    s.window->CaricaGriglia(1, vantrel::app::MyMod().RulesFileC2);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.window->SalvaUserGrids());
    state.SetItemsProcessed(state.iterations() * Rules * 2);
}
BENCHMARK(BM_SalvaUserGrids)->Unit(benchmark::kMillisecond);

void BM_UserJs(benchmark::State& state)
{
    Setup& s = setup();
    s.window->CaricaGriglia(0, vantrel::app::MyMod().RulesFileC1);
    s.window->CaricaGriglia(1, vantrel::app::MyMod().RulesFileC2);
    vantrel::app::MyMod().UserJsPath = s.dir.filePath(QStringLiteral("user.js"));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.window->SalvaUserJS());
    state.SetItemsProcessed(state.iterations() * Rules * 2);
}
BENCHMARK(BM_UserJs)->Unit(benchmark::kMillisecond);

} // namespace
