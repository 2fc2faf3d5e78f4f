#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "twopixelsaunit.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

namespace {

// Collects the regions the grid is asked to paint on the screen.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Where two pictures first differ; empty when they are the same.
std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

class GridScrolling : public ::testing::Test {
protected:
    void SetUp() override { reset(); }

    // A new grid of 200 rows and five columns, shown.
    void reset()
    {
        grid = std::make_unique<CellGrid>();
        test::showGridForTest(*grid, QSize(400, 300));
        grid->setRedraw(false);
        auto& m = grid->model();
        m.AddColumn(QStringLiteral("Rule"), 1500);
        m.AddColumn(QStringLiteral("On"), 600, 5, ColTypeBoolean);
        m.AddColumn(QStringLiteral("Value"), 1500);
        m.AddColumn(QStringLiteral("Note"), 1500);
        m.AddColumn(QStringLiteral("More"), 1500);
        for (int r = 0; r < 200; ++r)
            m.AddRow(QStringLiteral("rule%1\t%2\tv%1\t%3\tm%1").arg(r).arg(r % 2).arg(r % 3 == 0 ? "third" : "other"));
        grid->setRedraw(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    void wheel(QPoint angle, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at(50, 100);
        QWheelEvent event(at, grid->mapToGlobal(at), {}, angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.get(), &event);
    }

    QScrollBar* bar(Qt::Orientation orientation)
    {
        for (QScrollBar* b : grid->findChildren<QScrollBar*>())
            if (b->orientation() == orientation)
                return b;
        return nullptr;
    }

    int rowHeight() { return grid->model().rowHeightPx(0); }

    void checkScrollingInEveryLook();

    std::unique_ptr<CellGrid> grid;
};

} // namespace

TEST_F(GridScrolling, WheelAddsUpItsStepsToNotchesOfThreeRows)
{
    struct Case { std::vector<int> deltas; int top; };
    const Case cases[] = {
        {{-30, -30, -30}, 0},            // three quarters of a notch move nothing yet
        {{-30, -30, -30, -30}, 3},       // the fourth makes a notch
        {{-240}, 6},                     // two notches at once
        {{-90, 60, -120}, 3},            // turning back drops what was added up
        {{-120, -120, 120}, 3},
    };
    for (const Case& c : cases) {
        bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderToMinimum);
        wheel(QPoint(0, 120));   // a turn upwards at the top: nothing left over downwards
        for (int delta : c.deltas)
            wheel(QPoint(0, delta));
        EXPECT_EQ(grid->ScrollValue(1), c.top) << ::testing::PrintToString(c.deltas);
    }
}

TEST_F(GridScrolling, SidewaysWheelScrollsColumns)
{
    ASSERT_TRUE(grid->ScrollVisible(0));
    wheel(QPoint(-120, 0));
    EXPECT_EQ(grid->ScrollValue(0), 1);
    EXPECT_EQ(grid->ScrollValue(1), 0) << "the rows stay";
    wheel(QPoint(-240, 0));
    EXPECT_EQ(grid->ScrollValue(0), 3);
    wheel(QPoint(120, 0));
    EXPECT_EQ(grid->ScrollValue(0), 2);
    wheel(QPoint(0, -120), Qt::ControlModifier);
    EXPECT_EQ(grid->ScrollValue(0), 3) << "Ctrl turns the vertical wheel to the columns";
}

// Frozen columns stay while the others scroll, and painting, the headers, the
// hit tests and the column extents agree on where every column is.
TEST_F(GridScrolling, FrozenColumnsStayAndEveryPartAgreesWhereColumnsAre)
{
    grid->setFreezeAtCol(0);
    grid->setGridColor(0x0000FF);
    wheel(QPoint(-240, 0));
    ASSERT_EQ(grid->ScrollValue(0), 3);
    const CellGridModel& m = grid->model();
    EXPECT_EQ(grid->ColExtent(1).left(), grid->RowNumberWidth() - 1) << "scrolled out";
    EXPECT_EQ(grid->ColExtent(2).left(), grid->RowNumberWidth() - 1) << "scrolled out";
    const QRect third = grid->ColExtent(3);
    EXPECT_EQ(third.left(), grid->RowNumberWidth() + m.ColWidthPx(0));
    EXPECT_EQ(m.ColLeftPx(3) + grid->RowNumberWidth(), third.left()) << "the header";
    const QPoint over = grid->surfaceOrigin() + QPoint(third.left() + 10, grid->RowTop(1) + 4);
    QTest::mouseMove(grid.get(), over);
    EXPECT_EQ(grid->MouseCol(), 3);
    const QImage& image = grid->backBuffer();
    const int y = grid->RowTop(1) + 4;
    EXPECT_EQ(QColor(image.pixel(third.left(), y)), QColor(255, 0, 0)) << "the line after the frozen column";
    EXPECT_EQ(QColor(image.pixel(third.left() - 1, y)), QColor(255, 0, 0)) << "is twice as wide";
}

// After every scroll the picture is what a whole new paint makes, and the
// screen shows it; a step that moves the rows less than a screen paints only
// the rows it uncovers and those whose look it changed (the current row that
// a key moves, before and after), and the check boxes that an odd move would
// round to another place, never the headers.
TEST_F(GridScrolling, ScrollMovesThePictureAndPaintsOnlyTheUncoveredRows) { checkScrollingInEveryLook(); }

TEST_F(GridScrolling, ScrollMovesThePictureAtTwoPixelsAUnitToo)
{
    if (test::rerunAtTwoPixelsAUnit())
        return;
    ASSERT_EQ(grid->backBuffer().devicePixelRatio(), 2);
    checkScrollingInEveryLook();
}

void GridScrolling::checkScrollingInEveryLook()
{
    // watched: rows of one height, whose painted area is checked; boxes: the
    // check boxes fall on half pixels, so an odd move paints their column too.
    struct Look { const char* name; std::function<void(CellGrid&)> set; bool watched = false; bool boxes = false; };
    const Look looks[] = {
        {"plain", [](CellGrid&) {}, true},
        {"rows of 19 pixels", [](CellGrid& g) {
             for (int r = 0; r < 200; ++r)
                 g.model().setRowHeight(r, 19);
         }, true, true},
        {"row numbers, wide lines, framed current row", [](CellGrid& g) {
             g.setShowRowNumbers(true);
             g.setGridLineWidth(3);
             g.setFocusRectMode(1);
             g.setFocusRectStyle(1);
             g.model().RowColSet(6, 0);
         }},
        {"rows of several heights, hidden rows", [](CellGrid& g) {
             for (int r = 0; r < 200; r += 7)
                 g.model().setRowHeight(r, 31);
             for (int r = 2; r < 200; r += 5)
                 g.model().setRowVisible(r, false);
         }},
        {"rows of 45 pixels, word wrap allowed", [](CellGrid& g) {
             g.setAllowWordWrap(true);
             for (int r = 0; r < 200; r += 3)
                 g.model().setRowHeight(r, 45);
         }},
        {"totals line", [](CellGrid& g) { g.setTotalsLineShow(true); }},
        // Every GridLines value at every line width that moves.
        {"no grid lines", [](CellGrid& g) { g.setGridLines(0); }, true},
        {"vertical lines only", [](CellGrid& g) { g.setGridLines(2); }, true},
        {"horizontal lines only", [](CellGrid& g) { g.setGridLines(3); }, true},
        {"no grid lines two pixels wide, row numbers", [](CellGrid& g) {
             g.setGridLines(0);
             g.setGridLineWidth(2);
             g.setShowRowNumbers(true);
         }},
        {"vertical lines three pixels wide, framed current row", [](CellGrid& g) {
             g.setGridLines(2);
             g.setGridLineWidth(3);
             g.setFocusRectMode(1);
             g.setFocusRectStyle(1);
             g.model().RowColSet(6, 0);
         }},
        {"horizontal lines two pixels wide", [](CellGrid& g) {
             g.setGridLines(3);
             g.setGridLineWidth(2);
         }},
        {"no grid lines, rows of several heights, selected rows", [](CellGrid& g) {
             g.setGridLines(0);
             g.setMultiSelect(1);
             for (int r = 0; r < 200; r += 7)
                 g.model().setRowHeight(r, 31);
             for (int r = 4; r < 200; r += 9)
                 g.model().setRowSelected(r, true);
         }},
        // Settings that wait for the next paint: the next scroll paints them everywhere.
        {"colours set without a repaint", [](CellGrid& g) {
             g.setFocusRectMode(1);
             g.model().RowColSet(8, 0);
             g.setBackColorEvenRows(0x00FFFF);
             g.setFocusRectColor(0xFF00FF);
         }},
        {"frame left out while the grid has no focus", [](CellGrid& g) {
             g.setFocusRectMode(1);
             g.model().RowColSet(8, 0);
             g.DrawGrid(true, true);
         }},
    };
    // The first visible row at or below the top of the view.
    const auto topRow = [this] {
        int r = grid->ScrollValue(1);
        while (!grid->model().RowVisible(r))
            ++r;
        return r;
    };
    const auto key = [this](Qt::Key k) { QTest::keyClick(grid.get(), k); };
    struct Step {
        const char* name;
        std::function<void()> prepare;       // before the step is watched
        std::function<void()> step;
        int restyled;                        // rows whose look the step changes
    };
    const Step steps[] = {
        {"wheel down", {}, [this] { wheel(QPoint(0, -120)); }, 0},
        {"wheel down", {}, [this] { wheel(QPoint(0, -120)); }, 0},
        {"page down", {}, [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 0},
        {"wheel up", {}, [this] { wheel(QPoint(0, 120)); }, 0},
        {"page up", {}, [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderPageStepSub); }, 0},
        {"arrow down", {}, [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 0},
        {"thumb dragged down", {}, [this] { bar(Qt::Vertical)->setSliderPosition(bar(Qt::Vertical)->value() + 4); }, 0},
        {"thumb dragged up", {}, [this] { bar(Qt::Vertical)->setSliderPosition(bar(Qt::Vertical)->value() - 2); }, 0},
        {"PageDown key", {}, [&] { key(Qt::Key_PageDown); }, 0},
        {"PageDown key", {}, [&] { key(Qt::Key_PageDown); }, 0},
        {"PageUp key", {}, [&] { key(Qt::Key_PageUp); }, 0},
        {"Up key on the top row", [&] { grid->model().RowColSet(topRow(), 0); }, [&] { key(Qt::Key_Up); }, 2},
        {"Down key on the last row shown", [&] { grid->model().RowColSet(grid->model().RowLastVisible(), 0); },
         [&] { key(Qt::Key_Down); }, 2},
        {"to the end", {}, [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderToMaximum); }, 0},
        {"wheel up at the end", {}, [this] { wheel(QPoint(0, 120)); }, 0},
        {"wheel down to the end", {}, [this] { wheel(QPoint(0, -120)); }, 0},
    };
    for (const Look& look : looks) {
        reset();
        look.set(*grid);
        // Each step starts from a whole paint, which its result is compared
        // with, so steps in a row come out the same as well.
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(look.name) + ", " + s.name + ", from row " + std::to_string(grid->ScrollValue(1)));
            if (s.prepare)
                s.prepare();
            QApplication::processEvents();
            const int before = grid->ScrollValue(1);
            PaintedRegions regions(*grid);
            s.step();
            QApplication::processEvents();
            const QImage scrolled = grid->backBuffer().copy();
            const QRect surface(grid->surfaceOrigin(), grid->surfaceSize());
            // The offscreen platform grabs its screen at one pixel a unit
            // whatever the ratio, so only at that ratio is it compared pixel
            // by pixel.
            if (scrolled.devicePixelRatio() == 1) {
                const QImage screen = grid->screen()->grabWindow(grid->winId(), surface.x(), surface.y(), surface.width(),
                                                                surface.height()).toImage().convertToFormat(scrolled.format());
                EXPECT_EQ(firstDifference(screen, scrolled), "") << "the screen shows the picture";
            }
            grid->DrawGrid(true, false);
            ASSERT_EQ(firstDifference(scrolled, grid->backBuffer()), "") << "the same as a whole paint";
            const int moved = std::abs(grid->ScrollValue(1) - before) * rowHeight();
            const int rowsArea = surface.height() - grid->HeaderBottom();
            if (look.watched && moved < rowsArea) {
                // Qt paints the grid under its scroll bars as they move.
                const QRegion painted = regions.painted & surface;
                const int reach = grid->GridLineWidth() + 1;
                int area = 0;
                for (const QRect& r : painted)
                    area += r.width() * r.height();
                const int boxes = look.boxes && moved % 2 != 0 ? grid->model().ColWidthPx(1) * rowsArea : 0;
                // Without horizontal lines a row's top pixel row is the
                // background of the row above, which the first row lacks.
                const bool lines = grid->GridLines() == 1 || grid->GridLines() == 3;
                const int edges = lines ? 0 : 2;
                EXPECT_LE(area, surface.width() * (moved + edges + s.restyled * (rowHeight() + 2 * reach)) + boxes)
                    << "only the uncovered and the restyled rows, and the pixel row at each edge of the band";
                EXPECT_FALSE(painted.intersects(QRect(surface.topLeft(), QSize(surface.width(), grid->HeaderBottom()))))
                    << "not the headers";
            }
        }
    }
}

// The current row far below the view: the frame is not drawn, and it is
// back around the row once the view reaches it.
TEST_F(GridScrolling, FocusFrameFollowsTheCurrentRowIntoView)
{
    grid->setFocusRectColor(0xFF0000);
    grid->setFocusRectMode(1);
    grid->setFocusRectStyle(2);
    grid->model().RowColSet(150, 0);
    for (int r = 0; r < 150; r += 3)
        grid->model().setRowVisible(r, false);
    bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderToMinimum);
    const QImage& image = grid->backBuffer();
    const auto framed = [&](int top) { return QColor(image.pixel(30, top + 1)) == QColor(0, 0, 255); };
    for (int y = grid->HeaderBottom(); y < grid->surfaceSize().height() - 1; ++y)
        ASSERT_FALSE(framed(y)) << y;
    bar(Qt::Vertical)->setSliderPosition(148);
    ASSERT_EQ(grid->ScrollValue(1), 148);
    const int top = grid->RowTop(150);
    ASSERT_LT(top, grid->surfaceSize().height());
    EXPECT_TRUE(framed(top));
}

// A grid scrolled far down and loaded again with rows that all fit shows
// them from the first: its bar, hidden while it had no rows, cannot bring
// the first rows back.
TEST_F(GridScrolling, RowsLoadedAgainThatAllFitShowFromTheFirst)
{
    bar(Qt::Vertical)->setSliderPosition(150);
    ASSERT_EQ(grid->ScrollValue(1), 150);
    CellGridModel& m = grid->model();
    m.ClearAll();
    grid->setRedraw(false);
    m.AddColumn(QStringLiteral("Rule"), 1500);
    grid->Refresh();
    for (int r = 0; r < 5; ++r)
        m.AddItem(QStringLiteral("rule%1").arg(r));
    grid->setRedraw(true);
    EXPECT_FALSE(grid->ScrollVisible(1));
    EXPECT_EQ(grid->ScrollValue(1), 0);
    EXPECT_EQ(m.RowFirstVisible(), 0);
    EXPECT_EQ(m.RowLastVisible(), 4);
}

// An open edit is committed before the view moves. While the container
// refuses the commit, no scroll moves the view, so the editor stays over the
// cell it edits and the next commit goes where it is seen; once the commit
// is taken, the view moves.
TEST_F(GridScrolling, ARefusedCommitKeepsTheViewUnderTheEditor)
{
    grid->setAllowEdit(true);
    bool refuse = true;
    QStringList commits;
    QObject::connect(grid.get(), &CellGrid::AfterEdit, [&](int row, int, QString&, bool& cancel) {
        commits << QStringLiteral("row %1").arg(row);
        cancel = refuse;
    });
    int scrolls = 0;
    QObject::connect(grid.get(), &CellGrid::Scroll, [&] { ++scrolls; });
    grid->ForceCellEdit(5, 2);
    QLineEdit& editor = *grid->editor();
    editor.setText(QStringLiteral("edited"));
    const QRect placed = editor.geometry();
    const int firstColumn = grid->ScrollValue(0);
    ASSERT_EQ(grid->ScrollValue(1), 0);
    ASSERT_EQ(placed.top(), grid->surfaceOrigin().y() + grid->RowTop(5) + grid->GridLineWidth());

    struct Step { const char* name; std::function<void()> step; };
    const Step steps[] = {
        {"wheel down", [this] { wheel(QPoint(0, -120)); }},
        {"page down", [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"arrow down", [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"thumb dragged", [this] { bar(Qt::Vertical)->setSliderPosition(9); }},
        {"to the end", [this] { bar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderToMaximum); }},
        {"columns", [this] { wheel(QPoint(-120, 0)); }},
        {"column bar", [this] { bar(Qt::Horizontal)->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        commits.clear();
        s.step();
        QApplication::processEvents();
        EXPECT_EQ(commits, QStringList{QStringLiteral("row 5")}) << "the commit is asked for";
        EXPECT_TRUE(grid->EditPending());
        EXPECT_EQ(grid->ScrollValue(1), 0);
        EXPECT_EQ(grid->ScrollValue(0), firstColumn);
        EXPECT_EQ(bar(Qt::Vertical)->value(), 0);
        EXPECT_EQ(bar(Qt::Horizontal)->value(), firstColumn);
        EXPECT_EQ(editor.geometry(), placed);
        EXPECT_EQ(editor.geometry().top(), grid->surfaceOrigin().y() + grid->RowTop(5) + grid->GridLineWidth())
            << "over its cell";
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(scrolls, 0);
    }

    refuse = false;
    wheel(QPoint(0, -120));
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(grid->model().CellText(5, 2), QStringLiteral("edited"));
    EXPECT_EQ(grid->ScrollValue(1), 3);
    EXPECT_EQ(scrolls, 1);
    const QImage scrolled = grid->backBuffer().copy();
    grid->DrawGrid(true, false);
    EXPECT_EQ(firstDifference(scrolled, grid->backBuffer()), "") << "the same as a whole paint";
}

// The container's message about a refused commit takes the mouse, so the
// scroll bar that asked for the commit never sees its button go up: the
// refusal ends the press on the bar, which would otherwise go on repeating
// its step and asking again for as long as the program runs. While the
// container is being asked (its message open, the bar's timer running), no
// scroll asks a second time.
TEST_F(GridScrolling, ARefusedCommitEndsThePressOnTheScrollBar)
{
    grid->setAllowEdit(true);
    int asked = 0;
    QObject::connect(grid.get(), &CellGrid::AfterEdit, [&](int, int, QString&, bool& cancel) {
        ++asked;
        QEventLoop reading;
        QTimer::singleShot(800, &reading, &QEventLoop::quit);
        reading.exec();
        cancel = true;
    });
    QScrollBar* vertical = bar(Qt::Vertical);
    const int across = vertical->width() / 2;
    const int arrow = vertical->width();
    struct Case { const char* name; QPoint press; QPoint dragTo; };
    const Case cases[] = {
        {"page below the thumb", QPoint(across, vertical->height() - 2 * arrow), QPoint()},
        {"arrow down", QPoint(across, vertical->height() - arrow / 2), QPoint()},
        {"thumb dragged", QPoint(across, arrow + 3), QPoint(across, vertical->height() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->ForceCellEdit(5, 2);
        grid->editor()->setText(QStringLiteral("edited"));
        const QRect placed = grid->editor()->geometry();
        asked = 0;
        QTest::mousePress(vertical, Qt::LeftButton, {}, c.press);
        if (!c.dragTo.isNull()) {
            ASSERT_TRUE(vertical->isSliderDown());
            QTest::mouseMove(vertical, c.dragTo);
            QTest::mouseMove(vertical, c.dragTo + QPoint(0, 20));
        }
        QTest::qWait(800);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(vertical->isSliderDown());
        EXPECT_EQ(grid->ScrollValue(1), 0);
        EXPECT_EQ(vertical->value(), 0);
        EXPECT_TRUE(grid->EditPending());
        EXPECT_EQ(grid->editor()->geometry(), placed);
        QTest::mouseRelease(vertical, Qt::LeftButton, {}, c.dragTo.isNull() ? c.press : c.dragTo);
        EXPECT_EQ(asked, 1);
        grid->CancelEdit();
    }
}
