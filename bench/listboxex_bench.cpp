// The event log's list box: adding a batch of lines, repainting one screen at
// any length, the log's own add-refresh-scroll per line, and sorting. Each
// measured step ends with the list painted, as the next turn of the event
// loop would paint it.
#include "benchapplication.h"
#include "controls/listboxex.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <memory>

using vantrel::controls::ListBoxEx;

namespace {

QString logLine(int i)
{
    return QStringLiteral("31/12/2026 01:00:%1  ¤  Removed C:/Program Files/Mozilla Firefox/updater.exe (%2)")
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i);
}

void paint(ListBoxEx& list)
{
    static QImage target(420, 129, QImage::Format_RGB32);
    list.render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);   // the scroll bar paints itself
}

std::unique_ptr<ListBoxEx> eventLog(int lines)
{
    benchApplication();
    auto list = std::make_unique<ListBoxEx>();
    list->resize(420, 129);
    vantrel::platform::PropertyBag design;    // the event log's design settings
    design.write(QStringLiteral("Font"), QFont(QStringLiteral("Tahoma"), 8.25));
    design.write(QStringLiteral("RowHeight"), 16);
    design.write(QStringLiteral("GridLines"), true);
    design.write(QStringLiteral("FullRowSelect"), true);
    design.write(QStringLiteral("FocusRectangle"), false);
    design.write(QStringLiteral("SelectionStyle"), 0);
    design.write(QStringLiteral("Appearance"), 0);
    design.write(QStringLiteral("BorderStyle"), 0);
    list->readProperties(design);
    for (int i = 0; i < lines; ++i)
        list->AddItem(logLine(i));
    list->Refresh();
    return list;
}

void BM_AddItemsThenRefresh(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = eventLog(0);
        state.ResumeTiming();
        for (int i = 0; i < lines; ++i)
            list->AddItem(logLine(i));
        list->Refresh();
        paint(*list);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_AddItemsThenRefresh)->Arg(10'000)->Unit(benchmark::kMillisecond);

// One repaint touches only the rows in view: the same cost at 10 and at
// 100,000 lines.
void BM_RepaintOneScreen(benchmark::State& state)
{
    auto list = eventLog(static_cast<int>(state.range(0)));
    list->setListIndex(list->ListCount());
    bool flip = false;
    for (auto _ : state) {
        list->setForeColor(flip ? 0x800000 : 0x000080);
        paint(*list);
        flip = !flip;
    }
}
BENCHMARK(BM_RepaintOneScreen)->Arg(10)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The main window's way: add a line, Refresh, ListIndex = ListCount; one
// iteration is one line, on a log that grows to 10,000 lines.
void BM_AppendRefreshScrollPerLine(benchmark::State& state)
{
    auto list = eventLog(0);
    int i = 0;
    for (auto _ : state) {
        list->AddItem(logLine(i++));
        list->Refresh();
        list->setListIndex(list->ListCount());
        paint(*list);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendRefreshScrollPerLine)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

void BM_SortLines(benchmark::State& state)
{
    benchApplication();
    ListBoxEx list;
    list.resize(420, 129);
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < state.range(0); ++i)
        list.AddItem(QString::number(random->generate(), 36) + logLine(i));
    int order = -1;
    for (auto _ : state) {
        list.setSortOrder(order);
        order = -order;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortLines)->Arg(5'000)->Unit(benchmark::kMillisecond);

} // namespace
