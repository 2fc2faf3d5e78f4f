#include "controls/xpbtn.h"
#include "controls/xpcolor.h"

#include "platform/sound.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel::controls;
using namespace vantrel::platform;

namespace {

// Colours as the face holds them: eight bits a part.
QColor sys(OleColor color) { return QColor(toQColor(color).rgb()); }
QColor rgb(OleColor color) { return QColor(toQColor(color).rgb()); }

// A button on a window, put into its states by real events, with the
// highlight colour the Parts' examples use.
class XPbtnPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_palette = QApplication::palette();
        QPalette palette = m_palette;
        palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
        QApplication::setPalette(palette);
        button = new XPbtn(&window);
        button->setSoundPlayer(&sounds);
        button->setPointerOverProbe([](const XPbtn&) { return true; });
        QFont font = button->font();
        font.setStyleStrategy(QFont::NoAntialias);
        button->QWidget::setFont(font);
        button->setGeometry(0, 0, 75, 23);
        button->setBackColor(rgbOle(192, 192, 192));
        button->setForeColor(0);
    }
    void TearDown() override
    {
        delete button;
        QApplication::setPalette(m_palette);
    }

    void mouse(QEvent::Type type, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(5, 5), QPointF(button->mapToGlobal(QPoint(5, 5))),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    void hover() { mouse(QEvent::MouseMove, Qt::NoButton); }
    void press() { mouse(QEvent::MouseButtonPress, Qt::LeftButton); }
    void focus()
    {
        QFocusEvent event(QEvent::FocusIn);
        QApplication::sendEvent(button, &event);
    }
    QColor at(int x, int y) const { return button->faceImage().pixelColor(x, y); }

    // The box around every pixel of the given colour.
    QRect inkBox(const QColor& color) const
    {
        QRect box;
        const QImage& face = button->faceImage();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixelColor(x, y) == color)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QWidget window;
    XPbtn* button = nullptr;
    RecordingSoundPlayer sounds;

private:
    QPalette m_palette;
};

Picture square(QColor color, int size = 16)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    return Picture::bitmap(image);
}

} // namespace

TEST_F(XPbtnPaint, StyleFourHasNoBorderInAnyState)
{
    button->setButtonStyle(4);
    const QColor face(192, 192, 192);
    const auto edgesArePlain = [&] {
        for (int x = 0; x < 75; ++x)
            if (at(x, 0) != face || at(x, 22) != face)
                return false;
        for (int y = 0; y < 23; ++y)
            if (at(0, y) != face || at(74, y) != face)
                return false;
        return true;
    };
    EXPECT_TRUE(edgesArePlain());
    hover();
    EXPECT_TRUE(edgesArePlain());
    press();
    EXPECT_TRUE(edgesArePlain());
    focus();
    EXPECT_TRUE(edgesArePlain());
}

TEST_F(XPbtnPaint, ClassicAndFlatFrames)
{
    const QColor face(192, 192, 192), light = sys(vb3DHighlight), shadow = sys(vbButtonShadow);
    struct Case { const char* name; int style; bool hover, pressed; QColor topLeft, topRight, bottomRight; };
    const Case cases[] = {
        {"classic idle: raised", 0, false, false, light, light, shadow},
        {"classic pressed: sunken", 0, true, true, shadow, shadow, light},
        {"flat idle: no frame", 1, false, false, face, face, face},
        {"flat hot: raised", 1, true, false, light, light, shadow},
        {"flat pressed: sunken", 1, true, true, shadow, shadow, light},
    };
    for (const Case& c : cases) {
        button->setButtonStyle(c.style);
        if (c.hover)
            hover();
        if (c.pressed)
            press();
        EXPECT_EQ(at(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(at(74, 0), c.topRight) << c.name;
        EXPECT_EQ(at(74, 22), c.bottomRight) << c.name;
        EXPECT_EQ(at(74, 11), c.bottomRight) << c.name;   // the right edge
        EXPECT_EQ(at(0, 11), c.topLeft) << c.name;        // the left edge
        mouse(QEvent::MouseButtonRelease, Qt::NoButton);
        button->setPointerOverProbe([](const XPbtn&) { return false; });
        QApplication::processEvents();
        while (button->leaveTimerActive())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        button->setPointerOverProbe([](const XPbtn&) { return true; });
    }
}

TEST_F(XPbtnPaint, DefaultOutlineOnAFocusedClassicButtonButNotWhilePressed)
{
    const QColor face(192, 192, 192), shadow = sys(vbButtonShadow);
    button->setButtonStyle(0);
    button->setShowFocusRect(false);
    EXPECT_EQ(at(73, 11), face);
    focus();
    EXPECT_EQ(at(73, 11), shadow);     // one pixel inside the right edge
    EXPECT_EQ(at(40, 21), shadow);     // and inside the bottom edge
    press();
    EXPECT_EQ(at(73, 11), face);
    // A window's default button shows it on the flat style too.
    button->setButtonStyle(1);
    button->setDisplayAsDefault(true);
    EXPECT_EQ(at(73, 11), shadow);
}

TEST_F(XPbtnPaint, DottedFocusRectangle)
{
    button->setButtonStyle(0);
    focus();
    const QColor face(192, 192, 192), inverted(63, 63, 63);
    EXPECT_EQ(at(4, 4), inverted);
    EXPECT_EQ(at(5, 4), face);
    EXPECT_EQ(at(6, 4), inverted);
    button->setShowFocusRect(false);
    EXPECT_EQ(at(4, 4), face);
    button->setShowFocusRect(true);
    button->setButtonStyle(3);         // style 3 shows its focus in colour instead
    EXPECT_NE(at(4, 4), inverted);
}

TEST_F(XPbtnPaint, StyleTwoHotAndPressedFaces)
{
    button->setButtonStyle(2);
    button->setForeColor(rgbOle(0, 0, 255));
    EXPECT_EQ(at(10, 10), QColor(192, 192, 192));
    EXPECT_EQ(at(0, 0), QColor(192, 192, 192));      // no frame when not hot
    hover();
    EXPECT_EQ(at(10, 10), QColor(171, 255, 255));    // highlight (0, 120, 215) + (171, 154, 108), clamped
    EXPECT_EQ(at(0, 0), QColor(0, 0, 255));          // the frame in ForeColor
    EXPECT_EQ(at(74, 22), QColor(0, 0, 255));
    press();
    EXPECT_EQ(at(10, 10), QColor(156, 255, 255));
    button->setXPDefaultColors(false);
    button->setXPColor_Pressed(rgbOle(10, 20, 30));
    button->setXPColor_Hover(vbWindowBackground);   // system colours are translated
    button->Refresh();
    EXPECT_EQ(at(10, 10), QColor(10, 20, 30));
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(at(10, 10), sys(vbWindowBackground));
}

TEST_F(XPbtnPaint, StyleTwoBorderAlways)
{
    button->setButtonStyle(2);
    button->setForeColor(rgbOle(0, 128, 0));
    button->setXPShowBorderAlways(true);
    button->Refresh();
    EXPECT_EQ(at(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(at(74, 22), QColor(0, 128, 0));
}

TEST_F(XPbtnPaint, PressMovesContentOneDownRightExceptOnStyleTwo)
{
    button->setCaption(QStringLiteral("W"));
    for (const int style : {0, 1, 2, 3, 4}) {
        button->setButtonStyle(style);
        button->setForeColor(rgbOle(0, 0, 255));
        const QRect idle = inkBox(QColor(0, 0, 255));
        ASSERT_FALSE(idle.isEmpty()) << style;
        press();
        const QRect pressed = inkBox(QColor(0, 0, 255));
        EXPECT_EQ(pressed.topLeft() - idle.topLeft(), style == 2 ? QPoint(0, 0) : QPoint(1, 1)) << style;
        mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

TEST_F(XPbtnPaint, StyleTwoLiftsAHotPictureOverItsShadow)
{
    button->setGeometry(0, 0, 75, 40);
    button->setButtonStyle(2);
    button->setPictureSize(0);
    button->setPicture(square(Qt::red));
    // Centred in the inner area (4, 4) 67 x 32: at (29, 12).
    EXPECT_EQ(inkBox(Qt::red), QRect(29, 12, 16, 16));
    hover();
    EXPECT_EQ(inkBox(Qt::red), QRect(26, 9, 16, 16));
    EXPECT_EQ(at(44, 27), rgb(ShadowGrey));           // the shadow at the resting place
    EXPECT_EQ(at(29, 27), rgb(ShadowGrey));
    press();                                          // pressed on style 2: no lift, no offset
    EXPECT_EQ(inkBox(Qt::red), QRect(29, 12, 16, 16));
}

TEST_F(XPbtnPaint, TransparentColourOfBitmaps)
{
    button->setButtonStyle(4);
    button->setPictureSize(0);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::black);                            // MaskColor 0: black is transparent
    image.setPixelColor(3, 3, Qt::red);
    button->setPicture(Picture::bitmap(image));
    const QRect box = inkBox(Qt::red);
    ASSERT_EQ(box.size(), QSize(1, 1));
    EXPECT_EQ(at(box.x() + 1, box.y()), QColor(192, 192, 192));
    image.fill(Qt::magenta);
    image.setPixelColor(3, 3, Qt::red);
    image.setPixelColor(4, 3, Qt::black);
    button->setPicture(Picture::bitmap(image));
    button->setMaskColor(rgbOle(255, 0, 255));
    EXPECT_EQ(inkBox(Qt::magenta), QRect());
    EXPECT_EQ(at(box.x() + 1, box.y()), QColor(0, 0, 0));
}

TEST_F(XPbtnPaint, PicturesStretchToTheirDrawnSize)
{
    button->setGeometry(0, 0, 75, 60);
    button->setButtonStyle(4);
    button->setPicture(square(Qt::red, 8));
    button->setPictureSize(3);
    button->setPictureWidth(48);
    button->setPictureHeight(40);
    EXPECT_EQ(inkBox(Qt::red).size(), QSize(48, 40));
    // An icon keeps its own transparency.
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    icon.setPixelColor(0, 0, Qt::green);
    button->setPicture(Picture::icon(icon));
    EXPECT_EQ(inkBox(Qt::green).size(), QSize(6, 5));
}

TEST_F(XPbtnPaint, EmptyPictureStillTakesItsPlaceBesideTheCaption)
{
    button->setButtonStyle(4);
    button->setForeColor(rgbOle(0, 0, 255));
    button->setCaption(QStringLiteral("W"));
    button->setPictureSize(0);
    const int alone = inkBox(QColor(0, 0, 255)).left();
    button->setPicture(Picture::empty());
    EXPECT_EQ(inkBox(QColor(0, 0, 255)).left() - alone, (16 + 4) / 2);   // half of picture and gap
}

TEST_F(XPbtnPaint, DisabledContentIsEmbossed)
{
    button->setButtonStyle(4);
    button->setCaption(QStringLiteral("WWW"));
    button->setEnabled(false);
    const QRect shadow = inkBox(sys(vbButtonShadow)), light = inkBox(sys(vb3DHighlight));
    ASSERT_FALSE(shadow.isEmpty());
    ASSERT_FALSE(light.isEmpty());
    EXPECT_EQ(light.right(), shadow.right() + 1);
    EXPECT_EQ(light.bottom(), shadow.bottom() + 1);

    button->setCaption(QString());
    button->setPictureSize(0);
    button->setPicture(square(Qt::red));
    EXPECT_EQ(inkBox(Qt::red), QRect());
    EXPECT_EQ(inkBox(sys(vbButtonShadow)).size(), QSize(16, 16));
    EXPECT_EQ(inkBox(sys(vb3DHighlight)).bottomRight(), inkBox(sys(vbButtonShadow)).bottomRight() + QPoint(1, 1));
}

TEST_F(XPbtnPaint, BevelRingsAndLines)
{
    // BEVEL 3, depth 8 on a grey face: four rings, each 8 darker outward, and
    // four top lines, each 8 lighter outward.
    button->setButtonStyle(0);
    button->setBackColor(rgbOle(128, 128, 128));
    button->setBEVEL(3);
    button->setBEVELDEPTH(8);
    OleColor ring = rgbOle(128, 128, 128), light = ring;
    for (int k = 3; k >= 0; --k) {
        ring = ShiftColor(ring, -8);
        light = addToParts(light, 8);
        EXPECT_EQ(at(74 - k, 11), rgb(ring)) << k;
        EXPECT_EQ(at(37, k), rgb(light)) << k;
    }
    EXPECT_EQ(at(37, 0), QColor(160, 160, 160));
    EXPECT_EQ(at(74, 11), rgb(ShiftColor(ShiftColor(ShiftColor(ShiftColor(rgbOle(128, 128, 128), -8), -8), -8), -8)));
}

TEST_F(XPbtnPaint, StyleThreeGradientFramesAndRegion)
{
    button->setButtonStyle(3);
    const int w = 75, h = 23;
    const OleColor b = ShiftColor(rgbOle(192, 192, 192), 48);
    for (const int y : {4, 10, 18}) {
        const int shift = static_cast<int>(std::nearbyint(25.0f / h * y));
        EXPECT_EQ(at(30, y), rgb(ShiftColor(b, -shift))) << y;
    }
    const QColor dark = sys(vb3DDKShadow);
    EXPECT_EQ(at(30, 0), dark);
    EXPECT_EQ(at(0, 11), dark);
    EXPECT_EQ(at(1, 1), dark);
    EXPECT_EQ(at(w - 2, h - 2), dark);

    const QRegion region = button->mask();
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(w - 1, 0), QPoint(w - 2, 0),
                           QPoint(w - 1, 1), QPoint(0, h - 1), QPoint(0, h - 2), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(region.contains(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(w - 3, 0), QPoint(w - 2, 1), QPoint(37, 11)})
        EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();

    focus();
    EXPECT_EQ(at(1, 10), QColor(140, 170, 230));       // the blue focus frame
    hover();
    EXPECT_EQ(at(1, 10), QColor(225, 153, 71));        // the orange hot frame over it
    press();                                           // pressed: no focus or hot frame
    EXPECT_NE(at(1, 10), QColor(225, 153, 71));
    EXPECT_NE(at(1, 10), QColor(140, 170, 230));

    button->setButtonStyle(0);                         // other styles have no region
    EXPECT_TRUE(button->mask().isEmpty());
}

TEST_F(XPbtnPaint, DisabledStyleThreeIsFlat)
{
    button->setButtonStyle(3);
    button->setEnabled(false);
    const OleColor e = ShiftColor(rgbOle(192, 192, 192), 48);
    EXPECT_EQ(at(30, 5), rgb(ShiftColor(e, -24)));
    EXPECT_EQ(at(30, 20), rgb(ShiftColor(e, -24)));
    EXPECT_EQ(at(30, 0), rgb(ShiftColor(e, -84)));
    EXPECT_EQ(at(1, 1), rgb(ShiftColor(e, -72)));
}

TEST_F(XPbtnPaint, TransparentBackgroundShowsTheParentsPicture)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    window.setPalette(palette);
    button->setButtonStyle(4);
    button->setTransparentBG(true);
    EXPECT_EQ(at(10, 10), QColor(Qt::yellow));
    button->setButtonStyle(3);                         // style 3 turns it off
    EXPECT_NE(at(10, 10), QColor(Qt::yellow));
}

// One picture of every style in every state, saved in the build folder.
TEST_F(XPbtnPaint, SavesAPictureOfEveryStyleAndState)
{
    // Rows: styles 0 to 4 at a small button's size, then the big style-4
    // button with its 48 x 48 picture above the caption; columns: idle, hot,
    // pressed, focused, disabled.
    const QSize cell(100, 32);
    const int bigRow = cell.height() * 5;
    QImage sheet(cell.width() * 5, bigRow + 130, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::black);
    QPainter(&icon).fillRect(3, 3, 10, 10, QColor(30, 140, 60));
    for (int style = 0; style < 5; ++style) {
        for (int state = 0; state < 5; ++state) {
            TearDown();
            SetUp();
            button->setGeometry(0, 0, 90, 26);
            button->setButtonStyle(style);
            button->setBackColor(vbButtonFace);
            button->setPictureSize(0);
            button->setPicture(Picture::bitmap(icon));
            button->setCaption(QStringLiteral("&Apply"));
            if (state == 1 || state == 2)
                hover();
            if (state == 2)
                press();
            if (state == 3)
                focus();
            if (state == 4)
                button->setEnabled(false);
            QPainter(&sheet).drawImage(state * cell.width() + 5, style * cell.height() + 3, button->faceImage());
        }
    }
    QImage big(48, 48, QImage::Format_RGB32);
    big.fill(Qt::black);
    QPainter(&big).fillRect(8, 8, 32, 32, QColor(200, 60, 40));
    for (int state = 0; state < 5; ++state) {
        TearDown();
        SetUp();
        button->setGeometry(0, 0, 57, 121);
        button->setButtonStyle(4);
        button->setBackColor(vbWhite);
        button->setPicturePosition(0);
        button->setPictureSize(3);
        button->setPictureWidth(48);
        button->setPictureHeight(48);
        button->setPicture(Picture::bitmap(big));
        button->setCaption(QStringLiteral("APPLY"));
        if (state == 1 || state == 2)
            hover();
        if (state == 2)
            press();
        if (state == 3)
            focus();
        if (state == 4)
            button->setEnabled(false);
        QPainter(&sheet).drawImage(state * cell.width() + 5, bigRow + 4, button->faceImage());
    }
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("xpbtn-looks.png"));
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();
}
