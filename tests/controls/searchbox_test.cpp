/*
 * Drives a search box as a user and a host program would, and checks its text, signals, layout,
 * colours and stored settings. The fixture puts the box in an active window with a second widget
 * after it, so key presses, clicks and focus changes take their usual path. Its tests send input
 * to the box's inner editor and buttons, then read the outcome from getters, signals or painted
 * pixels. The bag tests need no shown window: they load a box from a PropertyBag, and most save it
 * into a second bag to compare. The last test writes a picture to look at.
 */
#include "controls/searchbox.h"

#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

// A shown window with a box and a second focusable widget after it.
class SearchBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 100);
        box.setGeometry(10, 10, 249, 40);   // 3735 twips wide, as the folder box
        next.setGeometry(10, 60, 100, 22);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Qt reports hasFocus() as true only inside the active window, so the focus checks below
        // depend on this step. A timeout is a fatal failure in SetUp, and googletest then skips
        // the test body.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // There are 1440 twips to the inch. At 96 dpi, 330 twips give 330 * 96 / 1440 = 22 pixels, and
    // 450 give 30; other values are rounded to the nearest pixel.
    int px(int twips) const { return qRound(twips * box.logicalDpiX() / 1440.0); }
    QRect textArea() const
    {
        return QRect(box.editor()->mapTo(&box, QPoint(0, 0)), box.editor()->size());
    }
    void typeKey(char c) { QTest::keyClick(box.editor(), c); }

    // The window must stay declared before its two children. They are destroyed first and take
    // themselves off its child list, so the window does not try to delete members of this fixture.
    QWidget window;
    SearchBox box{&window};
    QLineEdit next{&window};
};

} // namespace

// SetUp already asked for a height of 40, so the first check covers that too. A larger and a
// smaller request then have to end at the same 330 twips.
TEST_F(SearchBoxTest, HeightIsAlwaysTheBodysWhateverTheHostAsks)
{
    EXPECT_EQ(box.height(), px(330));
    box.resize(249, 80);
    EXPECT_EQ(box.height(), px(330));
    box.resize(249, 5);
    EXPECT_EQ(box.height(), px(330));
}

TEST_F(SearchBoxTest, LayoutOfTheTextAreaAndTheClearButton)
{
    const int w = 3735;
    // The icon moves the left edge from 50 to 450 twips, and the clear button moves the right edge
    // from w - 50 to w - 310. With both, the width is therefore w - 310 - 450 = w - 760. Left and
    // width are rounded to pixels separately, so a layout that rounds the right edge instead can
    // be one pixel off.
    const struct { bool icon, clear; int left, width; } cases[] = {
        {true, true, 450, w - 760},
        {true, false, 450, w - 500},
        {false, true, 50, w - 360},
        {false, false, 50, w - 100},
    };
    for (const auto& c : cases) {
        box.setButtonIcon(c.icon);
        box.setButtonClear(c.clear);
        EXPECT_EQ(textArea(), QRect(px(c.left), px(40), px(c.width), px(255))) << c.icon << c.clear;
        EXPECT_EQ(box.iconButton()->isVisibleTo(&box), c.icon);
        EXPECT_EQ(box.arrowButton()->isVisibleTo(&box), c.icon);
    }
    // The loop ends with the clear button switched off, so this also shows that its position is
    // kept while it is hidden.
    EXPECT_EQ(box.clearButton()->geometry().topLeft(), QPoint(px(w - 280), px(50)));
}

TEST_F(SearchBoxTest, ClearButtonShowsWithTextWithoutMovingTheTextArea)
{
    box.setText(QString());
    EXPECT_FALSE(box.clearButton()->isVisibleTo(&box));
    // The area is measured while the box is empty and the button hidden. Room for the button is
    // set aside by ButtonClear, not by the button being visible, so typing must not shift the
    // text.
    const QRect before = textArea();
    box.editor()->setFocus();
    typeKey('a');
    EXPECT_TRUE(box.clearButton()->isVisibleTo(&box));
    EXPECT_EQ(textArea(), before);

    // A right click on it does nothing; a left click empties the box.
    QTest::mouseClick(box.clearButton(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Text(), QStringLiteral("a"));
    // Focus is moved away first; otherwise the last check would pass even if the click did not
    // bring the focus back to the editor.
    next.setFocus();
    QTest::mouseClick(box.clearButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Text(), QString());
    EXPECT_FALSE(box.clearButton()->isVisibleTo(&box));
    EXPECT_TRUE(box.editor()->hasFocus());
}

TEST_F(SearchBoxTest, EveryKeyEventIsFollowedByAChange)
{
    QStringList log;
    QObject::connect(&box, &SearchBox::Change, [&] { log << "Change"; });
    QObject::connect(&box, &SearchBox::KeyDown, [&](short& k, short&) { log << QStringLiteral("KeyDown %1").arg(k); });
    QObject::connect(&box, &SearchBox::KeyPress, [&](short& k) { log << QStringLiteral("KeyPress %1").arg(k); });
    QObject::connect(&box, &SearchBox::KeyUp, [&](short& k, short&) { log << QStringLiteral("KeyUp %1").arg(k); });
    box.setText(QString());
    // Setting the text can raise Change as well, so the log starts again just before the key is
    // typed.
    log.clear();
    box.editor()->setFocus();
    typeKey('x');
    // One typed character gives four Change signals, the first of them before KeyPress. A handler
    // therefore can't take Change to mean that the text differs from the last time.
    EXPECT_EQ(log, (QStringList{"KeyDown 88", "Change", "KeyPress 120", "Change", "Change", "KeyUp 88", "Change"}));
}

TEST_F(SearchBoxTest, KeyPressHandlerChangesOrCancelsTheCharacter)
{
    // The character code is passed by reference and the slot runs before the emit returns, so what
    // it writes is what the box uses. Here a becomes b, z becomes 0 and is dropped, and c passes
    // through, which leaves "bc".
    QObject::connect(&box, &SearchBox::KeyPress, [](short& k) {
        if (k == 'a')
            k = 'b';
        else if (k == 'z')
            k = 0;
    });
    box.setText(QString());
    box.editor()->setFocus();
    typeKey('a');
    typeKey('z');
    typeKey('c');
    EXPECT_EQ(box.Text(), QStringLiteral("bc"));
}

TEST_F(SearchBoxTest, ReachingMaxLengthMovesTheFocusOnOnce)
{
    box.setMaxLength(3);
    box.setText(QString());
    box.editor()->setFocus();
    typeKey('a');
    typeKey('b');
    EXPECT_TRUE(box.editor()->hasFocus());
    typeKey('c');
    // The third character reaches the limit of 3, and the focus goes to the next widget in the tab
    // order.
    EXPECT_TRUE(next.hasFocus());
    // Key events in the full box move it no further.
    box.editor()->setFocus();
    QTest::keyClick(box.editor(), Qt::Key_Left);
    // The box still holds three characters and the arrow key raises key events, yet the focus
    // stays. Being full is not enough to move it; otherwise a user could not go back to edit a
    // full box.
    EXPECT_TRUE(box.editor()->hasFocus());
    // Text set from code that fills the box moves it too.
    box.setText(QStringLiteral("xyz"));
    // The old text was also three characters long, so setting text counts as filling the box even
    // when the length does not change.
    EXPECT_TRUE(next.hasFocus());

    box.setMaxLength(0);   // no limit: never
    box.editor()->setFocus();
    box.setText(QString(3, QLatin1Char('q')));
    EXPECT_TRUE(box.editor()->hasFocus());
    // With GotoNextTab off, neither the limit being set on a text of three characters nor a new
    // text of that length moves the focus.
    box.setGotoNextTab(false);
    box.setMaxLength(3);
    box.setText(QStringLiteral("abc"));
    EXPECT_TRUE(box.editor()->hasFocus());
}

TEST_F(SearchBoxTest, DisabledBox)
{
    QSignalSpy changes(&box, &SearchBox::Change);
    QSignalSpy reports(&box, &SearchBox::propertyChanged);
    // QWidget::setEnabled is not virtual, so a call through this reference runs Qt's own code. The
    // box has to notice the change by itself rather than rely on a setter of its own.
    QWidget& widget = box;   // as any code that holds the box as a plain widget
    widget.setEnabled(false);
    EXPECT_FALSE(box.Enabled());
    // The two button properties turn false as well, but a single report is made for the whole
    // change.
    EXPECT_EQ(reports.count(), 1);
    EXPECT_FALSE(box.iconButton()->isVisibleTo(&box));
    EXPECT_FALSE(box.clearButton()->isVisibleTo(&box));
    EXPECT_FALSE(box.ButtonClear());
    box.setText(QStringLiteral("path"));
    EXPECT_EQ(changes.count(), 0);
    box.setButtonClear(true);
    box.setButtonIcon(true);
    // Switching the buttons on has no effect while the box is disabled. The request is not kept
    // for later either, as the check after enabling shows.
    EXPECT_FALSE(box.ButtonClear());
    EXPECT_FALSE(box.ButtonIcon());
    QTest::mouseClick(box.clearButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Text(), QStringLiteral("path"));
    // The text keeps its colour though disabled.
    const QPalette palette = box.editor()->palette();
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Active, QPalette::Text));
    widget.setEnabled(true);
    EXPECT_FALSE(box.iconButton()->isVisibleTo(&box));   // the buttons stay away
    box.setText(QStringLiteral("again"));
    // The count is 1 and not 2: the Change left out for "path" is not made up for once the box is
    // enabled.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SearchBoxTest, ADisabledWindowLeavesTheBoxItsOwnState)
{
    box.setText(QStringLiteral("rule"));
    QSignalSpy changes(&box, &SearchBox::Change);
    QSignalSpy reports(&box, &SearchBox::propertyChanged);
    window.setEnabled(false);
    // Qt's isEnabled() is false for every child of a disabled window. Enabled() has to answer for
    // the box alone, so here the signals, the buttons and their setters go on working, unlike in
    // the test above.
    EXPECT_TRUE(box.Enabled());
    EXPECT_TRUE(box.ButtonClear());
    EXPECT_TRUE(box.ButtonIcon());
    box.setText(QStringLiteral("rule 2"));
    EXPECT_EQ(changes.count(), 1);
    box.setButtonIcon(false);
    EXPECT_FALSE(box.ButtonIcon());
    EXPECT_EQ(reports.count(), 2);   // Text and ButtonIcon, no Enabled
    window.setEnabled(true);
    EXPECT_TRUE(box.ButtonClear());
    EXPECT_TRUE(box.clearButton()->isVisibleTo(&box));
    EXPECT_EQ(reports.count(), 2);
}

TEST_F(SearchBoxTest, FontSetAsOnAnyWidgetIsTheTextsFont)
{
    QSignalSpy reports(&box, &SearchBox::propertyChanged);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(14);
    QWidget& widget = box;
    widget.setFont(font);
    EXPECT_EQ(box.Font(), font);
    EXPECT_EQ(box.editor()->font(), font);
    // Passing the font on to the editor must not cause a second report. The fatal check also keeps
    // at(0) from reading an empty list.
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).toString(), QStringLiteral("Font"));
}

TEST_F(SearchBoxTest, FocusBorderColours)
{
    // The pixel is taken from the middle of the top row, which is border in either corner style.
    // Grabbing the box checks what is painted, beside the colour that borderColor() returns.
    const auto border = [&] { return box.grab().toImage().pixelColor(box.width() / 2, 0); };
    next.setFocus();
    EXPECT_EQ(box.borderColor(), SearchBox::BorderColor);
    EXPECT_EQ(border(), QColor(127, 157, 185));
    box.setFocus();
    EXPECT_EQ(box.borderColor(), SearchBox::FocusBorderColor);
    EXPECT_EQ(border(), QColor(231, 150, 0));
    next.setFocus();
    EXPECT_EQ(border(), QColor(127, 157, 185));
    box.setEnabled(false);
    box.setFocus();
    EXPECT_EQ(box.borderColor(), SearchBox::BorderColor);
}

TEST_F(SearchBoxTest, AutoSelectSelectsTheWholeTextOnEntry)
{
    box.setText(QStringLiteral("hello"));
    // QLineEdit selects its whole text by itself when focus arrives with the Tab reason. A length
    // of 0 thus shows that the box holds this back while AutoSelect is off.
    box.editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box.SelLength(), 0);
    next.setFocus();
    box.setAutoSelect(true);
    box.editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 5);
}

TEST_F(SearchBoxTest, IconAndArrowClicksCarryTheButton)
{
    QList<int> icon, arrow;
    QObject::connect(&box, &SearchBox::IconClick, [&](short& b) { icon << b; });
    QObject::connect(&box, &SearchBox::ArrowClick, [&](short& b) { arrow << b; });
    QTest::mouseClick(box.iconButton(), Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseClick(box.iconButton(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(box.arrowButton(), Qt::MiddleButton, {}, QPoint(3, 3));
    // The codes are 1 for left, 2 for right and 4 for middle, listed in the order of the clicks.
    EXPECT_EQ(icon, (QList<int>{2, 1}));
    EXPECT_EQ(arrow, QList<int>{4});
    EXPECT_EQ(box.iconButton()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.clearButton()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SearchBoxTest, TextBoxClicksAndMoves)
{
    QStringList events;
    QObject::connect(&box, &SearchBox::Click, [&] { events << QStringLiteral("Click"); });
    QObject::connect(&box, &SearchBox::DblClick, [&] { events << QStringLiteral("DblClick"); });
    QObject::connect(&box, &SearchBox::MouseMove, [&](short&, short&, float& x, float&) {
        events << QStringLiteral("MouseMove %1").arg(x);
    });
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held, QPoint at = QPoint(5, 5)) {
        QMouseEvent event(type, QPointF(at), QPointF(box.editor()->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(box.editor(), &event);
    };
    // A double-click as the platform sends it, a move, then a single click.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QTest::mouseMove(box.editor(), QPoint(8, 5));
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(events.join(QLatin1Char(' ')).toStdString(), "Click DblClick MouseMove 8 Click");
}

TEST_F(SearchBoxTest, PropertyValues)
{
    // The setter turns 3 into 0 without an error but raises one for -1. Loading is stricter: a bag
    // that holds 3 raises an error.
    box.setAlignment(3);
    EXPECT_EQ(box.Alignment(), 0);
    box.setAlignment(2);
    EXPECT_EQ(box.Alignment(), 2);
    EXPECT_THROW(box.setAlignment(-1), RuntimeError);
    EXPECT_THROW(box.setMaxLength(-1), RuntimeError);
    const auto icon = box.Icon();
    // Neither an empty picture nor no picture at all takes the place of the current icon.
    box.setIcon(Picture::empty());
    box.setIcon(std::nullopt);
    EXPECT_EQ(box.Icon(), icon);
    box.setForeColor(rgbOle(255, 0, 0));
    EXPECT_EQ(box.CorDoTexto(), rgbOle(255, 0, 0));
    box.setPasswordChar(QStringLiteral("*x"));
    EXPECT_EQ(box.PasswordChar(), QStringLiteral("*"));
    EXPECT_EQ(box.editor()->echoMode(), QLineEdit::Password);
    box.setLocked(true);
    EXPECT_TRUE(box.editor()->isReadOnly());
}

TEST(SearchBoxBag, EmptyBagGivesTheDefaultsAndSavesOnlyTheIcon)
{
    QWidget window;
    SearchBox box(&window);
    box.readProperties(PropertyBag());
    EXPECT_EQ(box.Text(), QStringLiteral("Text1"));
    EXPECT_TRUE(box.ButtonClear());
    EXPECT_TRUE(box.ButtonIcon());
    EXPECT_TRUE(box.GotoNextTab());
    EXPECT_FALSE(box.AutoSelect());
    EXPECT_TRUE(box.RoundCorners());
    EXPECT_EQ(box.ToolTipArrow(), QString::fromUtf8("Clique aqui para mais op\u00e7\u00f5es"));
    EXPECT_EQ(box.ToolTipFechar(), QStringLiteral("Limpar texto"));
    EXPECT_TRUE(box.ToolTipIcon().isEmpty());
    PropertyBag saved;
    box.writeProperties(saved);
    // Values equal to their defaults are left out of the bag, so changing a default also changes
    // what old bags without that key load as.
    EXPECT_EQ(saved.values().keys(), QStringList{"Icon"});   // the picture is always stored
}

TEST(SearchBoxBag, RoundTripAsTheFolderBoxIsSaved)
{
    QWidget window;
    PropertyBag bag;
    bag.write(QStringLiteral("Alignment"), 2);
    bag.write(QStringLiteral("Locked"), true);
    bag.write(QStringLiteral("Enabled"), false);
    bag.write(QStringLiteral("Text"), QString());
    bag.write(QStringLiteral("ToolTipArrow"), QString());
    bag.write(QStringLiteral("ButtonClear"), false);
    bag.write(QStringLiteral("ButtonIcon"), false);
    bag.write(QStringLiteral("RoundCorners"), 7);
    bag.write(QStringLiteral("MaxLength"), 12);
    SearchBox box(&window);
    box.readProperties(bag);
    EXPECT_EQ(box.Alignment(), 2);
    EXPECT_TRUE(box.Locked());
    EXPECT_FALSE(box.Enabled());
    EXPECT_TRUE(box.Text().isEmpty());
    EXPECT_TRUE(box.RoundCorners());
    EXPECT_EQ(box.MaxLength(), 12);
    PropertyBag saved;
    box.writeProperties(saved);
    EXPECT_FALSE(saved.contains(QStringLiteral("RoundCorners")));   // 7 became 4, the default
    EXPECT_EQ(saved.read<int>(QStringLiteral("Alignment"), -1), 2);
    EXPECT_FALSE(saved.read<bool>(QStringLiteral("Enabled"), true));
    // The fallback "?" tells a stored empty text from a missing key. Empty text has to be stored,
    // since a missing Text loads as "Text1".
    EXPECT_EQ(saved.read<QString>(QStringLiteral("Text"), QStringLiteral("?")), QString());
    EXPECT_FALSE(saved.read<bool>(QStringLiteral("ButtonIcon"), true));
    EXPECT_THROW({
        PropertyBag bad;
        bad.write(QStringLiteral("Alignment"), 3);
        box.readProperties(bad);
    }, RuntimeError);
}

TEST(SearchBoxBag, SavedDisabledWithButtonsShowsThemUntilEnabledIsRead)
{
    QWidget window;
    PropertyBag bag;
    bag.write(QStringLiteral("Enabled"), false);
    SearchBox box(&window);
    box.readProperties(bag);
    // The order of these checks matters. Loading leaves the buttons showing, and it is the call to
    // Enabled() that hides them, so this getter changes the box.
    EXPECT_TRUE(box.iconButton()->isVisibleTo(&box));
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(box.iconButton()->isVisibleTo(&box));
    EXPECT_FALSE(box.ButtonIcon());
}

TEST(SearchBoxLooks, SavesAPictureOfItsStates)
{
    QWidget window;
    window.resize(300, 200);
    SearchBox plain(&window), focused(&window), square(&window), folder(&window);
    plain.setGeometry(10, 10, 249, 22);
    focused.setGeometry(10, 40, 249, 22);
    square.setGeometry(10, 70, 249, 22);
    folder.setGeometry(10, 100, 249, 22);
    focused.setText(QStringLiteral("focused"));
    square.setRoundCorners(false);
    square.setButtonIcon(false);
    folder.setButtonIcon(false);
    folder.setButtonClear(false);
    folder.setAlignment(2);
    folder.setText(QStringLiteral("/opt/firefox"));
    // Disabling comes last because a disabled box ignores the button setters.
    folder.setEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focused.setFocus();
    QApplication::processEvents();
    // QStringLiteral needs a string literal here, so the build has to define QT_TESTCASE_BUILDDIR
    // as a quoted path.
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("searchbox-looks.png"));
    ASSERT_TRUE(window.grab().toImage().save(path));
}
