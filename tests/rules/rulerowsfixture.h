#pragma once

#include "rules/rulerows.h"

#include <QString>

#include <vector>

namespace vantrel::rules::test {

using Table = std::vector<std::vector<QString>>;

// A grid's rows as a table of texts; cells past a row's end read empty.
inline RuleRows rowsOf(const Table& table)
{
    return {int(table.size()), [&table](int row, int col) {
                const auto& cells = table[std::size_t(row)];
                return std::size_t(col) < cells.size() ? cells[std::size_t(col)] : QString();
            }};
}

} // namespace vantrel::rules::test
