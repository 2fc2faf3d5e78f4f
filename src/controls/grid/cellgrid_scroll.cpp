// cellgrid_scroll.cpp — [Bars] ranges, page sizes, positions and visibility of
// the two scroll bars with the Windows rules  [Actions] scroll-bar actions and
// the mouse wheel, which move the view and never the current cell.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

namespace vantrel::controls::grid {

// ---- Bars -------------------------------------------------------------------

int CellGridPrivate::sbLargeChange(int bar) const { return bars[bar].model().page(); }

void CellGridPrivate::sbSetLargeChange(int bar, int page)
{
    const ScrollBarModel& m = bars[bar].model();
    const int max = m.maximum() - m.page() + page;
    bars[bar].setRange(m.minimum(), max);
    bars[bar].setPage(page);
}

int CellGridPrivate::sbMax(int bar) const { return bars[bar].model().maximum(); }

void CellGridPrivate::sbSetMax(int bar, int m)
{
    bars[bar].setRange(bars[bar].model().minimum(), m + sbLargeChange(bar));
}

int CellGridPrivate::sbMin(int bar) const { return bars[bar].model().minimum(); }

int CellGridPrivate::sbValue(int bar) const
{
    const int v = bars[bar].model().position();
    if (bar == 1 && v > model.LastRow())
        return std::max(0, model.LastRow());
    return v;
}

void CellGridPrivate::sbSetValue(int bar, int v)
{
    if (!sbVisible(bar))
        return;
    if (bar == 0 && v <= freezeAtCol)
        return;
    if (v != sbValue(bar))
        bars[bar].setPosition(v);
}

bool CellGridPrivate::sbVisible(int bar) const { return bars[bar].shown(); }

void CellGridPrivate::sbSetVisible(int bar, bool show)
{
    if (bars[bar].shown() == show)
        return;
    bars[bar].setShown(show);
    layoutChildren();
}

int CellGrid::SBLargeChange(int eBar) const { return d->sbLargeChange(eBar == 0 ? 0 : 1); }
void CellGrid::setSBLargeChange(int eBar, int iLargeChange) { d->sbSetLargeChange(eBar == 0 ? 0 : 1, iLargeChange); }
int CellGrid::ScrollValue(int bar) const { return d->sbValue(bar == 0 ? 0 : 1); }
int CellGrid::ScrollMax(int bar) const { return d->sbMax(bar == 0 ? 0 : 1); }
bool CellGrid::ScrollVisible(int bar) const { return d->sbVisible(bar == 0 ? 0 : 1); }

void CellGridPrivate::scrollBarsUpdate()
{
    const int lastRow = model.LastRow();
    if (lastRow == -1) {
        sbSetVisible(0, false);
        sbSetVisible(1, false);
        return;
    }
    // The bars take room from the surface, so the fit is judged on the whole
    // area inside the border and the bars' own width is taken off when shown.
    const QSize s = surface();
    int width = 0;
    for (int j = 0; j < cols(); ++j)
        if (colAt(j).Visible)
            width += colAt(j).WidthPx;
    bool need0;
    const int lastCol = cols() - 1;
    if (s.width() < width) {
        sbSetMax(0, lastCol - 1);
        need0 = true;
    } else {
        sbSetMax(0, lastCol);
        need0 = sbValue(0) > sbMin(0);
    }
    // Both walks touch only the visible rows that fit, whatever the row count.
    const int lineHeight = QFontMetrics(font).height();
    const int visible = model.visibleRowCount();
    int height = headerBottom + lineHeight;
    bool need1 = false;
    for (int k = 0; k < visible && height <= s.height(); ++k)
        height += model.rowHeightPx(model.visibleRowAt(k));
    if (s.height() >= height) {
        // All rows fit: the view starts at the first, also when the bar is
        // hidden (as it is after the rows were cleared), since no bar is
        // there to bring the first rows back into view.
        sbSetMax(1, lastRow);
        if (bars[1].model().position() != 0)
            bars[1].setPosition(0);
    } else {
        int h = headerBottom;
        int n = lastRow + 1;
        for (int k = visible - 1; k >= 0; --k) {
            const int r = model.visibleRowAt(k);
            h += model.rowHeightPx(r);
            if (s.height() < h) {
                n = lastRow - r;
                break;
            }
        }
        sbSetMax(1, model.TotalsLineShow() ? lastRow - n + 2 : lastRow - n);
        need1 = true;
    }
    sbSetVisible(0, need0 && (scrollBars == 0 || scrollBars == 2));
    sbSetVisible(1, need1 && (scrollBars == 1 || scrollBars == 2));
}

// ---- Actions --------------------------------------------------------------------

namespace {
enum ScrollCode { LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, ThumbTrack = 5, Top = 6, Bottom = 7, EndScroll = 8 };
} // namespace

bool CellGridPrivate::scrollAction(int bar, int action, int step)
{
    // The container's answer may take a while (a message box), and the
    // timer of a scroll bar held down goes on meanwhile: its steps wait for
    // that answer rather than ask again.
    if (scrollCommitAsked)
        return true;
    lastKey = 0;
    const int before[2] = {sbValue(0), sbValue(1)};
    const int from[2] = {bars[0].model().position(), bars[1].model().position()};
    bool paint = true;
    hideToolTip();
    const int position = sbValue(bar);
    switch (action) {
    case LineUp:
        if (!sbVisible(bar))
            break;
        if (bar == 1) {
            const int index = model.visibleIndexOf(position);
            sbSetValue(1, std::max(sbMin(1), index - step <= 0 ? 0 : model.visibleRowAt(index - step)));
        } else {
            int j = position;
            for (int n = 0; n < step && j >= 0; ++n) {
                --j;
                while (j >= 0 && (!colAt(j).Visible || colAt(j).Locked))
                    --j;
            }
            sbSetValue(0, std::max(sbMin(0), j < 0 ? 0 : j));
        }
        break;
    case LineDown:
        if (!sbVisible(bar))
            break;
        if (bar == 1) {
            const int index = model.visibleIndexOf(position);
            const int count = model.visibleRowCount();
            const int target = index + step >= count ? sbMax(1) : model.visibleRowAt(index + step);
            sbSetValue(1, std::min(sbMax(1), target));
        } else {
            int j = position;
            for (int n = 0; n < step && j < cols(); ++n) {
                ++j;
                while (j < cols() && (!colAt(j).Visible || colAt(j).Locked))
                    ++j;
            }
            sbSetValue(0, std::min(sbMax(0), j >= cols() ? sbMax(0) : j));
        }
        break;
    case PageUp:
        sbSetValue(bar, position - sbLargeChange(bar));
        break;
    case PageDown:
        sbSetValue(bar, position + sbLargeChange(bar));
        break;
    case ThumbTrack:
        sbSetValue(bar, bars[bar].trackPosition());
        paint = scrollTrack;
        break;
    case Top:
        sbSetValue(bar, sbMin(bar));
        break;
    case Bottom:
        sbSetValue(bar, sbMax(bar));
        break;
    case EndScroll:
        if (!scrollTrack)
            drawGrid(drawEnabled, false);
        paint = false;
        break;
    default:
        break;
    }
    if (before[0] == sbValue(0) && before[1] == sbValue(1))
        return true;
    // An open edit is committed while the view is still where it was. An
    // edit the container refuses stays open over its cell, and the view
    // stays with it: moved, the editor would lie over another row.
    if (editPending) {
        const int to[2] = {bars[0].model().position(), bars[1].model().position()};
        bars[0].setPosition(from[0]);
        bars[1].setPosition(from[1]);
        const QScopedValueRollback asking(scrollCommitAsked, true);
        if (!updateCell(false))
            return false;
        bars[0].setPosition(to[0]);
        bars[1].setPosition(to[1]);
    }
    if (paint && bar == 1)
        drawScrolled();
    else if (paint)
        drawGrid(drawEnabled, false);
    emit q->Scroll();
    return true;
}

void CellGridPrivate::onBarAction(int bar, int qtAction)
{
    int action = -1;
    switch (qtAction) {
    case QAbstractSlider::SliderSingleStepSub: action = LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: action = LineDown; break;
    case QAbstractSlider::SliderPageStepSub: action = PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: action = PageDown; break;
    case QAbstractSlider::SliderToMinimum: action = Top; break;
    case QAbstractSlider::SliderToMaximum: action = Bottom; break;
    case QAbstractSlider::SliderMove: action = ThumbTrack; break;
    default: break;
    }
    const bool scrolled = action < 0 || scrollAction(bar, action, 1);
    // The grid decides the position; the bar only reported what the user did.
    QScrollBar* sb = bar == 0 ? hBar : vBar;
    sb->setSliderPosition(bars[bar].model().position());
    // A refused commit ends the press on the bar: the container's message
    // took the mouse, so the bar would never see its button go up and would
    // go on repeating its step, or dragging its thumb, and asking again.
    if (!scrolled) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(sb, &release);
    }
}

void CellGridPrivate::onBarReleased(int bar)
{
    scrollAction(bar, EndScroll, 1);
}

// Each notch of 120 units (a touchpad's small steps added up) scrolls three
// rows, or one column; turning the other way drops what was added up.
void CellGridPrivate::wheelTurn(int bar, int delta, int step)
{
    constexpr int Notch = 120;
    int& rest = wheelRest[bar];
    if (rest != 0 && (delta > 0) != (rest > 0))
        rest = 0;
    rest += delta;
    const int notches = rest / Notch;
    rest -= notches * Notch;
    if (notches != 0)
        scrollAction(bar, notches > 0 ? LineUp : LineDown, step * std::abs(notches));
}

// The vertical wheel scrolls the rows, or with Ctrl the columns; a wheel
// turned sideways scrolls the columns.
void CellGrid::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint delta = event->angleDelta();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (delta.y() != 0)
        d->wheelTurn(ctrl ? 0 : 1, delta.y(), ctrl ? 1 : 3);
    if (delta.x() != 0)
        d->wheelTurn(0, delta.x(), 1);
}

} // namespace vantrel::controls::grid
