/*
 * Keeps a scroll position inside its range and mirrors it onto a QScrollBar. The model's setters
 * end in clampPosition, so a new range or page can also move the position. GridScrollBar's range,
 * page and position setters change the model first and then call sync, which copies it to the bar;
 * with a null bar the model still works alone.
 */
#include "controls/grid/gridscroll.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace vantrel::controls::grid {

int ScrollBarModel::highest() const
{
    // Range 0..99 with a page of 10 gives 99 - 10 + 1 = 90.
    const int top = m_page > 0 ? m_max - m_page + 1 : m_max;
    return std::max(m_min, top);
}

void ScrollBarModel::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    m_page = std::min(m_page, m_max - m_min + 1);
    clampPosition();
}

void ScrollBarModel::setPage(int page)
{
    m_page = std::clamp(page, 0, m_max - m_min + 1);
    clampPosition();
}

void ScrollBarModel::setPosition(int position)
{
    m_pos = position;
    clampPosition();
}

void ScrollBarModel::clampPosition()
{
    m_pos = std::clamp(m_pos, m_min, highest());
}

void GridScrollBar::setRange(int minimum, int maximum)
{
    m_model.setRange(minimum, maximum);
    sync();
}

void GridScrollBar::setPage(int page)
{
    m_model.setPage(page);
    sync();
}

void GridScrollBar::setPosition(int position)
{
    m_model.setPosition(position);
    sync();
}

void GridScrollBar::setShown(bool shown)
{
    m_shown = shown;
    if (m_bar)
        m_bar->setVisible(shown);
}

int GridScrollBar::trackPosition() const
{
    return m_bar ? m_bar->sliderPosition() : m_model.position();
}

void GridScrollBar::sync()
{
    if (!m_bar)
        return;
    // Blocked so that these writes are not signalled as changes of the bar.
    const QSignalBlocker blocker(m_bar);
    m_bar->setRange(m_model.minimum(), m_model.highest());
    m_bar->setPageStep(std::max(1, m_model.page()));
    m_bar->setSingleStep(1);
    m_bar->setValue(m_model.position());
    m_bar->setSliderPosition(m_model.position());
}

} // namespace vantrel::controls::grid
