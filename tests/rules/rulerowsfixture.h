#pragma once

#include "rules/rulerows.h"

#include <QString>

#include <vector>

namespace vantrel::rules::test {

using Table = std::vector<std::vector<QString>>;

// A grid's rows as a table of texts; cells past a row's end read empty. kept
// holds the line each row is kept as (empty: not kept); rows past its end
// are not kept.
inline RuleRows rowsOf(const Table& table, const std::vector<QString>& kept = {})
{
    return {int(table.size()),
            [&table](int row, int col) {
                const auto& cells = table[std::size_t(row)];
                return std::size_t(col) < cells.size() ? cells[std::size_t(col)] : QString();
            },
            [kept](int row) { return std::size_t(row) < kept.size() ? kept[std::size_t(row)] : QString(); }};
}

} // namespace vantrel::rules::test
