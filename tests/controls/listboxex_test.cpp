#include "controls/listboxex.h"
#include "controls/listboxex_color.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Grid = 0xFFC0C0C0;
// The rows of the event log, 129 pixels high with RowHeight 16.
const int RowTops[] = {0, 16, 32, 48, 64, 81, 97, 113};

// Records the list's events in the order they come.
struct EventLog {
    std::vector<std::string> names;
    std::vector<std::vector<float>> mouseDown;
    explicit EventLog(ListBoxEx& list)
    {
        QObject::connect(&list, &ListBoxEx::SelChange, [this] { names.push_back("SelChange"); });
        QObject::connect(&list, &ListBoxEx::MouseClick, [this] { names.push_back("MouseClick"); });
        QObject::connect(&list, &ListBoxEx::DbClick, [this] { names.push_back("DbClick"); });
        QObject::connect(&list, &ListBoxEx::MouseEnter, [this] { names.push_back("MouseEnter"); });
        QObject::connect(&list, &ListBoxEx::MouseLeave, [this] { names.push_back("MouseLeave"); });
        QObject::connect(&list, &ListBoxEx::MouseUp, [this](int, int, float, float) { names.push_back("MouseUp"); });
        QObject::connect(&list, &ListBoxEx::MouseDown, [this](int b, int s, float x, float y) {
            names.push_back("MouseDown");
            mouseDown.push_back({float(b), float(s), x, y});
        });
    }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
};

std::vector<int> selection(const ListBoxEx& list)
{
    std::vector<int> out;
    for (int i = 0; i < list.SelCount(); ++i)
        out.push_back(list.SelItem(i));
    return out;
}

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, keys);
    QApplication::sendEvent(target, &event);
}

// The list as the main window's event log has it: the saved design settings,
// then the colours the window sets.
class ListBoxExTest : public ::testing::Test {
protected:
    ListBoxEx list;

    void SetUp() override
    {
        PropertyBag bag;
        bag.write("Font", QFont("Tahoma", 8.25));
        bag.write("ForeColor", 8388608);
        bag.write("SelColor", 16777215);
        bag.write("SelForeColor", 8388608);
        bag.write("Appearance", 0);
        bag.write("BorderStyle", 0);
        bag.write("FullRowSelect", true);
        bag.write("IconFocus", false);
        bag.write("RowHeight", 16);
        bag.write("GridLines", true);
        bag.write("GridColor", 12632256);
        bag.write("BackGradientCol", 0);
        bag.write("FocusRectangle", false);
        bag.write("SelectionStyle", 0);
        bag.write("FlatScrollBar", true);
        list.resize(300, 129);
        list.readProperties(bag);
        list.setBackColor(0xFFFFFF);
        list.setBackGradientCol(0);
        list.setForeColor(0x800000);
        list.setSelForeColor(0x800000);
        list.setGridColor(12632256);
        list.setSelColor(0xFFFFFF);
    }

    void addLines(int n, const QString& prefix = QStringLiteral("line "))
    {
        for (int i = 0; i < n; ++i)
            list.AddItem(prefix + QString::number(i));
    }
    void showList()
    {
        list.move(100, 100);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.activateWindow();
        list.setFocus();
        QApplication::processEvents();
    }
    int topRow() const { return list.findChild<QScrollBar*>()->value(); }
    QScrollBar* bar() const { return list.findChild<QScrollBar*>(); }
    QImage image() { return list.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QPoint rowCentre(int viewRow) const { return QPoint(40, RowTops[viewRow] + 8); }
    void click(int viewRow, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&list, button, keys, rowCentre(viewRow));
    }
};

int rightmostInk(const QImage& image, int top, int bottom)
{
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qBlue(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) < 160 && qGreen(image.pixel(x, y)) < 160)
                right = std::max(right, x);
    return right;
}

} // namespace

TEST(ListBoxExFresh, AnEmptyListHasNoLineAndNoCurrentLine)
{
    ListBoxEx list;
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(list.List(0), QString());
    EXPECT_EQ(list.SelCount(), 0);
    list.SelectAll();
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(errorOf([&] { list.Remove(-1); }), 5);
    EXPECT_EQ(errorOf([&] { (void)list.ListIcon(0); }), 5);
}

TEST(ListBoxExFresh, SavesNothingButWhatDiffersFromTheDefaults)
{
    QWidget window;
    ListBoxEx list(&window);
    PropertyBag bag;
    list.writeProperties(bag);
    EXPECT_EQ(bag.size(), 0) << bag.values().keys().join(',').toStdString();
}

TEST(ListBoxExFresh, SettingsRoundTripThroughThePropertyBag)
{
    QWidget window;
    ListBoxEx first(&window);
    PropertyBag saved;
    saved.write("Picture", QVariant::fromValue(Picture::bitmap(QImage(4, 4, QImage::Format_RGB32))));
    saved.write("Font", QFont("DejaVu Sans", 12, QFont::Bold));
    const std::pair<const char*, QVariant> values[] = {
        {"BackColor", 0x00FF00u}, {"ForeColor", 0x123456u}, {"SelColor", 0x0000FFu}, {"SelForeColor", 0u},
        {"StrechIcon", true}, {"Appearance", 0}, {"BorderStyle", 0}, {"FullRowSelect", true}, {"SortOrder", -1},
        {"IconFocus", false}, {"TextAlignment", 1}, {"RowHeight", 30}, {"GridLines", true}, {"GridColor", 0xC0C0C0u},
        {"BackGradient", 3}, {"SelGradient", 5}, {"BackGradientCol", 0u}, {"SelGradientCol", 0x808080u},
        {"MultiSelect", true}, {"FocusRectangle", false}, {"ShowIcon", true}, {"SelectionStyle", 0},
        {"FlatScrollBar", true}, {"AutoHideScrollBars", true},
    };
    for (const auto& [name, value] : values)
        saved.write(name, value);
    ASSERT_EQ(saved.size(), 26);
    first.readProperties(saved);
    PropertyBag again;
    first.writeProperties(again);
    EXPECT_EQ(again.size(), 26);
    for (const auto& [name, value] : values)
        EXPECT_EQ(again.values().value(name).toLongLong(), value.toLongLong()) << name;
    EXPECT_EQ(again.values().value("Font").value<QFont>(), QFont("DejaVu Sans", 12, QFont::Bold));
    EXPECT_EQ(first.TextAlignment(), 1);
    EXPECT_TRUE(first.AutoHideScrollBars());
}

TEST(ListBoxExFresh, RowHeightIsNeverBelowOneLineOfText)
{
    ListBoxEx list;
    list.setFont(QFont("DejaVu Sans", 8));
    list.setRowHeight(5);
    EXPECT_EQ(list.RowHeight(), QFontMetrics(QFont("DejaVu Sans", 8)).height());
    list.setRowHeight(30);
    list.setFont(QFont("DejaVu Sans", 40));
    EXPECT_EQ(list.RowHeight(), QFontMetrics(QFont("DejaVu Sans", 40)).height());
}

TEST_F(ListBoxExTest, ListIndexAtListCountBringsTheNewestLineToTheBottomRow)
{
    addLines(20);
    list.Refresh();
    EventLog events(list);
    list.setListIndex(list.ListCount());
    EXPECT_EQ(topRow(), 12);
    EXPECT_EQ(list.ListIndex(), 19);
    EXPECT_EQ(selection(list), std::vector<int>{20});
    EXPECT_EQ(events.names, std::vector<std::string>{"SelChange"});
    // The last line sits on the bottom row, and no row is drawn selected.
    const QImage shown = image();
    EXPECT_NE(rightmostInk(shown, 113, 129), -1);
}

TEST_F(ListBoxExTest, ListIndexWritesClampTheLineButKeepTheValueInTheSelection)
{
    addLines(3);
    list.Refresh();
    EventLog events(list);
    list.setListIndex(-5);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(selection(list), std::vector<int>{-5});
    list.setListIndex(0);
    list.setListIndex(0);
    EXPECT_EQ(events.count("SelChange"), 3);
    EXPECT_EQ(topRow(), 0);
}

TEST_F(ListBoxExTest, RefreshSetsTheScrollBarRangeToReachTheLastLine)
{
    addLines(20);
    list.Refresh();
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(bar()->maximum(), 12);
    EXPECT_EQ(bar()->pageStep(), 5);

    list.Clear();
    addLines(3);
    list.Refresh();
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_FALSE(bar()->isEnabled());
    EXPECT_EQ(topRow(), 0);
    list.setAutoHideScrollBars(true);
    EXPECT_TRUE(bar()->isHidden());
}

TEST_F(ListBoxExTest, AddedLinesAreDrawnOnlyByTheNextRefresh)
{
    showList();
    addLines(3);
    EXPECT_EQ(rightmostInk(image(), 0, 16), -1);
    EXPECT_TRUE(bar()->isHidden() || !bar()->isEnabled());
    list.Refresh();
    EXPECT_NE(rightmostInk(image(), 0, 16), -1);
}

TEST_F(ListBoxExTest, GridLinesRunAlongTheTopOfEveryRowThatExists)
{
    addLines(3);
    list.Refresh();
    QImage shown = image();
    for (int y : {0, 16, 32})
        EXPECT_EQ(shown.pixel(150, y), Grid) << y;
    for (int y : {48, 64, 81})
        EXPECT_EQ(shown.pixel(150, y), White) << y;

    addLines(10);
    list.Refresh();
    shown = image();
    for (int y : RowTops) {
        EXPECT_EQ(shown.pixel(150, y), Grid) << y;
        EXPECT_EQ(shown.pixel(150, y + 1), White) << y;
    }
}

TEST_F(ListBoxExTest, SelectedRowsUseTheBlendedSelectionColours)
{
    list.setSelectionStyle(1);
    list.setSelColor(0xFF8C1A);
    list.setGridLines(false);
    addLines(3);
    list.Refresh();
    showList();
    list.setListIndex(1);
    const QImage focused = image();
    EXPECT_EQ(focused.pixel(150, 16 + 5), toQColor(blendColor(0xFF8C1A, 0xFFFFFF, 150)).rgb());
    EXPECT_EQ(focused.pixel(150, 16 + 1), toQColor(blendColor(0xFF8C1A, 0, 250)).rgb());    // outline
    EXPECT_EQ(focused.pixel(0, 16 + 5), White);                                            // x 0 is left out
    EXPECT_EQ(focused.pixel(150, 40), White);

    list.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(image().pixel(150, 16 + 5), toQColor(blendColor(0xFF8C1A, 0xFFFFFF, 75)).rgb());

    list.setSelectionStyle(0);
    EXPECT_EQ(image().pixel(150, 16 + 5), qRgb(0x1A, 0x8C, 0xFF));
}

TEST_F(ListBoxExTest, AnAmpersandIsDrawnAsItIs)
{
    list.AddItem("x");
    list.AddItem("&x");
    list.Refresh();
    const QImage shown = image();
    const int plain = rightmostInk(shown, 1, 16);
    const int withAmpersand = rightmostInk(shown, 17, 32);
    ASSERT_NE(plain, -1);
    EXPECT_GE(withAmpersand - plain, QFontMetrics(list.font()).horizontalAdvance('&') - 1);
}

TEST_F(ListBoxExTest, AMissingIconIsLeftOutAndTheRowsAfterItAreDrawn)
{
    list.setShowIcon(true);
    list.AddItem("first", -1, 3);
    list.AddItem("second");
    list.Refresh();
    const QImage shown = image();
    EXPECT_NE(rightmostInk(shown, 17, 32), -1);
    EXPECT_EQ(shown.pixel(150, 16), Grid);
}

TEST_F(ListBoxExTest, ClickAndKeyEventsComeInOrder)
{
    addLines(5);
    list.Refresh();
    showList();
    EventLog events(list);
    click(2);
    EXPECT_EQ(events.names, (std::vector<std::string>{"SelChange", "MouseDown", "MouseUp", "MouseClick"}));
    EXPECT_EQ(list.ListIndex(), 2);

    list.setMultiSelect(true);
    events.names.clear();
    click(3);
    EXPECT_EQ(events.names,
              (std::vector<std::string>{"SelChange", "MouseDown", "SelChange", "MouseUp", "MouseClick"}));
}

TEST_F(ListBoxExTest, ClicksBelowTheLastLineDoNothing)
{
    addLines(3);
    list.Refresh();
    showList();
    list.setListIndex(1);
    EventLog events(list);
    for (int row : {3, 4, 7})
        click(row);
    EXPECT_EQ(events.count("SelChange"), 0);
    EXPECT_EQ(events.count("MouseDown"), 0);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxExTest, NavigationKeysMoveTheCurrentLineAndPressButton999)
{
    addLines(20);
    list.Refresh();
    showList();
    list.setListIndex(0);
    EventLog events(list);
    QTest::keyClick(&list, Qt::Key_PageDown);
    EXPECT_EQ(list.ListIndex(), 8);
    EXPECT_EQ(topRow(), 1);
    EXPECT_EQ(selection(list), std::vector<int>{8});
    EXPECT_EQ(events.names, (std::vector<std::string>{"SelChange", "MouseDown"}));
    EXPECT_EQ(events.mouseDown.at(0), (std::vector<float>{999, 0, 8, 0}));

    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.ListIndex(), 19);
    EXPECT_EQ(topRow(), 12);
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(topRow(), 0);

    events.names.clear();
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_A);
    QTest::keyClick(&list, Qt::Key_End);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(events.count("SelChange"), 1);  // End only
}

TEST_F(ListBoxExTest, KeysOnAnEmptyListDoNothing)
{
    list.Refresh();
    showList();
    EventLog events(list);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown})
        QTest::keyClick(&list, key);
    EXPECT_TRUE(events.names.empty());
}

TEST_F(ListBoxExTest, CtrlAndShiftClicksBuildAMultipleSelection)
{
    addLines(8);
    list.Refresh();
    list.setMultiSelect(true);
    showList();
    click(2);
    click(5, Qt::ShiftModifier);
    EXPECT_EQ(selection(list), (std::vector<int>{2, 3, 4, 5}));
    click(3, Qt::ControlModifier);
    EXPECT_EQ(selection(list), (std::vector<int>{2, 4, 5}));
    click(0, Qt::ControlModifier);
    EXPECT_EQ(selection(list), (std::vector<int>{0, 2, 4, 5}));
    click(1, Qt::ShiftModifier);                  // the anchor moved to line 0
    EXPECT_EQ(selection(list), (std::vector<int>{0, 1}));
    click(6, Qt::ControlModifier, Qt::RightButton);
    EXPECT_EQ(selection(list), std::vector<int>{6});
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(list), (std::vector<int>{6, 7}));
}

TEST_F(ListBoxExTest, SelectAllAndClearSelection)
{
    addLines(3);
    list.Refresh();
    list.setListIndex(1);
    list.SelectAll();
    EXPECT_EQ(selection(list), (std::vector<int>{0, 1, 2}));
    list.ClearSelection();
    EXPECT_EQ(selection(list), std::vector<int>{1});
}

TEST_F(ListBoxExTest, AMultipleSelectionDragSelectsARangeAndReportsOnRelease)
{
    addLines(8);
    list.Refresh();
    list.setMultiSelect(true);
    showList();
    EventLog events(list);
    send(&list, QEvent::MouseButtonPress, rowCentre(1), Qt::LeftButton, Qt::LeftButton);
    for (int row : {2, 3, 4})
        send(&list, QEvent::MouseMove, rowCentre(row), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(selection(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(events.count("SelChange"), 1);
    send(&list, QEvent::MouseButtonRelease, rowCentre(4), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(events.count("SelChange"), 2);
    EXPECT_EQ(events.count("MouseUp"), 1);
}

TEST_F(ListBoxExTest, ASingleSelectionDragBelowTheListScrollsToTheEnd)
{
    addLines(20);
    list.Refresh();
    showList();
    EventLog events(list);
    send(&list, QEvent::MouseButtonPress, rowCentre(6), Qt::LeftButton, Qt::LeftButton);
    send(&list, QEvent::MouseMove, QPointF(40, 133), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(topRow(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return topRow() == 12; }, 3000));
    QTest::qWait(100);
    EXPECT_EQ(topRow(), 12);
    EXPECT_EQ(selection(list), std::vector<int>{19});
    EXPECT_EQ(events.count("SelChange"), 1 + 12);   // the press, then one for each of lines 8 .. 19
    send(&list, QEvent::MouseButtonRelease, QPointF(40, 133), Qt::LeftButton, Qt::NoButton);
    // A click after the drag selects again.
    click(0);
    EXPECT_EQ(list.ListIndex(), 12);
}

TEST_F(ListBoxExTest, WheelScrollsOneLinePerNotch)
{
    addLines(20);
    list.Refresh();
    showList();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QWheelEvent event(QPointF(40, 40), list.mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&list, &event);
    };
    wheel(-120);
    EXPECT_EQ(topRow(), 1);
    wheel(-240);
    EXPECT_EQ(topRow(), 3);
    wheel(-40);
    wheel(-40);
    EXPECT_EQ(topRow(), 3);
    wheel(-40);
    EXPECT_EQ(topRow(), 4);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(topRow(), 4);
    wheel(120 * 10);
    EXPECT_EQ(topRow(), 0);
    wheel(-120 * 50);
    EXPECT_EQ(topRow(), 12);
}

TEST_F(ListBoxExTest, MouseEnterAndLeaveComeOncePerVisit)
{
    addLines(3);
    list.Refresh();
    showList();
    EventLog events(list);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&list, &enter);
    send(&list, QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
    send(&list, QEvent::MouseMove, QPointF(12, 30), Qt::NoButton, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&list, &leave);
    QApplication::sendEvent(&list, &leave);
    send(&list, QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(events.names, (std::vector<std::string>{"MouseEnter", "MouseLeave", "MouseEnter"}));
}

TEST_F(ListBoxExTest, RemoveAndClear)
{
    addLines(4);
    list.Refresh();
    list.setListIndex(3);
    list.Remove(-1);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(errorOf([&] { list.Remove(3); }), 5);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
}

TEST_F(ListBoxExTest, ALineAddedToASortedListWaitsForTheNextRefresh)
{
    for (const char* t : {"b", "A", "c"})
        list.AddItem(t);
    list.setSortOrder(-1);
    EXPECT_EQ(list.List(0), "A");
    list.AddItem("0");
    EXPECT_EQ(list.List(3), "0");
    list.Refresh();
    EXPECT_EQ(list.List(0), "0");
}

TEST_F(ListBoxExTest, FieldWritesKeepTheLineInPlace)
{
    addLines(3);
    list.setListIcon(2, 5);
    list.setListBold(0, true);
    list.setList(0, "renamed");
    EXPECT_EQ(list.List(2), "line 2");
    EXPECT_EQ(list.ListIcon(2), 5);
    EXPECT_TRUE(list.ListBold(0));
    EXPECT_EQ(list.List(0), "renamed");
    EXPECT_EQ(errorOf([&] { list.setListBold(3, true); }), 5);
    EXPECT_EQ(errorOf([&] { list.setList(-1, "x"); }), 5);
}

TEST_F(ListBoxExTest, IconsSitInTheirColumnBeforeTheText)
{
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    list.setImageList(std::make_shared<QList<Picture>>(QList<Picture>{Picture::bitmap(red)}));
    list.resize(300, 88);                       // four rows of 22
    list.setRowHeight(22);
    list.setShowIcon(true);
    list.setGridLines(false);
    list.AddItem("first", -1, 1);
    list.AddItem("second", -1, 7);              // no such icon: the row is drawn without one
    list.AddItem("third", -1, 1);
    list.Refresh();
    const QImage shown = image();
    // The 18 x 18 box at (2, y + 2) centres the 10 x 10 icon at (6, y + 6).
    for (int y : {0, 44}) {
        EXPECT_EQ(shown.pixel(6, y + 6), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(shown.pixel(15, y + 15), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(shown.pixel(5, y + 6), White) << y;
        EXPECT_EQ(shown.pixel(16, y + 15), White) << y;
    }
    EXPECT_EQ(shown.pixel(6, 22 + 6), White);
    // The text starts right of the icon column (25) plus 5.
    QImage textOnly = shown.copy(0, 22, 30, 22);
    EXPECT_EQ(rightmostInk(textOnly, 0, 22), -1);
    EXPECT_NE(rightmostInk(shown, 22, 44), -1);
}

TEST_F(ListBoxExTest, TextAlignmentCentresTheText)
{
    list.AddItem("centre");
    list.setTextAlignment(1);
    list.Refresh();
    const QImage shown = image();
    const int right = rightmostInk(shown, 1, 16);
    const int width = QFontMetrics(list.font()).horizontalAdvance("centre");
    const int drawWidth = 300 - (bar()->isHidden() ? 0 : bar()->width());
    EXPECT_NEAR(right, 5 + (drawWidth - 5 + width) / 2, 3);
}

TEST_F(ListBoxExTest, PropertyWritesAreReportedByName)
{
    QSignalSpy reports(&list, &ListBoxEx::PropertyChanged);
    list.setForeColor(0x123456);
    list.setForeColor(0x123456);
    list.setGridLines(false);
    list.setRowHeight(20);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports.at(0).at(0).toString(), "ForeColor");
    EXPECT_EQ(reports.at(1).at(0).toString(), "GridLines");
    EXPECT_EQ(reports.at(2).at(0).toString(), "RowHeight");
}

TEST_F(ListBoxExTest, TheListScrollsWithFlatAndStandardBars)
{
    addLines(20);
    list.Refresh();
    for (bool flat : {false, true}) {
        list.setFlatScrollBar(flat);
        list.setListIndex(list.ListCount());
        EXPECT_EQ(topRow(), 12) << flat;
        list.setListIndex(0);
        EXPECT_EQ(topRow(), 0) << flat;
    }
}

TEST_F(ListBoxExTest, ADoubleClickRaisesDbClickOnce)
{
    addLines(3);
    list.Refresh();
    showList();
    EventLog events(list);
    click(1);
    QTest::mouseDClick(&list, Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(events.count("DbClick"), 1);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST(ListBoxExBorder, TheBorderFollowsAppearanceAndBorderStyle)
{
    ListBoxEx list;
    list.resize(100, 60);
    list.Refresh();
    QImage shown = list.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 30), toQColor(vbButtonShadow).rgb());     // sunken 3D edge
    EXPECT_EQ(shown.pixel(1, 30), toQColor(vb3DDKShadow).rgb());
    EXPECT_EQ(shown.pixel(2, 30), 0xFFFFFFFFu);
    list.setAppearance(0);
    shown = list.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 30), toQColor(vbWindowFrame).rgb());      // flat single line
    EXPECT_EQ(shown.pixel(1, 30), 0xFFFFFFFFu);
    list.setBorderStyle(0);
    EXPECT_EQ(list.grab().toImage().pixel(0, 30), 0xFFFFFFFFu);
}

TEST_F(ListBoxExTest, GradientsRunFromTheSecondColourToTheFirst)
{
    list.setGridLines(false);
    list.setBackGradientCol(0x000000);
    list.setBackGradient(3);
    addLines(2);
    list.Refresh();
    QImage shown = image();
    EXPECT_EQ(shown.pixel(250, 0), qRgb(0, 0, 0));                 // BackGradientCol at the top
    EXPECT_EQ(shown.pixel(250, 128), White);                       // BackColor at the bottom
    list.setSelGradient(1);
    list.setSelGradientCol(0x0000FF);
    list.setSelColor(0x00FF00);
    list.setListIndex(0);
    shown = image();
    const int drawWidth = 300 - (bar()->isHidden() ? 0 : bar()->width());
    EXPECT_EQ(shown.pixel(0, 5), qRgb(255, 0, 0));                 // the selected row from SelGradientCol
    EXPECT_EQ(shown.pixel(drawWidth - 1, 5), qRgb(0, 255, 0));     // to SelColor at the right
}

TEST_F(ListBoxExTest, TheScrollBarScrollsTheListWithinItsRange)
{
    addLines(20, QStringLiteral("W"));
    list.AddItem("WWWWWWWWWWWWWWWWWWWW");        // line 20: only it is long
    list.Refresh();
    showList();
    ASSERT_EQ(bar()->maximum(), 13);
    const QRect drawing(0, 0, 300 - bar()->width(), 129);
    const QImage before = image().copy(drawing);
    bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(topRow(), 13);
    EXPECT_GT(rightmostInk(image().copy(drawing), 113, 129), rightmostInk(before, 113, 129));   // the long line
    bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(topRow(), 13);
    bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(topRow(), 8);
    QWheelEvent turn(QPointF(5, 5), bar()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar(), &turn);
    EXPECT_EQ(topRow(), 7);                      // one line a notch over the bar too
}
