/*
 * Checks a tab strip's model, storage, mouse handling and drawing, mostly through the image the
 * strip paints itself into. The fixture makes strips on one shown container, loads each from a
 * PropertyBag, and replaces two outside influences: the random numbers behind the shading and the
 * test for whether the pointer is over the strip. That makes pixels repeatable, and the count of
 * random calls shows whether a style 2 strip was painted. Tests then change properties or send
 * mouse events, and read back tab rectangles, signals and single pixels. The final test saves
 * pictures of the three styles.
 */
#include "controls/tabstrip.h"

#include "platform/msgbox.h"
#include "platform/olecolor.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

// These are compared with painted pixels exactly, so they have to match the strip's own style 2
// colours to the last unit.
const QColor XpEdge(145, 167, 180);
const QColor XpEdgeDark(145, 155, 156);
const QColor XpHot1(230, 139, 44);
const QColor XpHot2(255, 200, 60);
const QColor XpHot3(255, 199, 60);
const QColor XpFace(252, 252, 254);

// A pointer move over widget to pos, sent straight to it (QTest::mouseMove
// drops a move to where the pointer already is).
void moveTo(QWidget* widget, QPoint pos)
{
    // sendEvent runs the strip's handler before it returns, so callers can check HotTab() or a
    // pixel on the very next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Reads the strip's own image, not the screen, so other windows and the desktop theme's effects
// can't change the result.
QColor at(const TabStrip& strip, int x, int y) { return strip.image().pixelColor(x, y); }

// The rules editor's strip as its window saves it.
PropertyBag editorBag(int style = 2, int tabs = 2)
{
    // No icon or MouseIcon key is written, so each strip made from this bag also loads with some
    // keys missing.
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), style);
    bag.write(QStringLiteral("Tabs"), tabs);
    for (int i = 0; i < tabs; ++i)
        bag.write(QStringLiteral("TabCaption%1").arg(i), QString());
    bag.write(QStringLiteral("CurrentTab"), 0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    bag.write(QStringLiteral("Font"), font);
    bag.write(QStringLiteral("ShowFocusRect"), false);
    bag.write(QStringLiteral("HotTracking"), true);
    return bag;
}

// Strips are created with the container as parent and are deleted along with it. A test that loops
// over styles therefore gathers several strips on the same container, and each stays alive until
// the test ends.
class TabStripTest : public ::testing::Test {
protected:
    TabStripTest()
    {
        container.resize(900, 300);
        container.show();
    }

    // A strip on the container, loaded from bag, with a counting random
    // source that always gives `grain`.
    TabStrip* loaded(const PropertyBag& bag, int w = 785, int h = 137)
    {
        auto* strip = new TabStrip(&container);
        // Both hooks go in before loading, so a paint caused by loading already uses them. The
        // hooks read grain and pointerOver at each call, so a test can change these for a strip
        // that already exists.
        strip->setRandomSource([this] {
            ++randomCalls;
            return grain;
        });
        strip->setPointerOverProbe([this](const TabStrip&) { return pointerOver; });
        strip->readProperties(bag);
        strip->resize(w, h);
        strip->show();
        return strip;
    }

    TabStrip* editorStrip(int style = 2)
    {
        TabStrip* strip = loaded(editorBag(style));
        // The bag holds empty captions, so the real ones are set afterwards, which lays the tabs
        // out again. Tests rely on starting with tab 0 current.
        strip->setTabCaption(0, QStringLiteral("  GRIGLIA  "));
        strip->setTabCaption(1, QStringLiteral("  EDITOR GRIGLIA  "));
        strip->setCurrentTab(0);
        return strip;
    }

    // A point in the middle of the tab's stored rectangle.
    static QPoint middleOf(const TabStrip& strip, int tab)
    {
        // The rectangle is read at the time of the call. Points have to be asked for again after a
        // caption, icon, font or selection change, because the frames move.
        const TabStrip::TabInfo& t = strip.tabInfo(tab);
        return QPoint(t.Left + t.Width / 2, t.Top + t.Height / 2);
    }

    QWidget container;
    double grain = 0.99;
    int randomCalls = 0;
    bool pointerOver = true;
};

// Each report carries the property's name as its first argument. Names are kept in order and with
// repeats, so comparing the list also catches a doubled or misplaced report.
QStringList reportsOf(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& call : spy)
        names << call.at(0).toString();
    return names;
}

} // namespace

// ---- Model -------------------------------------------------------------------

TEST_F(TabStripTest, CurrentTabOutOfRangeSelectsTheFirstTab)
{
    // 2 is the first index past the end of two tabs. Tab 1 is selected beforehand so that falling
    // back to 0 can be seen, and the fallback reports a property change but no TabClick.
    for (const int value : {5, 2, -1}) {
        TabStrip* strip = editorStrip();
        strip->setCurrentTab(1);
        QSignalSpy clicks(strip, &TabStrip::TabClick);
        QSignalSpy reports(strip, &TabStrip::propertyChanged);
        strip->setCurrentTab(value);
        EXPECT_EQ(strip->CurrentTab(), 0) << value;
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(reportsOf(reports), QStringList{QStringLiteral("CurrentTab")});
    }
}

TEST_F(TabStripTest, TabsBelowOneIsIgnored)
{
    TabStrip* strip = editorStrip();
    strip->setCurrentTab(1);
    QSignalSpy reports(strip, &TabStrip::propertyChanged);
    for (const int value : {0, -1})
        strip->setTabs(value);
    EXPECT_EQ(strip->Tabs(), 2);
    // A count that is accepted puts the selection back to 0, so tab 1 still being current shows
    // that these calls were dropped before doing anything.
    EXPECT_EQ(strip->CurrentTab(), 1);
    EXPECT_EQ(reports.count(), 0);

    // The count is 16-bit: more overflows, and nothing changes.
    try {
        // Too small a count is ignored, but one above 32767 raises an error. Loading treats the
        // same mistake differently and cuts the count down.
        strip->setTabs(40000);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), rterr::Overflow);
    }
    EXPECT_EQ(strip->Tabs(), 2);
}

TEST_F(TabStripTest, GrowingKeepsCaptionsAndSelectsTheFirstTab)
{
    TabStrip* strip = editorStrip();
    strip->setCurrentTab(1);
    QSignalSpy clicks(strip, &TabStrip::TabClick);
    QSignalSpy reports(strip, &TabStrip::propertyChanged);
    strip->setTabs(3);
    EXPECT_EQ(strip->Tabs(), 3);
    // Tab 1 still exists after growing, yet the selection goes back to 0. Code that adds tabs has
    // to select its tab afterwards.
    EXPECT_EQ(strip->CurrentTab(), 0);
    EXPECT_EQ(strip->TabCaption(1), QStringLiteral("  EDITOR GRIGLIA  "));
    EXPECT_EQ(strip->TabCaption(2), QString());
    EXPECT_FALSE(strip->TabIcon(2).has_value());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(reportsOf(reports), (QStringList{QStringLiteral("Tabs"), QStringLiteral("CurrentTab")}));

    strip->setTabs(1);
    EXPECT_EQ(strip->TabCaption(0), QStringLiteral("  GRIGLIA  "));
}

TEST_F(TabStripTest, FontSetAsOnAnyWidgetLaysOutAgainAndReports)
{
    auto* fresh = new TabStrip(&container);
    // The spy is attached before the defaults are set, so a report from either step would be
    // counted.
    QSignalSpy loading(fresh, &TabStrip::propertyChanged);
    fresh->initProperties();
    fresh->readProperties(editorBag());
    EXPECT_EQ(loading.count(), 0);   // neither fresh defaults nor loading report

    TabStrip* strip = editorStrip();
    // The width is copied as a number, since the font change below lays the tabs out again.
    const int width = strip->tabInfo(1).Width;
    QSignalSpy reports(strip, &TabStrip::propertyChanged);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(16);
    QWidget& widget = *strip;   // as any code that holds the strip as a plain widget
    // QWidget::setFont is not virtual, so the strip has to react to the font change itself, both
    // to lay out again and to report.
    widget.setFont(big);
    EXPECT_EQ(strip->Font(), big);
    EXPECT_GT(strip->tabInfo(1).Width, width);
    EXPECT_EQ(reportsOf(reports), QStringList{QStringLiteral("Font")});
}

TEST_F(TabStripTest, IndexOutsideTheTabsRaisesError9)
{
    TabStrip* strip = editorStrip();
    const auto expectError9 = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), rterr::SubscriptOutOfRange);
            EXPECT_EQ(error.description(), QStringLiteral("Subscript out of range"));
        }
    };
    // Both the readers and the writers check the index, here with the first one past the end and a
    // negative one. The last check shows that a refused write left the neighbouring caption alone.
    for (const int index : {2, -1}) {
        expectError9([&] { strip->TabCaption(index); });
        expectError9([&] { strip->setTabCaption(index, QStringLiteral("x")); });
        expectError9([&] { strip->TabIcon(index); });
        expectError9([&] { strip->setTabIcon(index, std::nullopt); });
    }
    EXPECT_EQ(strip->TabCaption(1), QStringLiteral("  EDITOR GRIGLIA  "));
}

TEST_F(TabStripTest, CaptionAndIconAreThoseOfTheCurrentTab)
{
    TabStrip* strip = editorStrip();
    QSignalSpy reports(strip, &TabStrip::propertyChanged);
    strip->setCurrentTab(1);
    strip->setCaption(QStringLiteral("second"));
    strip->setIcon(Picture::icon(QImage(16, 16, QImage::Format_ARGB32)));
    EXPECT_EQ(strip->TabCaption(1), QStringLiteral("second"));
    EXPECT_TRUE(strip->TabIcon(1).has_value());
    EXPECT_FALSE(strip->TabIcon(0).has_value());
    // The reports name the tab's own key, such as TabCaption1, not Caption or Icon. These are the
    // same names as the keys in the bag.
    EXPECT_EQ(reportsOf(reports), (QStringList{QStringLiteral("CurrentTab"), QStringLiteral("TabCaption1"),
                                               QStringLiteral("TabIcon1")}));
}

TEST_F(TabStripTest, AboutBoxNamesTheControl)
{
    TabStrip* strip = editorStrip();
    // While this handler is in scope the message box is recorded as a request that the test can
    // read.
    ScopedMsgBoxHandler boxes;
    strip->AboutBox();
    ASSERT_EQ(boxes.requests().size(), 1u);
    const MsgBoxRequest& box = boxes.requests().front();
    EXPECT_EQ(box.title, QStringLiteral("About"));
    EXPECT_EQ(box.prompt.split(QLatin1Char('\n')).first(), QStringLiteral("Tab Strip Control v1.0"));
    EXPECT_EQ(box.buttons, vbInformation | vbOKOnly);
}

// ---- Persistence -------------------------------------------------------------

TEST_F(TabStripTest, EmptyBagGivesTheDefaults)
{
    TabStrip* strip = loaded(PropertyBag());
    EXPECT_EQ(strip->Style(), 0);
    EXPECT_EQ(strip->Tabs(), 1);
    EXPECT_EQ(strip->CurrentTab(), 0);
    EXPECT_EQ(strip->TabCaption(0), QString());
    EXPECT_TRUE(strip->ShowFocusRect());
    EXPECT_TRUE(strip->HotTracking());
    EXPECT_FALSE(strip->MouseIcon().has_value());
    // With no font in the bag the strip takes the one of its parent.
    EXPECT_EQ(strip->Font(), container.font());
}

TEST_F(TabStripTest, SavingWritesEveryKeyEveryTime)
{
    TabStrip* strip = loaded(PropertyBag());
    strip->setTabs(3);
    PropertyBag saved;
    strip->writeProperties(saved);
    const QStringList keys{QStringLiteral("Style"),       QStringLiteral("Tabs"),          QStringLiteral("TabCaption0"),
                           QStringLiteral("TabIcon0"),    QStringLiteral("TabCaption1"),   QStringLiteral("TabIcon1"),
                           QStringLiteral("TabCaption2"), QStringLiteral("TabIcon2"),      QStringLiteral("CurrentTab"),
                           QStringLiteral("Font"),        QStringLiteral("ShowFocusRect"), QStringLiteral("HotTracking"),
                           QStringLiteral("MouseIcon")};
    for (const QString& key : keys)
        EXPECT_TRUE(saved.contains(key)) << key.toStdString();
    // Three tabs give 2 * 3 keys for captions and icons and 7 others, 13 in all. Matching the size
    // as well rules out extra keys. Unset icons and values equal to their defaults are written
    // too, unlike in the search box.
    EXPECT_EQ(saved.size(), keys.size());
    EXPECT_EQ(saved.read<int>(QStringLiteral("Style"), -1), 0);
    EXPECT_EQ(saved.read<bool>(QStringLiteral("ShowFocusRect"), false), true);
}

TEST_F(TabStripTest, SavedSettingsLoadBackTheSame)
{
    TabStrip* strip = editorStrip();
    // The count has to be set before the selection, because growing the strip selects tab 0.
    strip->setTabs(3);
    strip->setTabCaption(2, QStringLiteral("third"));
    strip->setTabIcon(1, Picture::icon(QImage(16, 16, QImage::Format_ARGB32)));
    strip->setCurrentTab(2);
    strip->setMouseIcon(QCursor(Qt::CrossCursor));
    strip->setShowFocusRect(true);
    strip->setHotTracking(false);
    PropertyBag saved;
    strip->writeProperties(saved);

    TabStrip* copy = loaded(saved);
    EXPECT_EQ(copy->Style(), 2);
    EXPECT_EQ(copy->Tabs(), 3);
    EXPECT_EQ(copy->CurrentTab(), 2);
    EXPECT_EQ(copy->TabCaption(0), QStringLiteral("  GRIGLIA  "));
    EXPECT_EQ(copy->TabCaption(2), QStringLiteral("third"));
    EXPECT_TRUE(copy->TabIcon(1).has_value());
    EXPECT_FALSE(copy->TabIcon(0).has_value());
    EXPECT_EQ(copy->Font(), strip->Font());
    EXPECT_TRUE(copy->ShowFocusRect());
    EXPECT_FALSE(copy->HotTracking());
    ASSERT_TRUE(copy->MouseIcon().has_value());
    EXPECT_EQ(copy->MouseIcon()->shape(), Qt::CrossCursor);
    // The cursor picture is not assigned on load.
    EXPECT_EQ(copy->cursor().shape(), Qt::ArrowCursor);
    PropertyBag again;
    copy->writeProperties(again);
    // Only the key names are compared here; the values were checked one by one above.
    EXPECT_EQ(again.values().keys(), saved.values().keys());
}

TEST_F(TabStripTest, LoadingMendsACountOrCurrentTabOutOfRange)
{
    struct Case { int tabs, current, expectedTabs, expectedCurrent; };
    // A count below 1 becomes 1 and one above the 16-bit range becomes 32767, without an error.
    // The current tab is then judged against the mended count: 5 of 2 tabs falls back to 0, while
    // 1 of 100000 stays 1. For counts above 2 the bag has no captions for the later tabs, which
    // must load all the same.
    const Case cases[] = {{0, 0, 1, 0}, {-3, 0, 1, 0}, {2, 5, 2, 0}, {2, -1, 2, 0}, {3, 2, 3, 2}, {100000, 1, 32767, 1}};
    for (const Case& c : cases) {
        PropertyBag bag = editorBag(2, 2);
        bag.write(QStringLiteral("Tabs"), c.tabs);
        bag.write(QStringLiteral("CurrentTab"), c.current);
        TabStrip* strip = loaded(bag);
        EXPECT_EQ(strip->Tabs(), c.expectedTabs) << c.tabs << " " << c.current;
        EXPECT_EQ(strip->CurrentTab(), c.expectedCurrent) << c.tabs << " " << c.current;
    }
}

// ---- Selection ---------------------------------------------------------------

TEST_F(TabStripTest, PressOnAnotherTabSelectsItBeforeTabClickArrives)
{
    for (const int style : {0, 1, 2}) {
        TabStrip* strip = editorStrip(style);
        std::vector<std::pair<int, int>> events;   // (PreviousTab, CurrentTab inside the handler)
        // The handler records the selection as it stands during the signal, so this fails if
        // TabClick is raised before the new tab is current.
        QObject::connect(strip, &TabStrip::TabClick,
                         [&](short previous) { events.emplace_back(previous, strip->CurrentTab()); });
        QSignalSpy reports(strip, &TabStrip::propertyChanged);

        QTest::mousePress(strip, Qt::LeftButton, {}, middleOf(*strip, 1));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, middleOf(*strip, 1));
        QTest::mousePress(strip, Qt::LeftButton, {}, middleOf(*strip, 1));   // already current
        QTest::mouseRelease(strip, Qt::LeftButton, {}, middleOf(*strip, 1));
        QTest::mousePress(strip, Qt::RightButton, {}, middleOf(*strip, 0));
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(700, 100));      // the page area

        // Four presses hit a tab or the page, after a first one that selects tab 1, but just two
        // signals come. The first left press gives {0, 1}, the repeated one nothing, the right
        // press {1, 0}, since any of these two buttons selects, and the press on the page nothing.
        EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}})) << "style " << style;
        // A selection made with the mouse raises TabClick and no property report. setCurrentTab
        // does the reverse.
        EXPECT_EQ(reports.count(), 0);
    }
}

TEST_F(TabStripTest, ColumnsSharedWithTheCurrentTabSelectItsNeighbours)
{
    for (const int style : {0, 2}) {
        TabStrip* strip = editorStrip(style);
        strip->setTabs(3);
        strip->setCurrentTab(1);
        const TabStrip::TabInfo& current = strip->tabInfo(1);
        // The edges are kept as numbers because the selections made below move the frames.
        const int left = current.Left, right = current.Left + current.Width, y = current.Top + current.Height / 2;
        // The left neighbour reaches two columns in, the right one's Left is lowered by 2.
        EXPECT_EQ(strip->tabInfo(0).Left + strip->tabInfo(0).Width, left + 1) << style;
        EXPECT_EQ(strip->tabInfo(2).Left, right - 1) << style;

        struct Case { int x; int selected; };
        // A tab's hit range includes the column Left + Width. Tab 0 ends at left + 1 and tab 2
        // begins at right - 1, so two columns on each side belong to two tabs. There the neighbour
        // wins over the current tab, since a press that hit the current one would change nothing.
        const Case cases[] = {{left, 0}, {left + 1, 0}, {left + 2, 1}, {right - 2, 1}, {right - 1, 2}, {right, 2}};
        for (const Case& c : cases) {
            // The press before may have selected another tab, so each case starts from tab 1
            // again.
            strip->setCurrentTab(1);
            QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(c.x, y));
            EXPECT_EQ(strip->CurrentTab(), c.selected) << "style " << style << " x " << c.x;
        }
    }
}

TEST_F(TabStripTest, Style1TabsShareOneColumn)
{
    TabStrip* strip = editorStrip(1);
    const TabStrip::TabInfo& first = strip->tabInfo(0);
    EXPECT_EQ(strip->tabInfo(1).Left, first.Left + first.Width);
    strip->setCurrentTab(1);
    // The column where tab 1 begins is also the last one of tab 0, and a press there selects tab 0
    // although tab 1 is current.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(first.Left + first.Width, 10));
    EXPECT_EQ(strip->CurrentTab(), 0);
}

// ---- Hot tracking ------------------------------------------------------------

TEST_F(TabStripTest, HoveringATabMarksItAndTheTimerEndsTheMark)
{
    TabStrip* strip = editorStrip();
    const TabStrip::TabInfo& second = strip->tabInfo(1);
    moveTo(strip, middleOf(*strip, 1));
    EXPECT_EQ(strip->HotTab(), 1);
    // The orange mark of a hovered tab lies in rows 2 to 4.
    const int x = second.Left + second.Width / 2;
    EXPECT_EQ(at(*strip, x, 2), XpHot1);
    EXPECT_EQ(at(*strip, x, 3), XpHot2);
    EXPECT_EQ(at(*strip, x, 4), XpHot3);

    // Off every tab but still on the strip: the mark ends at once.
    moveTo(strip, QPoint(700, 100));
    EXPECT_EQ(strip->HotTab(), -1);
    EXPECT_EQ(at(*strip, x, 2), XpEdge);

    // Over the tab again, then the pointer leaves: the timer ends the mark.
    moveTo(strip, middleOf(*strip, 1));
    EXPECT_EQ(strip->HotTab(), 1);
    // Waiting runs the event loop, so the timer can fire. While the probe says the pointer is over
    // the strip, that must not end the mark.
    QTest::qWait(40);
    EXPECT_EQ(strip->HotTab(), 1);   // still over the strip
    pointerOver = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->HotTab() == -1; }, 1000));
    EXPECT_EQ(at(*strip, x, 2), XpEdge);

    // Where the pointer position is not followed outside the program's
    // windows, Qt's leave event ends the mark though the position stays.
    pointerOver = true;
    moveTo(strip, middleOf(*strip, 1));
    QEvent leave(QEvent::Leave);
    // The probe still says yes here, so the leave event alone has to end the mark. A later move
    // over the tab has to cancel its effect, or the mark would vanish again.
    QCoreApplication::sendEvent(strip, &leave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->HotTab() == -1; }, 1000));
    moveTo(strip, middleOf(*strip, 1));
    QTest::qWait(40);
    EXPECT_EQ(strip->HotTab(), 1);   // over it again
}

TEST_F(TabStripTest, HotTrackingOffNeitherRepaintsNorMarks)
{
    TabStrip* strip = editorStrip();
    moveTo(strip, middleOf(*strip, 1));
    ASSERT_EQ(strip->HotTab(), 1);
    // Switching it off removes the mark at once.
    strip->setHotTracking(false);
    EXPECT_EQ(strip->HotTab(), -1);
    EXPECT_EQ(at(*strip, middleOf(*strip, 1).x(), 2), XpEdge);

    // A style 2 strip draws random numbers when it paints, so an unchanged count means that
    // nothing was painted.
    const int calls = randomCalls;
    // The points are one column off the middle, so that each move goes to a position not used
    // before.
    moveTo(strip, middleOf(*strip, 0) + QPoint(1, 0));
    moveTo(strip, middleOf(*strip, 1) + QPoint(1, 0));
    EXPECT_EQ(randomCalls, calls);   // no repaint
    EXPECT_EQ(strip->HotTab(), -1);

    // Switching it on shows nothing until the pointer moves.
    strip->setHotTracking(true);
    EXPECT_EQ(randomCalls, calls);
    moveTo(strip, middleOf(*strip, 1));
    EXPECT_EQ(strip->HotTab(), 1);
    EXPECT_GT(randomCalls, calls);
}

TEST_F(TabStripTest, CursorOverATabIsTheMouseIcon)
{
    TabStrip* strip = editorStrip();
    moveTo(strip, middleOf(*strip, 0));
    EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);

    strip->setMouseIcon(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(strip->cursor().shape(), Qt::PointingHandCursor);   // assigned at once
    moveTo(strip, QPoint(700, 100));
    EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
    moveTo(strip, middleOf(*strip, 1));
    EXPECT_EQ(strip->cursor().shape(), Qt::PointingHandCursor);

    // Without hot tracking, moves do not touch the cursor. The hand that was set over the tab
    // therefore stays even over the page.
    strip->setHotTracking(false);
    moveTo(strip, QPoint(700, 100));
    EXPECT_EQ(strip->cursor().shape(), Qt::PointingHandCursor);   // unchanged without hot tracking
}

// ---- Drawing -----------------------------------------------------------------

TEST_F(TabStripTest, UnknownStyleLeavesThePreviousImage)
{
    TabStrip* strip = editorStrip();
    const QImage before = strip->image();
    strip->setStyle(3);
    // The caption and the selection are changed because either would alter a drawn picture. Equal
    // images thus show that drawing was skipped, not that it gave the same result.
    strip->setTabCaption(0, QStringLiteral("changed"));
    strip->setCurrentTab(1);
    EXPECT_EQ(strip->image(), before);
}

TEST_F(TabStripTest, TabGeometryFollowsCaptionsIconsAndSelection)
{
    for (const int style : {0, 2}) {
        TabStrip* strip = editorStrip(style);
        const QFontMetrics metrics(strip->Font());
        strip->setTabCaption(1, QString());
        const int blank = metrics.horizontalAdvance(QStringLiteral(" "));
        // Tab 0 current (4 wider, no indent), tab 1 with an empty caption as wide as " ".
        EXPECT_EQ(strip->tabInfo(0).Left, 0);
        // An unselected tab is its caption's width plus 10, and the current one is 4 wider, hence
        // 14. Both sums use the font's own metrics, so the test does not depend on which font is
        // installed.
        EXPECT_EQ(strip->tabInfo(0).Width, metrics.horizontalAdvance(QStringLiteral("  GRIGLIA  ")) + 14);
        EXPECT_EQ(strip->tabInfo(1).Width, blank + 10);
        EXPECT_EQ(strip->tabInfo(0).Height, metrics.height() + 6);
        // This is the stored value. The current tab is painted from row 0, two rows above its
        // stored top.
        EXPECT_EQ(strip->tabInfo(0).Top, 2);

        strip->setCurrentTab(1);
        EXPECT_EQ(strip->tabInfo(0).Left, 2);   // the two-column indent of an unselected first tab
        EXPECT_EQ(strip->tabInfo(1).Width, blank + 14);

        // An icon: 18 columns wider, the caption 9 columns right of the
        // centre, the icon 18 columns left of the caption.
        strip->setTabCaption(1, QStringLiteral("x"));
        const int textX = strip->tabInfo(1).TextX, width = strip->tabInfo(1).Width;
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        strip->setTabIcon(1, Picture::icon(red));
        const TabStrip::TabInfo& tab = strip->tabInfo(1);
        EXPECT_EQ(tab.Width, width + 18);
        // Being 18 wider moves the tab's centre by 9, and the icon pushes the caption another 9 to
        // the right.
        EXPECT_EQ(tab.TextX, textX + 9 + 9);
        const int iconTop = tab.Top + (tab.Height - 16) / 2;   // one row up on the current tab
        EXPECT_EQ(at(*strip, tab.TextX - 18, iconTop), QColor(Qt::red)) << style;
        // The icon covers the 16 columns from TextX - 18 to TextX - 3. TextX - 2 is the first one
        // past it and must not be red.
        EXPECT_EQ(at(*strip, tab.TextX - 3, iconTop + 8), QColor(Qt::red)) << style;
        EXPECT_NE(at(*strip, tab.TextX - 2, iconTop + 8), QColor(Qt::red)) << style;
    }
}

TEST_F(TabStripTest, CaptionsKeepTheirLayoutAfterASelectionChange)
{
    for (const int style : {0, 2}) {
        TabStrip* strip = editorStrip(style);
        const int first = strip->tabInfo(0).TextX, second = strip->tabInfo(1).TextX;
        const int frameLeft = strip->tabInfo(1).Left;
        // The selection is changed with a press, which repaints the frames but reuses the caption
        // positions from the last layout.
        QTest::mousePress(strip, Qt::LeftButton, {}, middleOf(*strip, 1));
        ASSERT_EQ(strip->CurrentTab(), 1);
        EXPECT_EQ(strip->tabInfo(0).TextX, first) << style;
        EXPECT_EQ(strip->tabInfo(1).TextX, second) << style;
        EXPECT_NE(strip->tabInfo(1).Left, frameLeft) << style;   // the frames move
        // A caption change lays them out again.
        strip->setTabCaption(0, strip->TabCaption(0));
        EXPECT_NE(strip->tabInfo(1).TextX, second) << style;
    }
}

TEST_F(TabStripTest, Style1WidthsComeFromTheBoldCaption)
{
    TabStrip* strip = editorStrip(1);
    QFont bold = strip->Font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Tab 0 is current and tab 1 is not, yet both are measured in bold with the same margins of 24
    // and 8.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(strip->tabInfo(i).Width, metrics.horizontalAdvance(strip->TabCaption(i)) + 24);
        EXPECT_EQ(strip->tabInfo(i).Height, metrics.height() + 8);
        EXPECT_EQ(strip->tabInfo(i).Top, 0);
    }
    EXPECT_EQ(strip->tabInfo(0).Left, 0);
}

TEST_F(TabStripTest, Style2MarksTheCurrentTabAndFramesThePage)
{
    TabStrip* strip = editorStrip();
    const TabStrip::TabInfo& current = strip->tabInfo(0);
    const int x = current.Left + current.Width / 2;
    // On the current tab the three mark colours fill rows 0 to 2, two rows higher than on a
    // hovered tab.
    EXPECT_EQ(at(*strip, x, 0), XpHot1);
    EXPECT_EQ(at(*strip, x, 1), XpHot2);
    EXPECT_EQ(at(*strip, x, 2), XpHot3);
    EXPECT_EQ(at(*strip, x, 5), XpFace);
    // The first tab, when current, has the dark left edge.
    EXPECT_EQ(at(*strip, 0, 10), XpEdgeDark);
    // The unselected tab has a plain top edge at row 2.
    const TabStrip::TabInfo& other = strip->tabInfo(1);
    EXPECT_EQ(at(*strip, other.Left + other.Width / 2, 2), XpEdge);

    // b is the row just below the tabs, where the page's top edge runs. rt and bt are the last
    // column and row of a strip of 785 by 137. The dark frame lies two pixels inside them, which
    // leaves room for the two shadow lines.
    const int b = current.Top + current.Height, rt = 784, bt = 136;
    EXPECT_EQ(at(*strip, 0, b + 20), XpEdgeDark);
    EXPECT_EQ(at(*strip, 400, b), XpEdgeDark);
    EXPECT_EQ(at(*strip, rt - 2, b + 20), XpEdgeDark);
    EXPECT_EQ(at(*strip, 400, bt - 2), XpEdgeDark);
    EXPECT_EQ(at(*strip, rt - 1, b + 20), QColor(208, 206, 191));
    EXPECT_EQ(at(*strip, rt, b + 20), QColor(227, 224, 208));
    EXPECT_EQ(at(*strip, 400, bt), QColor(227, 224, 208));
}

TEST_F(TabStripTest, Styles0And1FrameTabsAndPage)
{
    // System colours are looked up when the test runs, so the checks follow whatever palette
    // toQColor uses.
    const QRgb hl = toQColor(vb3DHighlight).rgb(), lt = toQColor(vb3DLight).rgb();
    const QRgb sh = toQColor(vbButtonShadow).rgb(), dk = toQColor(vb3DDKShadow).rgb();
    const QRgb black = qRgb(0, 0, 0);
    struct Probe { int x, y; QRgb color; };
    for (const int style : {0, 1}) {
        TabStrip* strip = editorStrip(style);
        const TabStrip::TabInfo& current = strip->tabInfo(0);
        const TabStrip::TabInfo& other = strip->tabInfo(1);
        const int b = current.Top + current.Height, mid = current.Left + current.Width / 2;
        const int otherMid = other.Left + other.Width / 2, rt = 784, bt = 136;
        // In style 0 the current tab starts at row 0 and the other one at row 2. In style 1 both
        // start at row 0 and differ in the second row, which is the highlight colour on the
        // current tab and white on the other.
        const std::vector<Probe> probes = style == 0
            ? std::vector<Probe>{{mid, 0, hl},         {mid, 1, lt},          {otherMid, 2, hl}, {otherMid, 3, lt},
                                 {0, b + 20, hl},      {1, b + 20, lt},       {rt - 1, b + 20, sh},
                                 {rt, b + 20, dk},     {400, bt - 1, sh},     {400, bt, dk},     {400, b, hl}}
            : std::vector<Probe>{{mid, 0, black},      {mid, 1, hl},          {otherMid, 0, black},
                                 {otherMid, 1, qRgb(255, 255, 255)},          {0, b + 20, black},
                                 {1, b + 20, hl},      {2, b + 20, hl},       {rt - 1, b + 20, sh},
                                 {rt, b + 20, black},  {400, bt, black},      {400, bt - 1, sh}, {400, b, black}};
        for (const Probe& p : probes)
            EXPECT_EQ(at(*strip, p.x, p.y).rgb(), p.color) << "style " << style << " at " << p.x << "," << p.y;
    }
}

TEST_F(TabStripTest, Style2ShadingStaysInItsRange)
{
    struct Case { double grain; bool drops; };
    for (const Case c : {Case{0.99, true}, Case{0.5, false}, Case{0.0, false}}) {
        grain = c.grain;
        TabStrip* strip = editorStrip();
        const TabStrip::TabInfo& current = strip->tabInfo(0);
        // The shading fills the rows between the page's top edge and the dark bottom edge at row
        // 134, so it runs from the row after b down to 133. Column 300 is well inside the frame.
        const int top = current.Top + current.Height + 1, bottom = 136 - 3;
        EXPECT_EQ(at(*strip, 300, top), XpFace) << c.grain;
        for (int y = top + 1; y <= bottom; ++y) {
            const QColor row = at(*strip, 300, y), above = at(*strip, 300, y - 1);
            ASSERT_GE(row.red(), 244);
            ASSERT_GE(row.green(), 243);
            ASSERT_GE(row.blue(), 238);
            ASSERT_LE(above.red() - row.red(), 1);
            ASSERT_GE(above.red() - row.red(), 0);
        }
        // With numbers above one half every channel drops by 1 a row down to its floor.
        const QColor last = at(*strip, 300, bottom);
        // From 252, 252, 254 the channels reach their floors of 244, 243, 238 after 8, 9 and 16
        // rows, and stay there. Three rows down they are at 249, 249, 251. A number of exactly 0.5
        // does not lower them.
        EXPECT_EQ(last, c.drops ? QColor(244, 243, 238) : XpFace) << c.grain;
        EXPECT_EQ(at(*strip, 300, top + 3), c.drops ? QColor(249, 249, 251) : XpFace) << c.grain;
    }
}

TEST_F(TabStripTest, EveryPaintDrawsFreshGrain)
{
    TabStrip* strip = editorStrip();
    const int calls = randomCalls;
    // Selecting a tab repaints the strip, and the count has to rise because the grain is drawn
    // anew and not kept from the last paint.
    strip->setCurrentTab(1);
    EXPECT_GT(randomCalls, calls);
}

TEST_F(TabStripTest, FocusRectangleOnlyInStyles0And1WithTheFocus)
{
    struct Case { int style; bool showFocusRect; bool drawn; };
    const Case cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {0, false, false}, {1, false, false}};
    for (const Case& c : cases) {
        TabStrip* strip = editorStrip(c.style);
        strip->setShowFocusRect(c.showFocusRect);
        // The picture without focus is taken first and used twice: it must differ from the focused
        // one just when a rectangle is due, and be matched again once the focus is gone.
        const QImage unfocused = strip->image();
        strip->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip->hasFocus(); }));
        if (c.style != 2) {
            EXPECT_EQ(strip->image() != unfocused, c.drawn) << "style " << c.style << " " << c.showFocusRect;
        } else {
            // The grain differs paint to paint; compare the tab row only.
            EXPECT_EQ(strip->image().copy(0, 0, 785, 2), unfocused.copy(0, 0, 785, 2));
        }
        // Besides testing that the rectangle goes away, this lets the strip of the next case start
        // without a focused neighbour.
        strip->clearFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->hasFocus(); }));
        if (c.style != 2) {
            EXPECT_EQ(strip->image(), unfocused);
        }
    }
}

TEST_F(TabStripTest, HotCaptionIsNavyInStyles0And1)
{
    const auto navyPixels = [](const TabStrip& strip, int tab) {
        const TabStrip::TabInfo& t = strip.tabInfo(tab);
        int count = 0;
        // The three columns left out on each side keep the frame lines and the columns shared with
        // a neighbour out of the count.
        for (int y = t.Top; y < t.Top + t.Height; ++y)
            for (int x = t.Left + 3; x < t.Left + t.Width - 3; ++x) {
                const QColor c = strip.image().pixelColor(x, y);
                // A pixel counts when its blue is more than 60 above both red and green. Navy at
                // 0, 0, 128 does; black, grey and the orange mark do not. The comparison adds 1 or
                // 0.
                count += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            }
        return count;
    };
    for (const int style : {0, 1, 2}) {
        TabStrip* strip = editorStrip(style);
        EXPECT_EQ(navyPixels(*strip, 1), 0) << style;
        moveTo(strip, middleOf(*strip, 1));
        ASSERT_EQ(strip->HotTab(), 1);
        EXPECT_EQ(navyPixels(*strip, 1) > 0, style != 2) << style;
        EXPECT_EQ(navyPixels(*strip, 0), 0) << style;
    }
}

TEST_F(TabStripTest, ResizingRedrawsThePageFrameToTheNewWidth)
{
    TabStrip* strip = editorStrip(0);
    strip->resize(500, 137);
    EXPECT_EQ(strip->image().width(), 500);
    // At a width of 500 the frame's two outer columns are 499 and 498. Finding them there shows
    // that the image was drawn anew and not cut off.
    EXPECT_EQ(at(*strip, 499, 100).rgb(), toQColor(vb3DDKShadow).rgb());
    EXPECT_EQ(at(*strip, 498, 100).rgb(), toQColor(vbButtonShadow).rgb());
}

// Every style in its states, saved side by side for a look.
TEST_F(TabStripTest, SavesAGalleryOfEveryStyle)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.fillRect(2, 2, 12, 12, QColor(40, 120, 200));
    }
    // A value above one half makes the style 2 shading darken down the page, so it can be seen in
    // the saved pictures.
    grain = 0.6;
    for (const int style : {0, 1, 2}) {
        const auto save = [&](TabStrip* strip, const char* state) {
            const QString name = QStringLiteral("%1/tabstrip_style%2_%3.png").arg(folder).arg(style).arg(state);
            EXPECT_TRUE(strip->image().save(name)) << name.toStdString();
        };
        TabStrip* strip = editorStrip(style);
        strip->resize(400, 100);
        save(strip, "first");
        strip->setCurrentTab(1);
        save(strip, "second");
        strip->setTabs(3);
        strip->setTabCaption(2, QStringLiteral("  THIRD  "));
        strip->setTabIcon(2, Picture::icon(icon));
        // Going from two to three tabs selected tab 0, so tab 1 is selected again before the hover
        // is shown.
        strip->setCurrentTab(1);
        // The point is asked for only after the caption, icon and selection are set, since each of
        // them moves the third tab.
        moveTo(strip, middleOf(*strip, 2));
        save(strip, "hot_icon");
        strip->setShowFocusRect(true);
        strip->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip->hasFocus(); }));
        save(strip, "focus");
    }
}
