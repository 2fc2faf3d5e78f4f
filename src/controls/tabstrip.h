#pragma once

#include "controls/pointerwatch.h"
#include "platform/picture.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vantrel::platform {
class Canvas;
class PropertyBag;
}

namespace vantrel::controls {

// A drawn row of tabs along the top edge with a framed page area below them,
// in three styles. It holds no pages: the window shows and hides its own page
// controls on TabClick. Every change redraws the kept image at once;
// paintEvent shows that image.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    // One tab; the geometry is that of the last paint, which the mouse
    // handlers hit-test.
    struct TabInfo {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        int TextX = 0;
        int TextY = 0;
        QString Caption;
        platform::OptionalPicture Icon;
    };

    explicit TabStrip(QWidget* parent = nullptr);
    ~TabStrip() override;

    // The window's property bag: fresh defaults for a strip placed new,
    // loading of saved settings, saving (every key, every time).
    void initProperties();
    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    void AboutBox();

    // The captions' font (QWidget::setFont sets it).
    QFont Font() const { return font(); }
    // A value outside 0 to Tabs - 1 selects tab 0; no TabClick is raised.
    short CurrentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    // An index outside 0 to Tabs - 1 raises run-time error 9.
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    // A value below 1 is ignored; otherwise tab 0 becomes current.
    short Tabs() const { return static_cast<short>(m_tabs.size()); }
    void setTabs(int tabs);
    QString Caption() const { return TabCaption(m_currentTab); }
    void setCaption(const QString& caption) { setTabCaption(m_currentTab, caption); }
    int Style() const { return m_style; }
    void setStyle(int style);
    platform::OptionalPicture TabIcon(int index) const;
    void setTabIcon(int index, const platform::OptionalPicture& icon);
    platform::OptionalPicture Icon() const { return TabIcon(m_currentTab); }
    void setIcon(const platform::OptionalPicture& icon) { setTabIcon(m_currentTab, icon); }
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    bool HotTracking() const { return m_hotTracking; }
    void setHotTracking(bool on);
    std::optional<QCursor> MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const std::optional<QCursor>& icon);

    // The tab under the pointer (-1 for none) and each tab's last geometry.
    short HotTab() const { return m_hotTab; }
    const TabInfo& tabInfo(int index) const { return m_tabs.at(static_cast<std::size_t>(index)); }
    // The kept image, as the last redraw left it.
    const QImage& image() const { return m_image; }

    // The uniform [0, 1) numbers behind the shading of style 2.
    void setRandomSource(std::function<double()> source) { m_random = std::move(source); }
    // Whether the pointer's position is over this strip's own window; the
    // hot-tracking timer ends the hover mark when it is not, or when Qt has
    // sent the strip a leave event.
    void setPointerOverProbe(std::function<bool(const TabStrip&)> probe)
    {
        m_pointer.setPositionProbe([this, probe = std::move(probe)] { return probe(*this); });
    }

signals:
    void TabClick(short PreviousTab);
    // Tells the host that the property of that name changed.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void redraw();
    void setFontQuietly(const QFont& font);
    void checkIndex(int index) const;
    bool isOnTab(std::size_t index, const QPointF& point) const;
    void hotTrackingTick();
    void report(const QString& name) { emit propertyChanged(name); }
    void showCursorPicture(const std::optional<QCursor>& picture);

    // Drawing (tabstrip_paint.cpp).
    void drawTabsClassic(platform::Canvas& canvas, int current, int hot);
    void drawTabsOutlined(platform::Canvas& canvas, int current, int hot);
    void drawTabsXP(platform::Canvas& canvas, int current, int hot);
    void layOutTab(TabInfo& tab, bool current, bool first, int x, QSize extent);
    void drawTabGradient(platform::Canvas& canvas, int x1, int y1, int x2, int y2);
    void writeCaption(platform::Canvas& canvas, const QString& text, int x, int y);
    static void drawIcon(platform::Canvas& canvas, const platform::OptionalPicture& icon, int x, int y);

    std::vector<TabInfo> m_tabs{1};
    int m_style = 0;
    short m_currentTab = 0;
    bool m_showFocusRect = true;
    bool m_hotTracking = true;
    std::optional<QCursor> m_mouseIcon;
    short m_hotTab = -1;
    bool m_hasFocus = false;
    bool m_layoutValid = false;
    QTimer m_timer;
    QImage m_image;
    std::function<double()> m_random;
    PointerWatch m_pointer{*this};
};

} // namespace vantrel::controls
