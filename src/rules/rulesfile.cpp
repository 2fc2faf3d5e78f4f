#include "rules/rulesfile.h"

#include "app/mymod.h"
#include "platform/files.h"
#include "rules/userjs.h"

#include <algorithm>

namespace vantrel::rules {

namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");
const QLatin1String kCrLf("\r\n");

bool isQuoted(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('"')) || trimmed.startsWith(QLatin1Char('\''));
}

QString comparableState(const QString& state)
{
    return state.trimmed().toUpper();
}

} // namespace

RuleRecord ruleRecord(const QString& line)
{
    app::SplitRuleLine(line);
    const std::vector<QString>& fields = app::MyMod().RuleFields;
    RuleRecord record;
    std::copy_n(fields.begin(), record.size(), record.begin());
    return record;
}

RulesReadResult readRulesFile(const QString& path)
{
    RulesReadResult result;
    const platform::LinesResult lines = platform::readLines(path);
    if (!lines) {
        result.ok = false;
        result.error = lines.error;
        return result;
    }
    result.records.reserve(std::size_t(lines.lines.size()));
    result.lines.reserve(std::size_t(lines.lines.size()));
    for (const QString& line : lines.lines) {
        if (line.trimmed().isEmpty())
            continue;
        result.records.push_back(ruleRecord(line));
        result.lines.push_back(line);
    }
    return result;
}

KeptReason keptReason(const QString& line, int fields)
{
    if (line.count(QLatin1Char('|')) >= fields)
        return KeptReason::FieldBar;
    const RuleRecord record = ruleRecord(line);
    if (holdsControlCharacter(record[0]) || (fields == EditorFields && holdsControlCharacter(record[1])))
        return KeptReason::ControlCharacter;
    return KeptReason::No;
}

bool stateIsTrue(const QString& state)
{
    const QString word = comparableState(state);
    return word == kTrue || word == QLatin1String("VERO");
}

std::uint32_t stateColour(const QString& state, const QString& defaultValue)
{
    return comparableState(state) == comparableState(defaultValue) ? StateGreen : StateRed;
}

std::array<QString, 5> viewCells(const RuleRecord& record)
{
    const bool on = stateIsTrue(record[2]);
    return {record[0], on ? QStringLiteral("1") : QStringLiteral("0"), on ? kTrue : kFalse, record[3],
            QLatin1Char(' ') + record[4]};
}

bool isControlCharacter(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

QString storedField(const QString& text)
{
    QString field = text;
    for (QChar& c : field) {
        if (c == QLatin1Char('|') || isControlCharacter(c))
            c = QLatin1Char(' ');
    }
    return field.trimmed();
}

QString storedValue(const QString& text)
{
    const QString value = storedField(text);
    return isQuoted(value) ? value : value.toLower();
}

QString viewLine(const QString& rule, const QString& state, const QString& defaultValue, const QString& description)
{
    return storedField(rule) + QLatin1String("||") + storedValue(state) + QLatin1Char('|') + storedField(defaultValue)
           + QLatin1Char('|') + storedField(description);
}

QString editorLine(const QString& rule, const QString& value, const QString& defaultValue, const QString& comment)
{
    return storedField(rule) + QLatin1Char('|') + storedValue(value) + QLatin1Char('|') + storedField(defaultValue)
           + QLatin1Char('|') + storedField(comment);
}

QByteArray viewFileBytes(const RuleRows& rows)
{
    QString text;
    for (int r = 0; r < rows.count; ++r) {
        const QString kept = rows.kept(r);
        text += (kept.isEmpty() ? viewLine(rows.cell(r, 0), rows.cell(r, 2), rows.cell(r, 3), rows.cell(r, 4)) : kept)
                + kCrLf;
    }
    return text.toUtf8();
}

QByteArray editorFileBytes(const RuleRows& rows)
{
    QString text;
    for (int r = 0; r < rows.count; ++r) {
        if (r > 0)
            text += kCrLf;
        const QString kept = rows.kept(r);
        text += kept.isEmpty() ? editorLine(rows.cell(r, 0), rows.cell(r, 1), rows.cell(r, 2), rows.cell(r, 3)) : kept;
    }
    return text.toUtf8();
}

RulesSaveResult saveRulesFiles(const QString& viewPath, const RuleRows& view, const QString& editorPath,
                               const RuleRows& editor)
{
    const std::array<std::pair<QString, QByteArray>, 2> files{
        {{viewPath, viewFileBytes(view)}, {editorPath, editorFileBytes(editor)}}};
    for (const auto& [path, bytes] : files) {
        const platform::FileResult written = platform::writeFileAtomic(path, bytes);
        if (!written)
            return {false, path, written.error};
    }
    return {};
}

} // namespace vantrel::rules
