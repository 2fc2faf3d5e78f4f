#pragma once

#include "rules/rulerows.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vantrel::rules {

// What user.js can carry, so that Firefox reads every line of it (a line it
// cannot parse makes it drop the rest of the file). A name or a value that
// holds a control character (isControlCharacter) is never written. A value,
// as the rules file stores it, is true, false, a whole number from
// -2147483648 to 2147483647 with an optional sign, or a text in double or
// single quotes.
bool holdsControlCharacter(const QString& text);
// No text as the rules file stores it; a control character counts as text,
// so that a name or value of nothing else is refused, not taken for blank.
bool isBlankText(const QString& text);
bool writableName(const QString& name);
bool writableValue(const QString& value);

// One preference line of user.js, with its CR LF:
//   user_pref ("name",value);
// The name is trimmed and its "\" and '"' escaped. A value in quotes is
// written in double quotes with its inner '"' and "\" escaped, so that
// Firefox reads the text as it stands; any other value goes in as given.
QString userPrefLine(const QString& name, const QString& value);

// A row that user.js leaves out, as the rules file would store it, and why:
// Firefox cannot read its name or value, or its line in the rules file holds
// a "|" inside a field.
enum class LeftOutReason { Unreadable, FieldBar };
struct LeftOutRule {
    QString name;
    QString value;
    LeftOutReason reason = LeftOutReason::Unreadable;
};

struct UserJsContent {
    QByteArray bytes;                 // UTF-8
    std::vector<LeftOutRule> leftOut; // rows Firefox could not read, in grid order
};

// user.js from the two grids: every view row (name in column 0, "true" for a
// TRUE/VERO state in column 2, else "false"), then every editor row (name in
// column 0, the value of column 1 as the rules file stores it). Rows with a
// blank name, and editor rows with a blank value, are skipped; a row whose
// name or value cannot be written, and every row kept as it was read from its
// rules file, are left out and listed.
UserJsContent buildUserJs(const RuleRows& view, const RuleRows& editor);

struct UserJsFailure {
    QString path;
    QString reason;
};

struct UserJsReport {
    int written = 0;
    std::vector<UserJsFailure> failures;
};

// Writes content as user.js into the profile folders dirs[0] .. dirs[count-1]:
// a blank entry is skipped, and so is an entry equal to the one before it.
// Each file is replaced whole (writeUserJsFile); a profile that cannot be written is reported
// and the others are still written.
UserJsReport writeUserJsToProfiles(const std::vector<QString>& dirs, int count, const QByteArray& content);

// Writes content as the one file path. A path that is a link is deleted
// first: the link becomes a file of its own, and what it pointed to is left
// as it was.
UserJsReport writeUserJsFile(const QString& path, const QByteArray& content);

} // namespace vantrel::rules
