/*
 * Tests the popup that shows the whole text of a row too long for the list. The first group calls
 * placePopup with a filled request and checks numbers alone: whether a popup is due, its box, the
 * wrapped text and where the text starts. The second sends pointer events to a real ListBoxEx and
 * watches its popup, including events that land on the popup and must act on the list beneath. The
 * last test draws texts and looks at the pixels.
 */
#include "controls/listboxex.h"
#include "controls/listboxex_popup.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace vantrel::controls;

namespace {

class PlacePopup : public ::testing::Test {
protected:
    PopupRequest request;
    // QFontMetrics has no default constructor, so this starts with the default font, and SetUp
    // replaces it with the metrics of the request's font.
    QFontMetrics metrics{QFont()};

    void SetUp() override
    {
        request.drawFont = QFont(QStringLiteral("DejaVu Sans"), 8);
        metrics = QFontMetrics(request.drawFont);
        request.text = QStringLiteral("2026-12-31 01:00:00  ¤  C:/Program Files/Mozilla Firefox/distribution written");
        // Rows count from 1: row 3 begins two pitches below the top of the list.
        request.row = 3;
        request.rowPitch = 16.125;
        request.drawWidth = 200;
        // The list starts at 100 on a screen 1600 wide, which leaves room for the text in one
        // line. The tests change only what they need from here.
        request.listRect = QRect(100, 50, 200, 129);
        request.screenRect = QRect(0, 0, 1600, 900);
    }
    int textWidth() const { return metrics.horizontalAdvance(request.text); }
};

} // namespace

TEST_F(PlacePopup, ATextAsWideAsTheListGetsThePopup)
{
    // The text is measured against the drawing width less the icon column. Equal widths already
    // bring the popup, one spare pixel prevents it, and an icon column of 1 uses up that pixel.
    request.drawWidth = textWidth();
    EXPECT_TRUE(placePopup(request).has_value());
    request.drawWidth = textWidth() + 1;
    EXPECT_FALSE(placePopup(request).has_value());
    request.iconColumnWidth = 1;            // the icon column takes its share
    EXPECT_TRUE(placePopup(request).has_value());
}

TEST_F(PlacePopup, OneLineBoxSitsOverTheRow)
{
    const auto placement = placePopup(request);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->box, QRect(100 + 2, 50 + 35, textWidth() + 12, 15));   // 2 * 16.125 + 3 = 35.25
    EXPECT_EQ(placement->text, request.text);
    EXPECT_EQ(placement->textOrigin.x(), 5);
    // The text is centred in the row's pitch, not in the box of 15, and then raised by 2. A font
    // height of 14 would give (16.125 - 14) / 2 - 2 = -0.94, so -1.
    EXPECT_EQ(placement->textOrigin.y(), qRound((16.125 - metrics.height()) / 2 - 2));
}

TEST_F(PlacePopup, NearTheScreensRightEdgeTheTextIsWrappedAndKeptOnScreen)
{
    request.listRect = QRect(1450, 50, 120, 129);
    request.drawWidth = 120;
    request.iconColumnWidth = 4;
    // The room runs from behind the icon column to the screen's right edge: 1600 - 1454 = 146. The
    // box is then 136 wide, and each wrapped line must stay under 131.
    const int room = 1600 - (1450 + 4);
    ASSERT_LT(room, textWidth());
    const auto placement = placePopup(request);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->box.width(), room - 10);
    EXPECT_LE(placement->box.right(), request.screenRect.right());
    const QStringList lines = placement->text.split('\n');
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LT(metrics.horizontalAdvance(line), room - 15) << line.toStdString();
    EXPECT_EQ(placement->textOrigin.y(), 5);
    EXPECT_GE(placement->box.height(), lines.size() * metrics.height() + 10);
}

TEST_F(PlacePopup, TheScreenHoldingTheListSetsTheRoom)
{
    // The room is counted to this screen's right edge, 2880 - 1700 = 1180. The screen's width
    // alone, without its left edge, would make it negative.
    request.screenRect = QRect(1600, 0, 1280, 1024);      // a second screen to the right
    request.listRect = QRect(1700, 50, 200, 129);
    const auto placement = placePopup(request);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->text, request.text);            // room to the second screen's edge
}

TEST_F(PlacePopup, NoPopupWithoutRoomForOneCharacter)
{
    request.listRect = QRect(1585, 50, 10, 129);
    request.drawWidth = 10;
    // The room is 1600 - 1585 = 15, and wrapped lines have to be narrower than the room less 15,
    // so nothing fits.
    EXPECT_FALSE(placePopup(request).has_value());
    request.listRect = QRect(1700, 50, 10, 129);         // past the edge: negative room
    EXPECT_FALSE(placePopup(request).has_value());
}

namespace {

class ListPopup : public ::testing::Test {
protected:
    QWidget window;
    // The window is the parent and deletes the list. It has to be declared first, because this
    // initialiser already uses it.
    ListBoxEx* list = new ListBoxEx(&window);

    void SetUp() override
    {
        vantrel::platform::PropertyBag bag;
        // A fixed row height lets the tests aim by numbers: y 8 is on the short line, 24 on the
        // long one and 60 below both.
        bag.write("RowHeight", 16);
        bag.write("BorderStyle", 0);
        list->readProperties(bag);
        list->setGeometry(0, 0, 150, 129);
        window.resize(200, 200);
        window.move(50, 50);
        list->AddItem("short");
        list->AddItem("a line far too long to fit into the narrow event log of this test");
        list->Refresh();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Looks among the list's children at each call and gives null when there is no popup, hence
    // the ASSERT that opens the first test.
    ListBoxExPopup* popup() const { return list->findChild<ListBoxExPopup*>(); }
    // Delivers the move straight to the list and returns when it has been handled, so the popup
    // can be checked on the next line. The real cursor does not move.
    void moveTo(QPointF at)
    {
        QMouseEvent event(QEvent::MouseMove, at, list->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list, &event);
    }
    void wheel()
    {
        QWheelEvent event(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &event);
    }
};

} // namespace

TEST_F(ListPopup, ShowsTheWholeTextOfALongRowOnly)
{
    ASSERT_TRUE(popup());
    moveTo(QPointF(20, 8));
    EXPECT_TRUE(popup()->isHidden());
    moveTo(QPointF(20, 24));
    ASSERT_TRUE(popup()->isVisible());
    // The second row begins at 16, and the box sits 3 below a row's top and 2 in from the left, as
    // in the placement tests.
    EXPECT_EQ(popup()->placement().box.topLeft(), list->mapToGlobal(QPoint(2, 19)));
    EXPECT_TRUE(popup()->windowFlags() & Qt::ToolTip);
    moveTo(QPointF(20, 60));                                 // below the last line
    EXPECT_TRUE(popup()->isHidden());
}

TEST_F(ListPopup, TheWheelAndLeavingHideThePopup)
{
    moveTo(QPointF(20, 24));
    ASSERT_TRUE(popup()->isVisible());
    wheel();
    EXPECT_TRUE(popup()->isHidden());
    moveTo(QPointF(21, 24));                                 // the same row shows it again
    EXPECT_TRUE(popup()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list, &leave);
    EXPECT_TRUE(popup()->isHidden());
}

// The popup lies over the row under the pointer, and on X11 it takes the
// pointer from the list: the list is left and the popup gets the pointer's
// moves, presses and wheel turns.
TEST_F(ListPopup, PointerOnThePopupStillPointsAtTheList)
{
    int leaves = 0, moves = 0, presses = 0;
    QObject::connect(list, &ListBoxEx::MouseLeave, [&] { ++leaves; });
    QObject::connect(list, &ListBoxEx::MouseMove, [&](int, int, float, float) { ++moves; });
    QObject::connect(list, &ListBoxEx::MouseDown, [&](int, int, float, float) { ++presses; });
    // Takes a point in the list's coordinates but delivers the event to the popup in the popup's
    // own. A press counts its button among those held down; a move and a release have none held.
    const auto onPopup = [this](QEvent::Type type, QPoint listPoint, Qt::MouseButton button) {
        const QPoint global = list->mapToGlobal(listPoint);
        QMouseEvent event(type, popup()->mapFromGlobal(global), global, button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(popup(), &event);
    };
    moveTo(QPointF(20, 24));
    ASSERT_TRUE(popup()->isVisible());
    // The move that opened the popup went to the list itself; from here on only those sent to the
    // popup count.
    moves = 0;

    // A leave event carries no position, so the real cursor has to stand on the popup before the
    // list is told that it was left.
    QCursor::setPos(popup()->geometry().center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list, &leave);
    EXPECT_TRUE(popup()->isVisible()) << "onto the popup is not off the list";
    onPopup(QEvent::MouseMove, QPoint(30, 25), Qt::NoButton);
    EXPECT_EQ(moves, 1) << "a move on the popup reaches the list";
    EXPECT_TRUE(popup()->isVisible()) << "still on the long row";
    onPopup(QEvent::MouseButtonPress, QPoint(30, 25), Qt::LeftButton);
    onPopup(QEvent::MouseButtonRelease, QPoint(30, 25), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(list->ListIndex(), 1) << "the press selected the row under the popup";
    QEvent offPopup(QEvent::Leave);
    QApplication::sendEvent(popup(), &offPopup);
    EXPECT_EQ(leaves, 0) << "off the popup, still on the list";

    const QPoint over = popup()->geometry().center();
    QWheelEvent turn(popup()->mapFromGlobal(over), over, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(popup(), &turn);
    EXPECT_TRUE(popup()->isHidden()) << "the wheel on the popup reached the list";
    moveTo(QPointF(20, 24));
    ASSERT_TRUE(popup()->isVisible());
    // This point is above the popup, at y 8 - 19 = -11 in its coordinates, and must still reach
    // the list as its first row.
    onPopup(QEvent::MouseMove, QPoint(20, 8), Qt::NoButton);
    EXPECT_TRUE(popup()->isHidden()) << "the move onto the short row reached the list";
    moveTo(QPointF(20, 24));
    ASSERT_TRUE(popup()->isVisible());
    // Up and left of the list's corner is outside the popup too, which begins at 2, 19 inside the
    // list.
    QCursor::setPos(list->mapToGlobal(QPoint(0, 0)) - QPoint(20, 20));
    QEvent offBoth(QEvent::Leave);
    QApplication::sendEvent(popup(), &offBoth);
    EXPECT_EQ(leaves, 1) << "off the popup and off the list";
    EXPECT_TRUE(popup()->isHidden());
}

TEST_F(ListPopup, DrawsAnAmpersandAsItIs)
{
    ListBoxExPopup box(nullptr);
    // Shows the text at a fixed place and returns the rightmost column with a dark pixel, or -1 if
    // there is none. The outermost pixels are skipped, so a frame there is not taken for text.
    const auto inkRight = [&](const QString& text) {
        box.showPlacement({QRect(10, 10, 120, 20), QPoint(5, 0), text}, QFont(QStringLiteral("DejaVu Sans"), 9));
        const QImage shown = box.grab().toImage();
        int right = -1;
        for (int y = 1; y < shown.height() - 1; ++y)
            for (int x = 1; x < shown.width() - 1; ++x)
                if (qGray(shown.pixel(x, y)) < 100)
                    right = std::max(right, x);
        return right;
    };
    const int plain = inkRight(QStringLiteral("x"));
    ASSERT_GT(plain, 0);
    // Qt can read an ampersand in a label as the mark of a shortcut and leave it out. Then &x
    // would end where x alone ends, and not one ampersand further right; one pixel is allowed for
    // rounding.
    EXPECT_GE(inkRight(QStringLiteral("&x")) - plain,
              QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 9)).horizontalAdvance('&') - 1);
}
