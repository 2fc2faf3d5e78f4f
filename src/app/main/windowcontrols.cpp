#include "app/main/windowcontrols.h"

#include "app/mymod.h"
#include "controls/xpstyle.h"
#include "platform/canvas.h"
#include "platform/mousepointer.h"
#include "platform/olecolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>

namespace vantrel::app {

namespace {

constexpr double ButtonPoints = 8.25;
constexpr double SmallestCaptionPoints = 6;

// The width of the caption's widest line as the button lays it out in font.
int captionTextWidth(const controls::XPbtn& button, const QFont& font)
{
    QImage surface(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(&surface);
    canvas.setFont(font);
    const int w = button.width(), h = button.height();
    const QRect inner = platform::fromLTRB(controls::XPbtnMargin, controls::XPbtnMargin, w - controls::XPbtnMargin,
                                           h - controls::XPbtnMargin);
    return controls::measureCaption(canvas, button.Caption(), inner).width() - 2 * controls::captionMargin(font);
}

} // namespace

QFont tahoma(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    return font;
}

void setBackground(QWidget* widget, platform::OleColor colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, platform::toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(role == QPalette::Window);
}

QComboBox* makeLanguageBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->addItems({QStringLiteral("ENGLISH"), QStringLiteral("ESPANOL"), QStringLiteral("FRENCH"),
                   QStringLiteral("ITALIANO")});
    box->setEditText(QStringLiteral("ENGLISH"));
    return box;
}

controls::XPbtn* makeButton(QWidget* parent, int buttonStyle, int pictureSize, QStyle::StandardPixmap picture)
{
    auto* button = new controls::XPbtn(parent);
    button->InitProperties();
    button->setButtonStyle(buttonStyle);
    // Large buttons carry their picture above the caption, small ones beside it.
    button->setPicturePosition(buttonStyle == 4 ? 0 : 1);
    button->setShowFocusRect(false);
    button->setBackColor(platform::vbWhite);
    button->Font().setFont(tahoma(ButtonPoints));
    button->setMouseIcon(QCursor(Qt::PointingHandCursor));
    button->setMousePointer(platform::vbCustom);
    useProgramSounds(button);
    if (pictureSize > 0 && picture != QStyle::SP_CustomBase) {
        const QImage image = QApplication::style()->standardIcon(picture).pixmap(pictureSize, pictureSize).toImage();
        if (!image.isNull()) {
            button->setPictureWidth(pictureSize);
            button->setPictureHeight(pictureSize);
            button->setPicture(platform::Picture::icon(image));
        }
    }
    blueWhilePointedAt(button);
    return button;
}

void fitCaptionFont(controls::XPbtn* button)
{
    QFont font = button->Font().font();
    double points = ButtonPoints;
    for (; points > SmallestCaptionPoints; points -= 0.25) {
        font.setPointSizeF(points);
        if (captionTextWidth(*button, font) <= button->width())
            break;
    }
    button->Font().setSize(points);
}

void useProgramSounds(controls::XPbtn* button)
{
    const AppPaths& paths = MyMod().paths;
    button->setSoundOver(paths.file(QStringLiteral("resources/over.wav")));
    button->setSoundClick(paths.file(QStringLiteral("resources/click.wav")));
}

void blueWhilePointedAt(controls::XPbtn* button)
{
    QObject::connect(button, &controls::XPbtn::MouseIn, button,
                     [button](short&) { button->setForeColor(0xFF0000); });
    QObject::connect(button, &controls::XPbtn::MouseOut, button, [button](short&) { button->setForeColor(0); });
}

BusyButton::BusyButton(controls::XPbtn* button)
    : m_button(button)
{
    m_button->setMousePointer(platform::vbArrowHourglass);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyButton::~BusyButton()
{
    QGuiApplication::restoreOverrideCursor();
    m_button->setMousePointer(platform::vbCustom);
}

} // namespace vantrel::app
