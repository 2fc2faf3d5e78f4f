// The tab strip: the rules editor's strip (style 2, 785 x 137) repaints on
// every pointer move while hot tracking; each style's full repaint.
#include "benchapplication.h"
#include "controls/tabstrip.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

using vantrel::controls::TabStrip;

namespace {

std::unique_ptr<TabStrip> editorStrip(int style)
{
    benchApplication();
    auto strip = std::make_unique<TabStrip>();
    vantrel::platform::PropertyBag design;   // the rules editor's aTab
    design.write(QStringLiteral("Style"), style);
    design.write(QStringLiteral("Tabs"), 2);
    design.write(QStringLiteral("CurrentTab"), 0);
    design.write(QStringLiteral("Font"), QFont(QStringLiteral("Tahoma"), 8.25));
    design.write(QStringLiteral("ShowFocusRect"), false);
    design.write(QStringLiteral("HotTracking"), true);
    strip->readProperties(design);
    strip->resize(785, 137);
    strip->setTabCaption(0, QStringLiteral("  GRIGLIA  "));
    strip->setTabCaption(1, QStringLiteral("  EDITOR GRIGLIA  "));
    return strip;
}

// A pointer move over the tabs: hit test, repaint of the whole strip.
void BM_TabStripHoverMove(benchmark::State& state)
{
    const auto strip = editorStrip(static_cast<int>(state.range(0)));
    const TabStrip::TabInfo& second = strip->tabInfo(1);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(second.Left + 3 + (step++ % 20), second.Top + 5);
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip.get(), &move);
        benchmark::DoNotOptimize(strip->image().constBits());
    }
}
BENCHMARK(BM_TabStripHoverMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
