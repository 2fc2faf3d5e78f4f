#pragma once

#include <QObject>

class QScrollBar;

namespace vantrel::controls::grid {

// One scroll bar with the Windows SCROLLINFO rules: a range minimum and
// maximum, a page size and a position; the highest position is
// maximum - page + 1 (the maximum itself when the page is 0), and every
// position written is kept within minimum..highest.
class ScrollBarModel {
public:
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int page() const { return m_page; }
    int position() const { return m_pos; }
    int highest() const;

    void setRange(int minimum, int maximum);
    void setPage(int page);
    void setPosition(int position);

private:
    void clampPosition();

    int m_min = 0;
    int m_max = 0;
    int m_page = 0;
    int m_pos = 0;
};

// A child QScrollBar driven by a ScrollBarModel: the bar shows the model's
// range (minimum..highest), page and position; the grid reads the user's
// actions from actionTriggered and writes the positions back itself.
class GridScrollBar {
public:
    explicit GridScrollBar(QScrollBar* bar) : m_bar(bar) {}

    const ScrollBarModel& model() const { return m_model; }
    QScrollBar* bar() const { return m_bar; }

    void setRange(int minimum, int maximum);
    void setPage(int page);
    void setPosition(int position);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    // The position the bar's thumb is being dragged to (the track position).
    int trackPosition() const;

private:
    void sync();

    QScrollBar* m_bar;
    ScrollBarModel m_model;
    bool m_shown = false;
};

} // namespace vantrel::controls::grid
