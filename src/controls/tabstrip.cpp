// tabstrip.cpp — [Life cycle] creation, fresh defaults, load and save
// [Properties] members in table order  [Input] selection on press, hot
// tracking on move and by the timer, focus  [Redraw] the kept image.
#include "controls/tabstrip.h"

#include "controls/ambient.h"
#include "controls/keptimage.h"
#include "platform/canvas.h"
#include "platform/msgbox.h"
#include "platform/olecolor.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalBlocker>

#include <algorithm>

namespace vantrel::controls {

namespace {
QString indexed(const char* word, int index) { return QLatin1String(word) + QString::number(index); }
} // namespace

// ---- Life cycle ------------------------------------------------------------

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent),
      m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The control's pointer is its own picture; with none it is the arrow.
    setCursor(Qt::ArrowCursor);
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &TabStrip::hotTrackingTick);
}

TabStrip::~TabStrip() = default;

void TabStrip::initProperties()
{
    m_tabs.assign(1, TabInfo{});
    setFontQuietly(ambientFont(*this));
    m_showFocusRect = true;
    m_hotTracking = true;
}

void TabStrip::readProperties(const platform::PropertyBag& bag)
{
    m_style = bag.read<int>(QStringLiteral("Style"), 0);
    // A saved count below 1 would leave no tab to draw or select: one tab.
    // The count is a 16-bit value.
    const int tabs = std::clamp(bag.read<int>(QStringLiteral("Tabs"), 1), 1, 32767);
    m_tabs.assign(static_cast<std::size_t>(tabs), TabInfo{});
    for (int i = 0; i < tabs; ++i) {
        TabInfo& tab = m_tabs[static_cast<std::size_t>(i)];
        tab.Caption = bag.read<QString>(indexed("TabCaption", i), QString());
        tab.Icon = bag.readOptional<platform::Picture>(indexed("TabIcon", i));
    }
    // A saved current tab outside the tabs would index past them: tab 0.
    const int current = bag.read<int>(QStringLiteral("CurrentTab"), 0);
    m_currentTab = static_cast<short>(current >= 0 && current < tabs ? current : 0);
    setFontQuietly(bag.read<QFont>(QStringLiteral("Font"), ambientFont(*this)));
    m_showFocusRect = bag.read<bool>(QStringLiteral("ShowFocusRect"), true);
    m_hotTracking = bag.read<bool>(QStringLiteral("HotTracking"), true);
    m_mouseIcon = bag.readOptional<QCursor>(QStringLiteral("MouseIcon"));
    m_layoutValid = false;
    redraw();
}

void TabStrip::writeProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Style"), m_style);
    bag.write(QStringLiteral("Tabs"), Tabs());
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const TabInfo& tab = m_tabs[i];
        bag.write(indexed("TabCaption", static_cast<int>(i)), tab.Caption);
        bag.write(indexed("TabIcon", static_cast<int>(i)), platform::optionalValue(tab.Icon));
    }
    bag.write(QStringLiteral("CurrentTab"), m_currentTab);
    bag.write(QStringLiteral("Font"), font());
    bag.write(QStringLiteral("ShowFocusRect"), m_showFocusRect);
    bag.write(QStringLiteral("HotTracking"), m_hotTracking);
    bag.write(QStringLiteral("MouseIcon"), platform::optionalValue(m_mouseIcon));
}

// ---- Properties ------------------------------------------------------------

void TabStrip::AboutBox()
{
    platform::MsgBox(QStringLiteral("Tab Strip Control v1.0\n\nA drawn tab strip in three styles, "
                                    "with hot tracking.\nOne of the controls of Vantrel."),
                     platform::vbInformation | platform::vbOKOnly, QStringLiteral("About"));
}

void TabStrip::setCurrentTab(int tab)
{
    if (tab > Tabs() - 1 || tab < 0)
        tab = 0;
    m_currentTab = static_cast<short>(tab);
    report(QStringLiteral("CurrentTab"));
    redraw();
}

void TabStrip::checkIndex(int index) const
{
    if (index > Tabs() - 1 || index < 0)
        platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
}

QString TabStrip::TabCaption(int index) const
{
    checkIndex(index);
    return m_tabs[static_cast<std::size_t>(index)].Caption;
}

void TabStrip::setTabCaption(int index, const QString& caption)
{
    checkIndex(index);
    m_tabs[static_cast<std::size_t>(index)].Caption = caption;
    report(indexed("TabCaption", index));
    m_layoutValid = false;
    redraw();
}

void TabStrip::setTabs(int tabs)
{
    platform::CInt(tabs);   // a 16-bit value: more raises error 6
    if (tabs < 1)
        return;
    report(QStringLiteral("Tabs"));
    m_tabs.resize(static_cast<std::size_t>(tabs));
    m_currentTab = 0;
    report(QStringLiteral("CurrentTab"));
    m_layoutValid = false;
    redraw();
}

void TabStrip::setStyle(int style)
{
    m_style = style;
    report(QStringLiteral("Style"));
    m_layoutValid = false;
    redraw();
}

platform::OptionalPicture TabStrip::TabIcon(int index) const
{
    checkIndex(index);
    return m_tabs[static_cast<std::size_t>(index)].Icon;
}

void TabStrip::setTabIcon(int index, const platform::OptionalPicture& icon)
{
    checkIndex(index);
    m_tabs[static_cast<std::size_t>(index)].Icon = icon;
    report(indexed("TabIcon", index));
    m_layoutValid = false;
    redraw();
}

void TabStrip::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    report(QStringLiteral("ShowFocusRect"));
    redraw();
}

void TabStrip::setHotTracking(bool on)
{
    m_hotTracking = on;
    report(QStringLiteral("HotTracking"));
    if (!on) {
        m_hotTab = -1;
        redraw();
    }
}

void TabStrip::setMouseIcon(const std::optional<QCursor>& icon)
{
    m_mouseIcon = icon;
    report(QStringLiteral("MouseIcon"));
    showCursorPicture(icon);
}

void TabStrip::showCursorPicture(const std::optional<QCursor>& picture)
{
    setCursor(picture ? *picture : QCursor(Qt::ArrowCursor));
}

// ---- Input -----------------------------------------------------------------

// Both ends inclusive: a tab's hit area is Width + 1 by Height + 1 pixels,
// so neighbours share columns.
bool TabStrip::isOnTab(std::size_t index, const QPointF& point) const
{
    const TabInfo& tab = m_tabs[index];
    return point.x() >= tab.Left && point.y() >= tab.Top && point.x() <= tab.Left + tab.Width
           && point.y() <= tab.Top + tab.Height;
}

// Any button selects. A press on a column shared by two tabs selects the
// left one unless it is current, and then the right one.
void TabStrip::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    const std::size_t count = m_tabs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!isOnTab(i, point) || static_cast<short>(i) == m_currentTab)
            continue;
        const short previous = m_currentTab;
        m_currentTab = static_cast<short>(i);
        redraw();
        emit TabClick(previous);
        return;
    }
}

void TabStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hotTracking)
        return;
    m_hotTab = -1;
    m_timer.stop();
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (isOnTab(i, event->position())) {
            m_hotTab = static_cast<short>(i);
            showCursorPicture(m_mouseIcon);
            m_timer.start();
            break;
        }
    }
    redraw();
    if (m_hotTab == -1)
        showCursorPicture(std::nullopt);
}

// The hover mark ends about 10 ms after the pointer has left the strip or
// moved onto a window that covers it.
void TabStrip::hotTrackingTick()
{
    if (!m_pointer.hasLeft())
        return;
    m_timer.stop();
    m_hotTab = -1;
    redraw();
}

void TabStrip::focusInEvent(QFocusEvent*)
{
    m_hasFocus = true;
    redraw();
}

void TabStrip::focusOutEvent(QFocusEvent*)
{
    m_hasFocus = false;
    redraw();
}

// ---- Redraw ----------------------------------------------------------------

// A style outside 0 to 2 draws nothing: the previous image stays.
void TabStrip::redraw()
{
    if (width() <= 0 || height() <= 0)
        return;
    if (m_image.size() != size()) {
        // The kept image follows the control's size and keeps what it holds.
        QImage grown(size(), QImage::Format_RGB32);
        grown.fill(platform::toQColor(platform::vbTitleBarText));
        if (!m_image.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, m_image);
        }
        m_image = grown;
    }
    if (m_style < 0 || m_style > 2)
        return;
    {
        platform::Canvas canvas(&m_image);
        canvas.fillRect(m_image.rect(), platform::toQColor(platform::vbTitleBarText));
        canvas.setFont(font());
        if (m_style == 0)
            drawTabsClassic(canvas, m_currentTab, m_hotTab);
        else if (m_style == 1)
            drawTabsOutlined(canvas, m_currentTab, m_hotTab);
        else
            drawTabsXP(canvas, m_currentTab, m_hotTab);
    }
    update();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    showKeptImage(*this, m_image, [this] { redraw(); });
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    redraw();
}

// Font is set through QWidget, so it holds however it is set.
void TabStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        report(QStringLiteral("Font"));
        m_layoutValid = false;
        redraw();
    }
    QWidget::changeEvent(event);
}

// Fresh defaults and loading report nothing to the host.
void TabStrip::setFontQuietly(const QFont& font)
{
    const QSignalBlocker quiet(this);
    setFont(font);
}

} // namespace vantrel::controls
