#pragma once

#include "rules/rulerows.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vantrel::rules {

// One preference line of user.js, with its CR LF:
//   user_pref ("name",value);
// The name is trimmed and its "\" and '"' escaped; the value goes in as given.
QString userPrefLine(const QString& name, const QString& value);

// user.js from the two grids: every view row (name in column 0, "true" for a
// TRUE/VERO state in column 2, else "false"), then every editor row (name in
// column 0, the value of column 1 as the rules file stores it). Rows with a
// blank name, and editor rows with a blank value, are left out. UTF-8.
QByteArray userJsBytes(const RuleRows& view, const RuleRows& editor);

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
// Each file is replaced whole; a profile that cannot be written is reported
// and the others are still written.
UserJsReport writeUserJsToProfiles(const std::vector<QString>& dirs, int count, const QByteArray& content);

// Writes content as the one file path.
UserJsReport writeUserJsFile(const QString& path, const QByteArray& content);

} // namespace vantrel::rules
