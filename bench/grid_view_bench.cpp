// The grid widget at 10k, 100k and 1M rows of 6 columns, offscreen, in a
// viewport of about 40 rows: painting one screen at the top, the middle and
// the end, at the top with the current row at the end, and with 99.99% of
// the rows filtered out; 100 PageDown keys; 100 page steps of the scroll bar
// (5 rows); 100 wheel notches (3 rows each); ColWidthAutoSize. The peer, on
// the same data and viewport: a QTableView over a QStandardItemModel
// (painting one screen, the same keys, bar page steps of the same 5 rows and
// wheel notches). Each step lets the pending events run, so that the
// repaints both sides defer are counted. Everything runs on the one GUI
// thread, ours and the peer's alike (Qt's raster engine may hand large fills
// to its own pool). Grids are built once per size outside the timed part.
//
//   bench_grid_view                               every size
//   bench_grid_view --benchmark_filter='/10000$'  the smallest size only (CI)
#include "benchapplication.h"
#include "controls/grid/cellgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <map>

using namespace vantrel::controls::grid;

namespace {

constexpr int Columns = 6;
constexpr QSize Viewport(760, 860);

QFont benchFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

QString cellText(int row, int col)
{
    switch (col) {
    case 0: return QStringLiteral("browser.setting.%1").arg(row);
    case 1: return QString::number((row * 7919) % 100000);
    case 2: return (row % 10000) == 0 ? QStringLiteral("rare") : QStringLiteral("common");
    default: return QStringLiteral("value %1/%2").arg(row).arg(col);
    }
}

CellGrid* makeGrid(int rows)
{
    auto* grid = new CellGrid;
    grid->setFont(benchFont());
    grid->setFontHeader(benchFont());
    grid->resize(Viewport);
    grid->setFocusRectMode(2);   // the frame around the current cell that an editable grid shows
    grid->show();
    grid->setRedraw(false);
    CellGridModel& model = grid->model();
    for (int c = 0; c < Columns; ++c)
        model.AddColumn(QStringLiteral("Column %1").arg(c), 1800, 4, c == 1 ? 1 : 0);
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < Columns; ++c) {
            if (c)
                line += QLatin1Char('\t');
            line += cellText(r, c);
        }
        model.AddRow(line);
    }
    grid->setRedraw(true);
    return grid;
}

// The grids, like the application, live until the process ends and are never
// destroyed: a widget destroyed after Qt's own globals would crash.
CellGrid& gridOf(int rows)
{
    benchApplication();
    static std::map<int, CellGrid*> grids;
    CellGrid*& slot = grids[rows];
    if (!slot)
        slot = makeGrid(rows);
    return *slot;
}

struct Peer {
    QStandardItemModel model;
    QTableView view;
};

Peer& peerOf(int rows)
{
    benchApplication();
    static std::map<int, Peer*> peers;
    Peer*& slot = peers[rows];
    if (!slot) {
        slot = new Peer;
        slot->model.setColumnCount(Columns);
        slot->model.setRowCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < Columns; ++c)
                slot->model.setItem(r, c, new QStandardItem(cellText(r, c)));
        slot->view.setModel(&slot->model);
        slot->view.setFont(benchFont());
        slot->view.verticalHeader()->setDefaultSectionSize(20);
        slot->view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        slot->view.resize(Viewport);
        slot->view.show();
    }
    return *slot;
}

enum Where { Top, Middle, End, TopCurrentAtEnd };

void sendKey(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QScrollBar* verticalBar(QWidget& widget)
{
    for (QScrollBar* bar : widget.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical)
            return bar;
    return nullptr;
}

void sendWheel(QWidget* target, int delta)
{
    const QPoint at(100, 200);
    QWheelEvent wheel(at, target->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// As the user gets there: Ctrl+Home to the top, then the row made current;
// for TopCurrentAtEnd the view is taken back to the top by the scroll bar.
void scrollTo(CellGrid& grid, Where where)
{
    grid.model().RowColSet(0, 0);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &home);
    const int rows = grid.model().ItemCount();
    if (where != Top)
        grid.model().RowColSet(where == Middle ? rows / 2 : rows - 1, 0);
    if (where == TopCurrentAtEnd)
        verticalBar(grid)->triggerAction(QAbstractSlider::SliderToMinimum);
}

void BM_PaintScreen(benchmark::State& state, Where where)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    scrollTo(grid, where);
    for (auto _ : state)
        grid.DrawGrid(true, false);
    state.counters["rows_in_view"] = grid.model().RowLastVisible() - grid.model().RowFirstVisible() + 1;
}

void BM_PaintFiltered(benchmark::State& state)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    grid.model().FilterOn(QStringLiteral("rare"), 2, SearchEquals);
    grid.model().RowColSet(-1, -1);
    for (auto _ : state)
        grid.DrawGrid(true, false);
    grid.model().FilterOff();
}

void BM_PageDown100(benchmark::State& state)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scrollTo(grid, Top);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            sendKey(&grid, Qt::Key_PageDown);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = grid.ScrollValue(1);
}

void BM_BarPageDown100(benchmark::State& state)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    QScrollBar* bar = verticalBar(grid);
    for (auto _ : state) {
        state.PauseTiming();
        scrollTo(grid, Top);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = grid.ScrollValue(1);
}

void BM_Wheel100(benchmark::State& state)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scrollTo(grid, Top);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            sendWheel(&grid, -120);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = grid.ScrollValue(1);
}

void BM_ColWidthAutoSize(benchmark::State& state)
{
    CellGrid& grid = gridOf(int(state.range(0)));
    for (auto _ : state)
        grid.ColWidthAutoSize(0);
}

void BM_PeerPaintScreen(benchmark::State& state, Where where)
{
    Peer& peer = peerOf(int(state.range(0)));
    QScrollBar* bar = peer.view.verticalScrollBar();
    bar->setValue(where == Top ? 0 : where == Middle ? bar->maximum() / 2 : bar->maximum());
    QImage image(peer.view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        peer.view.viewport()->render(&painter);
    }
}

void BM_PeerPageDown100(benchmark::State& state)
{
    Peer& peer = peerOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        peer.view.setCurrentIndex(peer.model.index(0, 0));
        peer.view.verticalScrollBar()->setValue(0);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            sendKey(&peer.view, Qt::Key_PageDown);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = peer.view.verticalScrollBar()->value();
}

// The peer scrolls by items, so its bar's page step is a number of rows:
// the grid's 5, set anew before each run because the view sets it to a
// screenful whenever it lays itself out.
void BM_PeerBarPageDown100(benchmark::State& state)
{
    Peer& peer = peerOf(int(state.range(0)));
    QScrollBar* bar = peer.view.verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        QApplication::processEvents();   // the view lays itself out, which sets the page step again
        bar->setPageStep(5);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = bar->value();
}

void BM_PeerWheel100(benchmark::State& state)
{
    Peer& peer = peerOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        peer.view.verticalScrollBar()->setValue(0);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            sendWheel(peer.view.viewport(), -120);
            QApplication::processEvents();
        }
    }
    state.counters["top_row"] = peer.view.verticalScrollBar()->value();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_PaintScreen, top, Top)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PaintScreen, middle, Middle)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PaintScreen, end, End)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PaintScreen, top_current_at_end, TopCurrentAtEnd)->Apply(sizes);
BENCHMARK(BM_PaintFiltered)->Apply(sizes);
BENCHMARK(BM_PageDown100)->Apply(sizes);
BENCHMARK(BM_BarPageDown100)->Apply(sizes);
BENCHMARK(BM_Wheel100)->Apply(sizes);
BENCHMARK(BM_ColWidthAutoSize)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PeerPaintScreen, top, Top)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PeerPaintScreen, middle, Middle)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PeerPaintScreen, end, End)->Apply(sizes);
BENCHMARK(BM_PeerPageDown100)->Apply(sizes);
BENCHMARK(BM_PeerBarPageDown100)->Apply(sizes);
BENCHMARK(BM_PeerWheel100)->Apply(sizes);
