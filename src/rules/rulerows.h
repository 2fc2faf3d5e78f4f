#pragma once

#include <QString>

#include <functional>

namespace vantrel::rules {

// Read access to the cell texts of a grid's rows, so that the writers of the
// rules files and of user.js need no grid: count rows, cell(row, column).
struct RuleRows {
    int count = 0;
    std::function<QString(int row, int col)> cell;
};

} // namespace vantrel::rules
