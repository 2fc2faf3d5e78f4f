/*
 * Turns the two rule grids into the text of user.js and puts it into profile folders. buildUserJs
 * collects a line for each usable row and a list of the rows it refuses; the predicates decide
 * which is which, and userPrefLine does the quoting. Names and values are judged as they stand in
 * the grid but written in their stored form. Writing is a separate step on finished bytes, so one
 * content can serve several profiles, and a failure is recorded without stopping the run.
 */
#include "rules/userjs.h"

#include "platform/files.h"
#include "rules/rulesfile.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace vantrel::rules {

namespace {

// Backslashes are doubled before the quotes get theirs: a"b becomes a\"b. The other way round, the
// backslash just added would be doubled too, and the quote would end the string early.
QString escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return text;
}

bool isQuotedText(const QString& value)
{
    // Without the length test a lone quote mark would count as both its opening and its closing
    // one.
    return value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
           && value.back() == value.front();
}

// Firefox keeps whole numbers in 32 bits and stops at a literal beyond them.
bool isWholeNumber(const QString& value)
{
    const qsizetype first = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (value.size() == first)
        return false;
    for (qsizetype i = first; i < value.size(); ++i) {
        if (value[i] < QLatin1Char('0') || value[i] > QLatin1Char('9'))
            return false;
    }
    // ok turns false beyond 64 bits; the range test then catches what fits there but not in 32
    // bits, such as 2147483648.
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
}

LeftOutReason leftOutReason(const QString& keptLine, int fields)
{
    // Any reason other than FieldBar, even No, is reported as Unreadable.
    return keptReason(keptLine, fields) == KeptReason::FieldBar ? LeftOutReason::FieldBar : LeftOutReason::Unreadable;
}

} // namespace

bool isBlankText(const QString& text)
{
    return storedField(text).isEmpty() && !holdsControlCharacter(text);
}

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

bool writableName(const QString& name)
{
    return !holdsControlCharacter(name);
}

bool writableValue(const QString& value)
{
    if (holdsControlCharacter(value))
        return false;
    const QString stored = storedValue(value);
    return stored == QLatin1String("true") || stored == QLatin1String("false") || isWholeNumber(stored)
           || isQuotedText(stored);
}

QString userPrefLine(const QString& name, const QString& value)
{
    // The outer quotes are cut off and replaced, so the single-quoted 'a"b' comes out as "a\"b".
    // Any other value goes in unescaped, so it has to pass writableValue first.
    const QString text = isQuotedText(value)
                             ? QLatin1Char('"') + escaped(value.mid(1, value.size() - 2)) + QLatin1Char('"')
                             : value;
    return QLatin1String("user_pref (\"") + escaped(name.trimmed()) + QLatin1String("\",") + text
           + QLatin1String(");\r\n");
}

UserJsContent buildUserJs(const RuleRows& view, const RuleRows& editor)
{
    UserJsContent content;
    QString text;
    for (int r = 0; r < view.count; ++r) {
        const QString name = view.cell(r, 0);
        const QString state = stateIsTrue(view.cell(r, 2)) ? QStringLiteral("true") : QStringLiteral("false");
        // Tested before the blank name, so a kept row is listed even when its name is empty.
        if (const QString kept = view.kept(r); !kept.isEmpty()) {
            content.leftOut.push_back({storedField(name), state, leftOutReason(kept, ViewFields)});
            continue;
        }
        if (isBlankText(name))
            continue;
        // The raw name is tested, because storedField would already have turned its control
        // characters into blanks.
        if (writableName(name))
            text += userPrefLine(storedField(name), state);
        else
            content.leftOut.push_back({storedField(name), state});
    }
    for (int r = 0; r < editor.count; ++r) {
        const QString name = editor.cell(r, 0);
        const QString value = editor.cell(r, 1);
        if (const QString kept = editor.kept(r); !kept.isEmpty()) {
            content.leftOut.push_back({storedField(name), storedValue(value), leftOutReason(kept, EditorFields)});
            continue;
        }
        if (isBlankText(name) || isBlankText(value))
            continue;
        if (writableName(name) && writableValue(value))
            text += userPrefLine(storedField(name), storedValue(value));
        else
            content.leftOut.push_back({storedField(name), storedValue(value)});
    }
    content.bytes = text.toUtf8();
    return content;
}

UserJsReport writeUserJsFile(const QString& path, const QByteArray& content)
{
    UserJsReport report;
    // The atomic write would follow a link and replace the file it points
    // to, which may lie outside the profile and serve other profiles too: the
    // link itself is deleted first, so that the new user.js is the profile's own.
    platform::FileResult result;
    if (QFileInfo(path).isSymLink())
        result = platform::deleteFile(path);
    // Skipped when the link could not be deleted; that failure is then the one reported.
    if (result)
        result = platform::writeFileAtomic(path, content);
    if (result)
        ++report.written;
    else
        report.failures.push_back({path, result.error});
    return report;
}

UserJsReport writeUserJsToProfiles(const std::vector<QString>& dirs, int count, const QByteArray& content)
{
    UserJsReport report;
    const int last = std::min(count, int(dirs.size()));
    for (int i = 0; i < last; ++i) {
        const QString& dir = dirs[std::size_t(i)];
        // Just neighbours are compared: A, A, B gives two writes. The i > 0 test keeps the index
        // from falling below zero.
        if (dir.trimmed().isEmpty() || (i > 0 && dir == dirs[std::size_t(i - 1)]))
            continue;
        const UserJsReport one = writeUserJsFile(platform::joinPath(dir, QStringLiteral("user.js")), content);
        report.written += one.written;
        report.failures.insert(report.failures.end(), one.failures.begin(), one.failures.end());
    }
    return report;
}

} // namespace vantrel::rules
