#pragma once

#include "rules/rulerows.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel::rules {

// The rules database: per language four files of "|"-separated lines.
// The view files (D1, C1) hold boolean rules in five fields:
//   rule || state | default | description        (every line ends with CR LF)
// the editor files (D2, C2) free values in four fields:
//   rule | value | default | comment             (CR LF between lines)

// State cell colours of the view grid: green when the state agrees with the
// default, red when it differs.
inline constexpr std::uint32_t StateGreen = 65280;
inline constexpr std::uint32_t StateRed = 255;

// The fields of a view line and of an editor line.
inline constexpr int ViewFields = 5;
inline constexpr int EditorFields = 4;

// The first five "|" fields of a line, as MyMod's SplitRuleLine splits it:
// fields the line does not reach are empty and fields beyond the fifth are
// ignored.
using RuleRecord = std::array<QString, 5>;
RuleRecord ruleRecord(const QString& line);

struct RulesReadResult {
    bool ok = true;
    QString error;                   // the system's reason when the file cannot be read
    std::vector<RuleRecord> records; // one per non-blank line, in file order
    std::vector<QString> lines;      // the line of each record, as read
};
RulesReadResult readRulesFile(const QString& path);

// Why a line read from a rules file is kept as it was read, out of user.js,
// when the writers would make another rule of it, one that user.js takes:
// - FieldBar: the line holds more "|" than its kind has fields (fields, 5 or
//   4), so a field holds a "|" and which one cannot be told;
// - ControlCharacter: its name, or an editor line's value, holds a control
//   character, which the writers would turn into a blank.
enum class KeptReason { No, FieldBar, ControlCharacter };
KeptReason keptReason(const QString& line, int fields);

// States and defaults are compared trimmed and without regard to case, so
// "TRUE", "true" and " True " are one state. A state means true when it is
// "TRUE" or "VERO" that way.
bool stateIsTrue(const QString& state);
// The state cell's colour: green when state and default agree, red otherwise.
std::uint32_t stateColour(const QString& state, const QString& defaultValue);
// The cells of a view-grid row from a record: rule, check box "1"/"0",
// "TRUE"/"FALSE", default, and the description behind one blank.
std::array<QString, 5> viewCells(const RuleRecord& record);

// A control character: below 32, or 127 (the text the Delete key carries).
bool isControlCharacter(QChar c);
// A field as the files store it: "|" and line breaks (which would split the
// line) and every other control character become blanks, then the field is
// trimmed.
QString storedField(const QString& text);
// A value as it is saved: trimmed and lower-cased, unless it is a quoted
// string, which keeps its capitals.
QString storedValue(const QString& text);

// One line of each kind, without its line end.
QString viewLine(const QString& rule, const QString& state, const QString& defaultValue, const QString& description);
QString editorLine(const QString& rule, const QString& value, const QString& defaultValue, const QString& comment);

// The whole files from a grid's rows: view rows (columns 0, 2, 3, 4) each
// followed by CR LF; editor rows (columns 0 to 3) with CR LF between them. A
// kept row is written as the line it was read from. Written as UTF-8.
QByteArray viewFileBytes(const RuleRows& rows);
QByteArray editorFileBytes(const RuleRows& rows);

// Writes the view file, then the editor file, each whole through a temporary
// file, so that a failed write keeps the old file. A failure stops there (the
// editor file is not written after a failed view file) and names the file.
struct RulesSaveResult {
    bool ok = true;
    QString path;
    QString reason;
    explicit operator bool() const { return ok; }
};
RulesSaveResult saveRulesFiles(const QString& viewPath, const RuleRows& view, const QString& editorPath,
                               const RuleRows& editor);

} // namespace vantrel::rules
