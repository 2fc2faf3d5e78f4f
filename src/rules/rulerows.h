#pragma once

#include <QString>

#include <functional>

namespace vantrel::rules {

// Read access to the cell texts of a grid's rows, so that the writers of the
// rules files and of user.js need no grid: count rows, cell(row, column), and
// for a row kept as it was read from its rules file (keptReason), that line.
struct RuleRows {
    int count = 0;
    std::function<QString(int row, int col)> cell;
    std::function<QString(int row)> keptLine;   // none: no row is kept

    QString kept(int row) const { return keptLine ? keptLine(row) : QString(); }
};

} // namespace vantrel::rules
