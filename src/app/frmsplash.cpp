#include "app/frmsplash.h"

#include "app/main/frmvtl.h"
#include "app/main/policytemplates.h"
#include "app/main/twipsgeometry.h"
#include "app/main/windowcontrols.h"
#include "app/mymod.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "app/windowslot.h"

#include <QEvent>
#include <QPixmap>

namespace vantrel::app {

namespace {

WindowSlot<FrmSplash>& slot()
{
    static WindowSlot<FrmSplash> s;
    return s;
}

const QString WindowName = QStringLiteral("frmSplash");

QLabel* courierLabel(QWidget* parent, int pointSize)
{
    auto* label = new QLabel(parent);
    label->setFont(QFont(QStringLiteral("Courier New"), pointSize));
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return label;
}

// The large picture: the program's icon drawn big.
QLabel* pictureBox(QWidget* parent, const QSize& size)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(QStringLiteral(":/icon/vantrel.png"))
                         .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

int SetTransparency(QWidget* window, int opacity)
{
    if (opacity < 0 || opacity > 255)
        return 1;
    if (!window)
        return 2;
    window->setWindowOpacity(opacity / 255.0);
    return 0;
}

FrmSplash::FrmSplash()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(WindowName);
    setFixedSize(platform::twipsToPixels(8310), platform::twipsToPixels(5070));
    registerResources();
    setBackground(this, platform::vbBlack);

    m_panel = new QWidget(this);
    setBackground(m_panel, platform::vbWhite);
    setTwipsGeometry(*m_panel, 30, 30, 8175, 4935);

    LblSplash = courierLabel(m_panel, 36);
    LblSplash->setText(QStringLiteral("Vantrel"));
    setTwipsGeometry(*LblSplash, 1320, 240, 6615, 855);

    LabRev = courierLabel(m_panel, 9);
    LabRev->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(*LabRev, 4800, 960, 2895, 255);

    QLabel* pic = pictureBox(m_panel, QSize(platform::twipsToPixels(3600), platform::twipsToPixels(3240)));
    setTwipsGeometry(*pic, 240, 1080, 3600, 3240);
    QLabel* logo = pictureBox(m_panel, QSize(platform::twipsToPixels(1830), platform::twipsToPixels(555)));
    setTwipsGeometry(*logo, 6300, 4350, 1830, 555);

    LblCR = courierLabel(m_panel, 9);
    LblCR->setAlignment(Qt::AlignCenter);
    LblCR->setFrameShape(QFrame::Box);
    setTwipsGeometry(*LblCR, 0, 4560, 8175, 255);

    TmrGlass.setInterval(100);
    TmrSplash.setInterval(1000);
    connect(&TmrGlass, &QTimer::timeout, this, &FrmSplash::TmrGlass_Timer);
    connect(&TmrSplash, &QTimer::timeout, this, &FrmSplash::TmrSplash_Timer);
}

void FrmSplash::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    registerLoadedWindow({WindowName, [this] { setWindowState(windowState() | Qt::WindowMinimized); }, [this] { unload(); }});
    // Invisible until the fade-in starts, so that showing it does not flash.
    SetTransparency(this, 0);
    CenterForm(*this);
    LabRev->setText(QStringLiteral(VANTREL_VERSION));
}

void FrmSplash::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    TmrGlass.stop();
    TmrSplash.stop();
    hide();
    unregisterLoadedWindow(WindowName);
}

void FrmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A frameless tool window may never be activated: its show starts it.
    Form_Activate();
}

bool FrmSplash::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void FrmSplash::Form_Activate()
{
    TmrSplash.start();
    SetTransparency(this, 0);
    m_alpha = 0;
    m_fadeOut = false;
    TmrGlass.start();
    SetCaptions();
}

void FrmSplash::TmrGlass_Timer()
{
    if (!m_fadeOut) {
        if (m_alpha >= 256) {
            TmrGlass.stop();
            m_fadeOut = true;
        } else {
            SetTransparency(this, m_alpha);
            m_alpha += 10;
        }
    }
    CenterForm(*this);
}

void FrmSplash::TmrSplash_Timer()
{
    MyMod().SplashTime -= 1;
    if (MyMod().SplashTime <= 0) {
        TmrSplash.stop();
        unload();
        frmVTL().show();
    }
}

FrmSplash& frmSplash()
{
    return slot().loaded();
}

bool frmSplashExists()
{
    return slot().exists();
}

void releaseFrmSplash()
{
    slot().release();
}

} // namespace vantrel::app
