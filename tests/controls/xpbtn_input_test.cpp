#include "controls/xpbtn.h"

#include "platform/sound.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

// Sounds go into the same log as the events, so that their order shows.
class LogPlayer final : public SoundPlayer {
public:
    explicit LogPlayer(QStringList& log) : m_log(log) {}
    bool play(const QString& path) override
    {
        m_log << (path.endsWith(QLatin1String("over.wav")) ? QStringLiteral("♪over") : QStringLiteral("♪click"));
        return true;
    }

private:
    QStringList& m_log;
};

// A shown window with one 80 x 24 button whose events (all but MouseMove)
// and sounds are logged, and whose leave test asks pointerOver.
class XPbtnInput : public ::testing::Test {
public:
    void SetUp() override
    {
        window.resize(200, 100);
        button.setGeometry(10, 10, 80, 24);
        button.setSoundPlayer(&player);
        button.setPointerOverProbe([this](const XPbtn&) { return pointerOver; });
        QObject::connect(&button, &XPbtn::Click, [this] { log << QStringLiteral("Click"); });
        QObject::connect(&button, &XPbtn::MouseDown, [this](short& b, short&, float&, float&) {
            log << QStringLiteral("MouseDown %1").arg(b);
            pressedWhenMouseDown = button.isPressed();
        });
        QObject::connect(&button, &XPbtn::MouseUp, [this](short& b, short&, float&, float&) { log << QStringLiteral("MouseUp %1").arg(b); });
        QObject::connect(&button, &XPbtn::MouseMove, [this](short&, short&, float&, float&) { ++moves; });
        QObject::connect(&button, &XPbtn::MouseIn, [this](short&) { log << QStringLiteral("MouseIn"); });
        QObject::connect(&button, &XPbtn::MouseOut, [this](short& s) { log << QStringLiteral("MouseOut %1").arg(s); });
        QObject::connect(&button, &XPbtn::KeyDown, [this](short& k, short&) { log << QStringLiteral("KeyDown %1").arg(k); });
        QObject::connect(&button, &XPbtn::KeyUp, [this](short& k, short&) { log << QStringLiteral("KeyUp %1").arg(k); });
        QObject::connect(&button, &XPbtn::KeyPress, [this](short& k) { log << QStringLiteral("KeyPress %1").arg(k); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton which, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(button.mapToGlobal(at)), which, held, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    void moveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        pointerOver = button.rect().contains(at);
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void press(Qt::MouseButton which = Qt::LeftButton, QPoint at = {10, 10})
    {
        send(QEvent::MouseButtonPress, at, which, which);
    }
    void release(Qt::MouseButton which = Qt::LeftButton, QPoint at = {10, 10})
    {
        send(QEvent::MouseButtonRelease, at, which, Qt::NoButton);
    }
    void doubleClick(QPoint at = {10, 10})
    {
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    }
    // The pointer goes elsewhere and the leave test gets a few turns.
    void away()
    {
        pointerOver = false;
        QTest::qWait(40);
    }
    // The pointer leaves the program's windows where its position is not
    // followed outside them: Qt sends a leave, the position stays.
    void leaveWindow()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QTest::qWait(40);
    }
    void key(QEvent::Type type, int qtKey, const QString& text = {})
    {
        QKeyEvent event(type, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&button, &event);
    }

    QWidget window;
    XPbtn button{&window};
    QStringList log;
    LogPlayer player{log};
    bool pointerOver = false;
    bool pressedWhenMouseDown = false;
    int moves = 0;
};

struct Sequence {
    const char* name;
    std::function<void(XPbtnInput&)> actions;
    QStringList expected;
};

} // namespace

TEST_F(XPbtnInput, EventSequences)
{
    const std::vector<Sequence> sequences = {
        {"click",
         [](XPbtnInput& t) { t.moveTo({10, 10}); t.press(); t.release(); t.away(); },
         {"MouseIn", "♪over", "MouseDown 1", "♪click", "Click", "MouseUp 1", "MouseOut 0"}},
        {"right click",
         [](XPbtnInput& t) { t.moveTo({10, 10}); t.press(Qt::RightButton); t.release(Qt::RightButton); },
         {"MouseIn", "♪over", "MouseDown 2", "MouseUp 2"}},
        {"middle click",
         [](XPbtnInput& t) { t.moveTo({10, 10}); t.press(Qt::MiddleButton); t.release(Qt::MiddleButton); },
         {"MouseIn", "♪over", "MouseDown 4", "♪click", "Click", "MouseUp 4"}},
        {"drag out and back",
         [](XPbtnInput& t) {
             t.moveTo({10, 10}); t.press(); t.moveTo({150, 60}, Qt::LeftButton); t.away();
             t.moveTo({12, 12}, Qt::LeftButton); t.release(Qt::LeftButton, {12, 12});
         },
         {"MouseIn", "♪over", "MouseDown 1", "MouseOut 0", "MouseIn", "♪over", "♪click", "Click", "MouseUp 1"}},
        {"release outside",
         [](XPbtnInput& t) { t.moveTo({10, 10}); t.press(); t.away(); t.release(Qt::LeftButton, {200, 200}); },
         {"MouseIn", "♪over", "MouseDown 1", "MouseOut 0", "MouseUp 1"}},
        {"release just past the right edge",
         [](XPbtnInput& t) { t.press(); t.release(Qt::LeftButton, {80, 5}); },
         {"MouseDown 1", "MouseUp 1"}},
        {"double click",
         [](XPbtnInput& t) { t.press(); t.release(); t.doubleClick(); t.release(); },
         {"MouseDown 1", "♪click", "Click", "MouseUp 1", "MouseDown 1", "♪click", "Click", "MouseUp 1"}},
        {"space",
         [](XPbtnInput& t) { t.key(QEvent::KeyPress, Qt::Key_Space, " "); t.key(QEvent::KeyRelease, Qt::Key_Space, " "); },
         {"KeyDown 32", "KeyPress 32", "♪click", "Click", "MouseUp 1", "KeyUp 32"}},
        {"space while another key is held",
         [](XPbtnInput& t) {
             t.key(QEvent::KeyPress, Qt::Key_A, "a"); t.key(QEvent::KeyPress, Qt::Key_Space, " ");
             t.key(QEvent::KeyRelease, Qt::Key_Space, " ");
         },
         {"KeyDown 65", "KeyPress 97", "KeyDown 32", "KeyPress 32", "♪click", "Click", "MouseUp 1", "KeyUp 32"}},
        {"space release without its press",
         [](XPbtnInput& t) { t.key(QEvent::KeyRelease, Qt::Key_Space, " "); },
         {"KeyUp 32"}},
        {"leave test before any entry",
         [](XPbtnInput& t) { t.away(); },
         {}},
        {"leaving the window where the position is not followed, and back",
         [](XPbtnInput& t) { t.moveTo({10, 10}); t.leaveWindow(); t.moveTo({12, 12}); QTest::qWait(40); },
         {"MouseIn", "♪over", "MouseOut 0", "MouseIn", "♪over"}},
        {"moving outside only",
         [](XPbtnInput& t) { t.moveTo({100, 5}); t.away(); },
         {}},
    };
    for (const Sequence& sequence : sequences) {
        log.clear();
        sequence.actions(*this);
        EXPECT_EQ(log, sequence.expected) << sequence.name << "\n   got: " << log.join(", ").toStdString();
        // Leave the next sequence an idle button with no key held.
        away();
        release(Qt::LeftButton, {200, 200});
        key(QEvent::KeyRelease, Qt::Key_A);
    }
}

TEST_F(XPbtnInput, PressedFaceAndHoverFlags)
{
    moveTo({10, 10});
    EXPECT_TRUE(button.isHover());
    EXPECT_TRUE(button.leaveTimerActive());
    press(Qt::RightButton);
    EXPECT_FALSE(pressedWhenMouseDown);      // the right button never presses the face
    release(Qt::RightButton);
    press();
    EXPECT_TRUE(pressedWhenMouseDown);       // MouseDown comes after the pressed face
    away();
    EXPECT_FALSE(button.isHover());
    EXPECT_TRUE(button.isPressed());         // still held while away
    EXPECT_FALSE(button.leaveTimerActive());
    release(Qt::LeftButton, {200, 200});
    EXPECT_FALSE(button.isPressed());
}

TEST_F(XPbtnInput, MouseMoveOnEveryMoveInsideOrNot)
{
    moveTo({10, 10});
    moveTo({11, 10});
    moveTo({150, 50});
    EXPECT_EQ(moves, 3);
}

TEST_F(XPbtnInput, MouseOutCarriesTheShiftOfTheLastPress)
{
    moveTo({10, 10});
    QMouseEvent shiftPress(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(button.mapToGlobal(QPoint(10, 10))),
                           Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&button, &shiftPress);
    release();
    log.clear();
    away();
    EXPECT_EQ(log, QStringList{"MouseOut 1"});
}

TEST_F(XPbtnInput, SpaceHeldThenReleasedOverTheButton)
{
    moveTo({10, 10});
    key(QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_TRUE(button.isPressed());
    key(QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_FALSE(button.isHover());          // though the pointer stays
    log.clear();
    moveTo({11, 11});                        // enters again without a MouseOut between
    away();
    EXPECT_EQ(log, (QStringList{"MouseIn", "♪over", "MouseOut 0"}));
}

TEST_F(XPbtnInput, SpaceDownShowsHotPressedAndAutoRepeatDoesNotPressAgain)
{
    key(QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_TRUE(button.isPressed());
    EXPECT_TRUE(button.isHover());
    moveTo({10, 10});                         // already hot: no MouseIn
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&button, &repeat);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&button, &repeatUp);   // not the real release
    EXPECT_TRUE(button.isPressed());
    key(QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(log, (QStringList{"KeyDown 32", "KeyPress 32", "KeyDown 32", "KeyPress 32", "♪click", "Click", "MouseUp 1", "KeyUp 32"}));
}

TEST_F(XPbtnInput, SpaceHeldWhileAnotherKeyIsDownShowsNoPressedFace)
{
    key(QEvent::KeyPress, Qt::Key_A, "a");
    key(QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_FALSE(button.isPressed());
}

TEST_F(XPbtnInput, FocusLossReleasesThePressedFace)
{
    button.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(button.hasFocusFlag());
    key(QEvent::KeyPress, Qt::Key_Space, " ");
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(button.hasFocusFlag());
    EXPECT_FALSE(button.isPressed());
    EXPECT_TRUE(button.isHover());            // left as it was
    log.clear();
    key(QEvent::KeyRelease, Qt::Key_Space, " ");   // the press was cancelled with the focus
    EXPECT_EQ(log, QStringList{"KeyUp 32"});
}

TEST_F(XPbtnInput, AccessKeyClicksSilentlyOnlyWhenEnabled)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button.setCaption(QStringLiteral("&Apply"));
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(log, QStringList{"Click"});
    EXPECT_FALSE(button.isPressed());
    log.clear();
    button.setEnabled(false);
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(log.isEmpty());
    button.setEnabled(true);
    button.setCaption(QStringLiteral("&Browse"));  // the key follows the caption
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(log.isEmpty());
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(log, QStringList{"Click"});
}

TEST_F(XPbtnInput, DisabledButtonRaisesNoMouseEvents)
{
    button.setEnabled(false);
    QTest::mouseMove(&button, QPoint(10, 10));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(XPbtnInput, DisabledButtonRaisesNoMouseOutUntilEnabledAgain)
{
    moveTo({10, 10});
    button.setEnabled(false);
    log.clear();
    away();
    EXPECT_TRUE(log.isEmpty());
    button.setEnabled(true);
    QTest::qWait(40);
    EXPECT_EQ(log, QStringList{"MouseOut 0"});
}

TEST_F(XPbtnInput, HoverPictureUntilTheLeaveTest)
{
    QImage normalImage(8, 8, QImage::Format_RGB32), hoverImage(8, 8, QImage::Format_RGB32);
    normalImage.fill(Qt::red);
    hoverImage.fill(Qt::green);
    button.setPicture(Picture::bitmap(normalImage));
    button.setPictureHover(Picture::bitmap(hoverImage));
    moveTo({10, 10});
    EXPECT_EQ(button.Picture()->image.pixelColor(0, 0), QColor(Qt::green));
    QImage newImage(8, 8, QImage::Format_RGB32);
    newImage.fill(Qt::blue);
    button.setPicture(Picture::bitmap(newImage));   // while hot: becomes the normal picture too
    away();
    EXPECT_EQ(button.Picture()->image.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(XPbtnInput, ButtonPlacedNewKeepsItsPictureWhenHot)
{
    // Its hover picture is an object without an image: the picture stays,
    // and a button without a picture does not get an empty one on leaving.
    button.InitProperties();
    moveTo({10, 10});
    away();
    EXPECT_FALSE(button.Picture());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    button.setPicture(Picture::bitmap(image));
    moveTo({10, 10});
    ASSERT_TRUE(button.Picture());
    EXPECT_EQ(button.Picture()->type, Picture::Bitmap);
    away();
    EXPECT_EQ(button.Picture()->type, Picture::Bitmap);
}

TEST_F(XPbtnInput, HandlerMayChangeForeColorInMouseIn)
{
    QObject::connect(&button, &XPbtn::MouseIn, &button, [this](short&) { button.setForeColor(0xFF0000); });
    button.setButtonStyle(4);
    button.setCaption(QStringLiteral("APPLY"));
    moveTo({10, 10});
    const QImage face = button.faceImage();
    bool blue = false;
    for (int y = 0; y < face.height() && !blue; ++y)
        for (int x = 0; x < face.width() && !blue; ++x)
            blue = face.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST(XPbtnSounds, MissingSoundFilesChangeNothing)
{
    // The real player with sound names that do not exist: events as usual.
    QWidget window;
    XPbtn button(&window);
    button.setGeometry(0, 0, 80, 24);
    button.setSoundOver(QStringLiteral("no\\such\\over.wav"));
    button.setSoundClick(QString());
    int clicks = 0;
    QObject::connect(&button, &XPbtn::Click, [&] { ++clicks; });
    window.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}
