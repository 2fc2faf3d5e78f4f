// Start-up to the main window shown: the checks and seeding of the data
// folder, loading the main, agreement and rules windows with the saved options
// and the interface texts, and showing the main window. The program folder is
// a copy of the shipped data/ with the agreement accepted and the splash
// option cleared, built once outside the timed loop.
#include "benchapplication.h"
#include "app/apppaths.h"
#include "app/main/frmvtl.h"
#include "app/mymod.h"
#include "app/options.h"
#include "app/startup.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vantrel::app;

namespace {

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void StartupToMainWindow(benchmark::State& state)
{
    benchApplication();
    const vantrel::platform::ScopedMsgBoxHandler boxes;
    QTemporaryDir program, locks;
    // The shipped data folder of the source tree, wherever the benchmark runs from.
    copyTree(QStringLiteral(VANTREL_SOURCE_DIR "/data"), program.path() + QStringLiteral("/data"));
    const AppPaths paths(program.path());
    QFile eula(paths.eulaFile());
    eula.open(QIODevice::WriteOnly);
    eula.write("accepted\r\n");
    eula.close();
    // A first run saves the splash option cleared and seeds the rules folders.
    resetMyMod(paths);
    StartupChecks(paths, locks.path());
    frmVTL().setCheckValue(5, 0);
    SalvaOpzioniXML(frmVTL());
    releaseAllWindows();
    releaseInstanceLock();

    for (auto _ : state) {
        resetMyMod(paths);
        const bool started = Main(paths, locks.path());
        benchmark::DoNotOptimize(started);
        if (!started || !frmVTL().isVisible()) {
            state.SkipWithError("the main window did not open");
            break;
        }
        state.PauseTiming();
        releaseAllWindows();
        releaseInstanceLock();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupToMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
