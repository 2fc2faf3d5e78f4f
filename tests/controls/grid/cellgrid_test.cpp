/*
 * Drives a CellGrid through its setters, its model and synthetic Qt events, then judges it by
 * back-buffer pixels, scroll values and emitted signals. The GridFixture tests work on a shown 400
 * by 300 grid that starts without columns, so most of them call fill before acting. The
 * CellGridProperties and CellGridSettings tests build bare grids instead and pass their state
 * through a PropertyBag or read it straight back from the getters. Painting is expected to happen
 * inside the call that causes it, which is why pixels and counters are read with no event loop in
 * between.
 */
#include "controls/grid/cellgrid.h"
#include "gridtestfont.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using namespace vantrel::platform;

namespace {

// A grid of the rules editor's kind: a text column, a check-box column and a
// text column, painted and in view.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showGridForTest(grid, QSize(400, 300));
    }

    void fill(int rows)
    {
        // With redraw off the added columns and rows cause no paint; turning it on at the end
        // paints the finished grid once.
        grid.setRedraw(false);
        auto& m = grid.model();
        // At 15 units per pixel the three columns take 100, 40 and 100 pixels. Their sum of 240
        // fits the fixture's 400 pixel width but overflows the 200 pixels some tests shrink to.
        m.AddColumn(QStringLiteral("Rule"), 1500);
        m.AddColumn(QStringLiteral("On"), 600, 5, ColTypeBoolean);
        m.AddColumn(QStringLiteral("Value"), 1500);
        // The first arg() fills both %1 places and the second fills %2, so row 1 becomes "rule1",
        // "1", "v1" and the check boxes alternate, starting unchecked.
        for (int r = 0; r < rows; ++r)
            m.AddRow(QStringLiteral("rule%1\t%2\tv%1").arg(r).arg(r % 2));
        grid.setRedraw(true);
    }

    // Reads the off-screen image in the same coordinates as RowTop and ColExtent. QColor drops the
    // alpha of the raw pixel, so comparing with an opaque colour works.
    QColor pixel(int x, int y) const { return QColor(grid.backBuffer().pixel(x, y)); }

    CellGrid grid;
};

} // namespace

TEST_F(GridFixture, RedrawPaintsOnceWhenTurnedOnAfterARequest)
{
    int paints = 0;
    // RequestRowData serves as a paint marker: the final count is 1 although the model then holds
    // two rows, so it is not raised per row.
    QObject::connect(&grid, &CellGrid::RequestRowData, [&](int) { ++paints; });
    grid.setRedraw(false);
    grid.setRedraw(true);
    EXPECT_EQ(paints, 0) << "nothing was asked while it was off";

    // Three model edits and a Refresh made while redraw is off must collapse into a single paint
    // when it comes back on.
    grid.setRedraw(false);
    grid.model().AddColumn(QStringLiteral("A"));
    grid.model().AddRow(QStringLiteral("x"));
    grid.model().AddRow(QStringLiteral("y"));
    grid.Refresh();
    EXPECT_EQ(paints, 0);
    grid.setRedraw(true);
    EXPECT_EQ(paints, 1);
}

TEST_F(GridFixture, ARowsChangeRepaintsAtOnceWhileRedrawIsOn)
{
    fill(3);
    int paints = 0;
    QObject::connect(&grid, &CellGrid::RequestRowData, [&](int) { ++paints; });
    grid.model().setCellText(1, 0, QStringLiteral("changed"));
    // How many paints one edit costs is left open; what matters is that at least one has happened
    // by the time setCellText returns.
    EXPECT_GE(paints, 1);
}

TEST_F(GridFixture, CellBackColourAndCheckBoxAreDrawnInTheirCells)
{
    fill(3);
    // Cell colours carry red in the low byte, so 0x0000FF has to come out as QColor(255, 0, 0).
    grid.model().setCellBackColor(1, 2, 0x0000FF);
    grid.Refresh();
    const QRect valueCol = grid.ColExtent(2);
    const int y = grid.RowTop(1) + grid.model().rowHeightPx(1) / 2;
    // An exact match needs a pixel that no glyph or grid line covers, hence a point 3 pixels
    // inside the right edge at mid height.
    EXPECT_EQ(pixel(valueCol.left() + valueCol.width() - 3, y), QColor(255, 0, 0));
    // Row 0 is not red.
    const int y0 = grid.RowTop(0) + grid.model().rowHeightPx(0) / 2;
    EXPECT_NE(pixel(valueCol.left() + valueCol.width() - 3, y0), QColor(255, 0, 0));
}

TEST_F(GridFixture, AlternateRowsTakeTheEvenRowColour)
{
    fill(4);
    // Keeps a focus-row highlight from replacing the band colours sampled below.
    grid.setFocusRowHighlight(false);
    grid.Refresh();
    const QRect col = grid.ColExtent(2);
    const int x = col.left() + col.width() - 4;
    const QColor first = pixel(x, grid.RowTop(0) + 5);
    const QColor second = pixel(x, grid.RowTop(1) + 5);
    // "Even" counts rows from one: index 0 is the first row and stays white, index 1 is the second
    // and takes the tint.
    EXPECT_EQ(first, QColor(255, 255, 255));
    EXPECT_EQ(second, QColor(0xE0, 0xEB, 0xED));
}

TEST_F(GridFixture, VerticalRangeReachesTheLastRowsAndNoFurther)
{
    fill(100);
    // In ScrollVisible and ScrollValue, 0 is the horizontal bar and 1 the vertical one.
    ASSERT_TRUE(grid.ScrollVisible(1));
    const int rowH = grid.model().rowHeightPx(0);
    // Integer division counts whole rows. If 10 fit, Ctrl+End must bring row 90 to the top,
    // because 99 - 10 + 1 = 90 and rows 90 to 99 fill the view.
    const int fit = (grid.surfaceSize().height() - grid.HeaderBottom()) / rowH;
    // The grid keeps maximum = LastRow - n + page, so the top row can reach
    // LastRow - n + 1 where n rows fit below the header.
    grid.model().setRow(0);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.model().Row(), 99);
    EXPECT_EQ(grid.ScrollValue(1), 99 - fit + 1);
    EXPECT_EQ(grid.model().RowLastVisible(), 99);
}

TEST_F(GridFixture, WheelMovesThreeRowsANotchAndOneColumnWithCtrl)
{
    fill(100);
    // Makes the columns wider than the view; without that there is no horizontal bar for the Ctrl
    // part to move.
    grid.resize(200, 300);
    grid.Refresh();
    int scrolls = 0;
    QObject::connect(&grid, &CellGrid::Scroll, [&] { ++scrolls; });
    const QPoint at(50, 100);
    // Qt reports one wheel notch as 120, negative towards the user. The same event object is sent
    // twice to show that the steps add up.
    QWheelEvent down(at, grid.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.ScrollValue(1), 3);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.ScrollValue(1), 6);
    QWheelEvent up(at, grid.mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &up);
    EXPECT_EQ(grid.ScrollValue(1), 3);
    // Three wheel events each moved the view (to 3, 6 and back to 3), and each raised Scroll once.
    EXPECT_EQ(scrolls, 3);
    ASSERT_TRUE(grid.ScrollVisible(0));
    QWheelEvent ctrl(at, grid.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &ctrl);
    // The horizontal value counts columns, not pixels, so one notch gives 1.
    EXPECT_EQ(grid.ScrollValue(0), 1);
    EXPECT_EQ(grid.model().Row(), -1) << "scrolling never moves the current cell";
}

TEST_F(GridFixture, ScrollingThatMovesNothingRaisesNoScroll)
{
    // Three rows fit in the view, so the vertical bar has no range to move in.
    fill(3);
    int scrolls = 0;
    QObject::connect(&grid, &CellGrid::Scroll, [&] { ++scrolls; });
    QWheelEvent down(QPoint(50, 50), grid.mapToGlobal(QPoint(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(scrolls, 0);
}

TEST(CellGridProperties, EmptyBagAndNewGridDifferInTwoDefaults)
{
    CellGrid placed;
    EXPECT_TRUE(placed.AllowColumnResizing());
    EXPECT_FALSE(placed.ShowRowNumbersVary());
    CellGrid loaded;
    // Reading an empty bag overwrites both settings, so a missing key means the loader's fallback
    // and not the value a new grid starts with.
    loaded.readProperties(PropertyBag());
    EXPECT_FALSE(loaded.AllowColumnResizing());
    EXPECT_TRUE(loaded.ShowRowNumbersVary());
    EXPECT_FALSE(loaded.Redraw());
}

TEST(CellGridProperties, NewGridStoresTheFiveAlwaysWrittenKeysAndColumnResizing)
{
    CellGrid grid;
    PropertyBag bag;
    grid.writeProperties(bag);
    for (const char* key : {"ColumnHeaderSmall", "TotalsLineShow", "FocusRowHighlightKeepTextForecolor",
                            "ShowRowNumbers", "ShowRowNumbersVary"}) {
        // The presence check is needed because a missing key would yield an invalid QVariant,
        // whose toBool() is false as well.
        ASSERT_TRUE(bag.contains(QString::fromLatin1(key))) << key;
        EXPECT_FALSE(bag.values().value(QString::fromLatin1(key)).toBool()) << key;
    }
    // A missing key loads as false, so a new grid has to store its true here or it would come back
    // without column resizing.
    EXPECT_TRUE(bag.values().value(QStringLiteral("AllowColumnResizing")).toBool());
    EXPECT_FALSE(bag.contains(QStringLiteral("GridLines")));
}

TEST(CellGridProperties, RoundTripKeepsEverySetting)
{
    CellGrid grid;
    grid.setGridLines(3);
    // Zero is a real colour here and must not be treated as "not set" on the way out or in.
    grid.setBackColorSel(0);
    grid.setAllowEdit(true);
    grid.setMultiSelect(2);
    grid.setCaption(QStringLiteral("Rules"));
    grid.setThemeStyle(6);
    grid.setEditMove(2);
    grid.setFreezeAtCol(1);
    grid.setRowCheckBoxes(true);
    PropertyBag bag;
    grid.writeProperties(bag);
    CellGrid copy;
    copy.readProperties(bag);
    EXPECT_EQ(copy.GridLines(), 3);
    EXPECT_EQ(copy.BackColorSel(), 0u);
    EXPECT_TRUE(copy.AllowEdit());
    EXPECT_EQ(copy.FocusRectMode(), 2);
    EXPECT_EQ(copy.MultiSelect(), 2);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Rules"));
    EXPECT_EQ(copy.ThemeStyle(), 6);
    EXPECT_EQ(copy.EditMove(), 2);
    EXPECT_EQ(copy.FreezeAtCol(), 1);
    EXPECT_TRUE(copy.RowCheckBoxes());
    // Writing the copy again and comparing whole bags also covers stored keys that have no check
    // of their own above.
    PropertyBag again;
    copy.writeProperties(again);
    EXPECT_EQ(again.values(), bag.values());
}

TEST(CellGridProperties, NegativeStoredValuesLoadAsTheirAbsoluteValue)
{
    PropertyBag bag;
    bag.write(QStringLiteral("GridLines"), qint64(-2));
    bag.write(QStringLiteral("MultiSelect"), qint64(-1));
    CellGrid grid;
    grid.readProperties(bag);
    EXPECT_EQ(grid.GridLines(), 2);
    EXPECT_EQ(grid.MultiSelect(), 1);
}

TEST(CellGridProperties, StoredDisabledGridTakesNoTypedCharacters)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Enabled"), false);
    CellGrid grid;
    grid.readProperties(bag);
    EXPECT_FALSE(grid.Enabled());
    int presses = 0;
    QObject::connect(&grid, &CellGrid::KeyPress, [&](int&) { ++presses; });
    // The key is sent after the grid has been enabled again, so the expected 0 concerns what the
    // load left behind and not a disabled widget ignoring input.
    grid.setEnabledProperty(true);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(presses, 0);
}

TEST(CellGridProperties, DisabledGridLoadsDisabled)
{
    CellGrid grid;
    grid.setEnabledProperty(false);
    PropertyBag bag;
    grid.writeProperties(bag);
    // Comparing with QVariant(false) also fails when the key is missing, which toBool() would
    // hide.
    EXPECT_EQ(bag.values().value(QStringLiteral("Enabled")), QVariant(false));
    CellGrid copy;
    copy.readProperties(bag);
    EXPECT_FALSE(copy.Enabled());
}

TEST(CellGridSettings, SetterRules)
{
    CellGrid grid;
    // Column drag and column swap exclude each other, and the one set last wins.
    grid.setAllowColumnDrag(true);
    grid.setAllowColumnSwap(true);
    EXPECT_FALSE(grid.AllowColumnDrag());
    grid.setAllowColumnDrag(true);
    EXPECT_FALSE(grid.AllowColumnSwap());

    // Switching editing on keeps a focus rectangle mode of 1, and switching it off keeps 0.
    grid.setFocusRectMode(1);
    grid.setAllowEdit(true);
    EXPECT_EQ(grid.FocusRectMode(), 1);
    grid.setFocusRectMode(0);
    grid.setAllowEdit(false);
    EXPECT_EQ(grid.FocusRectMode(), 0);

    // A negative increment is replaced by 10, while 0 is accepted as it is.
    grid.setCacheIncrement(-5);
    EXPECT_EQ(grid.CacheIncrement(), 10);
    grid.setCacheIncrement(0);
    EXPECT_EQ(grid.CacheIncrement(), 0);

    // Created after the setters above so that it counts notices from setColumnHeaderLines alone.
    // Zero lines leave the value at 1 and raise no notice.
    QSignalSpy notices(&grid, &CellGrid::PropertyChanged);
    grid.setColumnHeaderLines(0);
    EXPECT_EQ(grid.ColumnHeaderLines(), 1);
    EXPECT_EQ(notices.count(), 0);
}

TEST(CellGridSettings, ThemeColourSetsTheBuiltInColours)
{
    CellGrid grid;
    grid.setThemeColor(1);
    EXPECT_EQ(grid.ForeColorSel(), 0u);
    EXPECT_EQ(grid.FocusRectColor(), 0x433D39u);
    grid.setForeColorSel(0x123456);
    grid.setThemeColor(1);
    EXPECT_EQ(grid.ForeColorSel(), 0x123456u) << "setting the same theme does not re-apply it";
    grid.setThemeColor(0);
    // Under theme 0 the custom colour does not take the value passed in and reads as a fixed
    // colour; under theme 5 the same call sticks.
    grid.setThemeCustomColorFrom(0x010203);
    EXPECT_EQ(grid.ThemeCustomColorFrom(), rgbOle(203, 225, 252));
    grid.setThemeColor(5);
    grid.setThemeCustomColorFrom(0x010203);
    EXPECT_EQ(grid.ThemeCustomColorFrom(), 0x010203u);
}

TEST_F(GridFixture, ScrollBarsSettingChoosesTheBarsShown)
{
    fill(100);
    grid.resize(200, 300);
    struct Case { int setting; bool horizontal, vertical; };
    // The content overflows both ways here, so a bar that is absent is absent because of the
    // setting and not for lack of range.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{3, false, false}}) {
        grid.setScrollBars(c.setting);
        grid.Refresh();
        EXPECT_EQ(grid.ScrollVisible(0), c.horizontal) << "ScrollBars " << c.setting;
        EXPECT_EQ(grid.ScrollVisible(1), c.vertical) << "ScrollBars " << c.setting;
    }
    // The loop ends with setting 3, no bars. Changing the style shows both bars at once, and the
    // next Refresh applies the setting again.
    grid.setScrollBarStyle(1);
    EXPECT_TRUE(grid.ScrollVisible(0));
    EXPECT_TRUE(grid.ScrollVisible(1));
    grid.Refresh();
    EXPECT_FALSE(grid.ScrollVisible(1));
}

TEST_F(GridFixture, AScrolledHorizontalBarStaysUntilItIsBackAtItsStart)
{
    fill(3);
    grid.resize(200, 300);
    grid.Refresh();
    ASSERT_TRUE(grid.ScrollVisible(0));
    QTest::keyClick(&grid, Qt::Key_End);
    grid.model().RowColSet(0, 2);
    // The bar must really have left its start, or the check after widening the grid would test
    // nothing.
    const int scrolled = grid.ScrollValue(0);
    ASSERT_GT(scrolled, 0);
    grid.resize(800, 300);
    EXPECT_TRUE(grid.ScrollVisible(0)) << "all columns fit, but the bar is not at its minimum";
}

TEST_F(GridFixture, AnExceptionFromAContainerHandlerStaysInTheGrid)
{
    fill(40);
    grid.setAllowEdit(true);
    grid.setAllowInsert(true);
    // Stands in for a handler that ends in a runtime error. Qt does not support exceptions
    // travelling through its event dispatch, so the grid has to stop them itself.
    const auto fail = [] { raiseRuntimeError(rterr::Overflow); };
    const auto typeIntoEditor = [this](Qt::Key key, const char* text, Qt::KeyboardModifiers mods) {
        // The editor is opened anew for each case because the loop closes it with Escape
        // afterwards.
        grid.ForceCellEdit(1, 0, true);
        QTest::sendKeyEvent(QTest::Click, grid.editor(), key, QString::fromLatin1(text), mods);
    };
    QScrollBar* vertical = nullptr;
    // The scroll bars are child widgets without an accessor used here, so the vertical one is
    // found by its orientation.
    for (QScrollBar* bar : grid.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical)
            vertical = bar;
    ASSERT_NE(vertical, nullptr);
    struct Case {
        const char* name;
        // Connecting is deferred to the loop so that one failing handler is attached at a time,
        // and the returned connection lets the loop remove it.
        std::function<QMetaObject::Connection()> connectFailure;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"KeyDown", [&] { return QObject::connect(&grid, &CellGrid::KeyDown, [&](int&, int&) { fail(); }); },
         [&] { QTest::keyClick(&grid, Qt::Key_Down); }},
        {"BeforeInsert", [&] { return QObject::connect(&grid, &CellGrid::BeforeInsert, [&](int, bool&) { fail(); }); },
         [&] { QTest::keyClick(&grid, Qt::Key_Insert); }},
        {"RowColChanged", [&] { return QObject::connect(&grid, &CellGrid::RowColChanged, [&] { fail(); }); },
         [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(40, grid.RowTop(3) + 4)); }},
        {"Scroll", [&] { return QObject::connect(&grid, &CellGrid::Scroll, [&] { fail(); }); },
         [&] { vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"EditKeyPress typed", [&] { return QObject::connect(&grid, &CellGrid::EditKeyPress, [&](int, int&) { fail(); }); },
         [&] { typeIntoEditor(Qt::Key_X, "x", {}); }},
        {"EditKeyPress pasted", [&] { return QObject::connect(&grid, &CellGrid::EditKeyPress, [&](int, int&) { fail(); }); },
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
             typeIntoEditor(Qt::Key_V, "\x16", Qt::ControlModifier);
             // Checked inside the action because the loop's Escape ends the edit right after it.
             EXPECT_EQ(grid.editor()->text(), QString()) << "what failed to pass the filter is not entered";
         }},
    };
    for (const Case& c : cases) {
        const QMetaObject::Connection failure = c.connectFailure();
        EXPECT_NO_THROW(c.act()) << c.name;
        // Removed before the Escape and the repaint check, which could otherwise raise the same
        // signal and throw again.
        QObject::disconnect(failure);
        if (grid.EditPending())
            QTest::keyClick(grid.editor(), Qt::Key_Escape);
        // A case may have scrolled the grid. Editing a row outside the view would change no pixel,
        // so the first visible row is used.
        const int row = grid.model().RowFirstVisible();
        const QString text = grid.model().CellText(row, 0);
        // Taken as a deep copy to compare with. If the exception had left painting blocked, the
        // buffer would still equal it after the edit.
        const QImage before = grid.backBuffer().copy();
        grid.model().setCellText(row, 0, QStringLiteral("WWWWWWWW"));
        EXPECT_NE(grid.backBuffer(), before) << c.name << ": the grid paints again";
        // Puts the old text back so the next case starts from the same contents.
        grid.model().setCellText(row, 0, text);
    }
}
