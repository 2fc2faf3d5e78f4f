// The frame: a full redraw of the main window's style-6 frames (which the
// blink timers cause every 2 s) and of every style at a window's size.
#include "benchapplication.h"
#include "controls/framebox.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

using vantrel::controls::FrameBox;

namespace {

std::unique_ptr<FrameBox> frame(int style, int width, int height)
{
    benchApplication();
    auto box = std::make_unique<FrameBox>();
    vantrel::platform::PropertyBag design;   // the main window's frames
    design.write(QStringLiteral("Style"), style);
    design.write(QStringLiteral("HeaderStyle"), 1);
    design.write(QStringLiteral("RoundedCorner"), false);
    design.write(QStringLiteral("TextBoxColor"), 0u);
    design.write(QStringLiteral("TextColor"), 0xFFFFFFu);
    design.write(QStringLiteral("BackColor"), 0xFFFFFFu);
    design.write(QStringLiteral("FillColor"), 0xFFFFFFu);
    design.write(QStringLiteral("FrameColor"), 0x808080u);
    design.write(QStringLiteral("Caption"), QStringLiteral(" EVENT LOG   "));
    design.write(QStringLiteral("Font"), QFont(QStringLiteral("Tahoma"), 9.75));
    box->readProperties(design);
    box->resize(width, height);
    return box;
}

// One blink: both colours set, each a full synchronous redraw.
void BM_FrameBlink(benchmark::State& state)
{
    const auto box = frame(6, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool red = false;
    for (auto _ : state) {
        red = !red;
        box->setTextBoxColor(red ? 255u : 0u);
        box->setFrameColor(red ? 255u : 0x808080u);
        benchmark::DoNotOptimize(box->image().constBits());
    }
}
BENCHMARK(BM_FrameBlink)->Args({497, 57})->Args({497, 233})->Args({785, 400})->Unit(benchmark::kMicrosecond);

void BM_FrameRedrawByStyle(benchmark::State& state)
{
    const auto box = frame(static_cast<int>(state.range(0)), 400, 160);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        box->setCaption(flip ? QStringLiteral("Firefox edition") : QStringLiteral("Firefox folder"));
        benchmark::DoNotOptimize(box->image().constBits());
    }
}
BENCHMARK(BM_FrameRedrawByStyle)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

} // namespace
