/*
 * Drives the scroll model with plain numbers, then checks on a real QScrollBar that the wrapper
 * passes the same limits on. The last position that can be reached lies a page short of the
 * maximum, because the last page of rows is in view there.
 */
#include "controls/grid/gridscroll.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vantrel::controls::grid;

TEST(GridScrollModel, HighestPositionIsMaximumMinusPagePlusOne)
{
    struct Case { int min, max, page, set, expected; };
    // With page 50 over 0..3 the formula gives -46, so the minimum wins.
    const Case cases[] = {
        {0, 92, 5, 1000, 88},   // 100 rows, 12 in view: the grid sets 87 + page
        {0, 94, 5, 1000, 90},   // the same with the totals line
        {0, 10, 0, 1000, 10},   // no page: the maximum itself
        {0, 10, 5, -3, 0},
        {2, 10, 5, 0, 2},
        {0, 3, 50, 9, 0},       // page larger than the range
    };
    for (const Case& c : cases) {
        ScrollBarModel m;
        m.setRange(c.min, c.max);
        m.setPage(c.page);
        m.setPosition(c.set);
        EXPECT_EQ(m.position(), c.expected) << c.min << ".." << c.max << " page " << c.page;
    }
}

TEST(GridScrollModel, ShrinkingTheRangePullsThePositionBack)
{
    ScrollBarModel m;
    m.setRange(0, 100);
    m.setPage(5);
    m.setPosition(90);
    m.setRange(0, 20);
    EXPECT_EQ(m.position(), 16);
}

TEST(GridScrollBar, TheQtBarShowsTheReachableRange)
{
    QScrollBar bar(Qt::Vertical);
    GridScrollBar sb(&bar);
    sb.setPage(5);
    sb.setRange(0, 92);
    sb.setPage(5);
    sb.setPosition(40);
    EXPECT_EQ(bar.minimum(), 0);
    // 92 - 5 + 1: the bar gets the last reachable position, not the model's maximum.
    EXPECT_EQ(bar.maximum(), 88);
    EXPECT_EQ(bar.pageStep(), 5);
    EXPECT_EQ(bar.value(), 40);
}
