#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vantrel::rules {

// The editing steps of the rules editor as operations on texts, apart from
// the window that applies them to its grids and boxes.

// A toggle button's box: "FALSE" becomes "TRUE", anything else "FALSE".
QString toggledState(const QString& text);

// ADD is refused while the rule box shows its prompt or holds only blanks.
bool addRefused(const QString& ruleText, const QString& prompt);

// What refuses a text committed into a cell or added from the new-rule
// boxes: a "|" in any column, which the rules files keep between their
// fields; a rule name (column 0 of either grid) that holds a control
// character; a value (column 1 of the editor grid, grid 1) that user.js
// cannot carry. A blank value is no value: a cell may be cleared, and
// user.js skips the row. Other columns take any other text.
enum class Refusal { None, Bar, Name, Value };
Refusal refusedText(int grid, int col, const QString& text);

// What refuses ADD's new rule, from its boxes (rule, state, default,
// comment) as the columns of the shown grid take them: the first refusal met.
Refusal refusedRule(bool editorGrid, const std::array<QString, 4>& boxes);

// A new view-grid row from the new-rule boxes, taken as typed: rule, check
// box ("1" only for a state of exactly "TRUE"), state, default, comment.
std::array<QString, 5> addedViewCells(const QString& rule, const QString& state, const QString& defaultValue,
                                      const QString& comment);

// What a release over the view grid makes of the current row: the check-box
// column (which the grid leaves as "1"/"0", or a boolean word) becomes
// "TRUE"/"FALSE" text, the state column follows it, and the state cell turns
// red (with the selection cleared) when it differs from the default.
struct CheckSync {
    QString check;
    QString state;
    std::uint32_t colour = 0;
    bool unselect = false;
};
CheckSync syncCheckColumn(const QString& checkText, const QString& defaultText);

} // namespace vantrel::rules
