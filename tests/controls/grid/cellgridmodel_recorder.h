/*
 * Lets the model tests run without a widget: a listener logs what CellGridModel reports, and
 * columnTexts reads a column back in display order. Repaints and scroll range updates go to
 * counters, while the other notifications become strings in one ordered list.
 */
#pragma once

#include "controls/grid/cellgridmodel.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel::controls::grid::testing {

// Records what the model asks of its widget and the events it raises.
struct ModelRecorder : CellGridModel::Listener {
    QStringList events;
    int scrollRangeUpdates = 0;
    int repaints = 0;
    // Optional; while it is empty, customSort leaves its arguments untouched.
    std::function<void(bool&, int&, QString&, QString&, bool&)> onCustomSort;

    void repaint() override { ++repaints; }
    void scrollRangesChanged() override { ++scrollRangeUpdates; }
    void cleared(bool redrawOff) override { events << (redrawOff ? QStringLiteral("cleared+redrawOff") : QStringLiteral("cleared")); }
    void rowCountChanged() override { events << QStringLiteral("RowCountChanged"); }
    void selectionChanged() override { events << QStringLiteral("SelectionChanged"); }
    void rowColChanged() override { events << QStringLiteral("RowColChanged"); }
    void sortComplete() override { events << QStringLiteral("SortComplete"); }
    void columnOrderChanged(int to, int from) override
    {
        events << QStringLiteral("ColumnOrderChanged(%1,%2)").arg(to).arg(from);
    }
    void customSort(bool& ascending, int& col, QString& value1, QString& value2, bool& swap) override
    {
        if (onCustomSort) onCustomSort(ascending, col, value1, value2, swap);
    }
    // Matches whole strings, so counting "cleared" does not include "cleared+redrawOff".
    int count(const QString& event) const { return int(events.count(event)); }
};

// The display order of a column's texts, top to bottom.
inline QStringList columnTexts(const CellGridModel& model, int col)
{
    QStringList texts;
    // Each view is copied to a QString, so the list stays valid when the model changes later.
    for (int r = 0; r < model.ItemCount(); ++r) texts << model.cellTextView(r, col).toString();
    return texts;
}

} // namespace vantrel::controls::grid::testing
