#include "rules/userjs.h"

#include "platform/files.h"
#include "rules/rulesfile.h"

namespace vantrel::rules {

QString userPrefLine(const QString& name, const QString& value)
{
    QString escaped = name.trimmed();
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1String("user_pref (\"") + escaped + QLatin1String("\",") + value + QLatin1String(");\r\n");
}

QByteArray userJsBytes(const RuleRows& view, const RuleRows& editor)
{
    QString text;
    for (int r = 0; r < view.count; ++r) {
        const QString name = storedField(view.cell(r, 0));
        if (name.isEmpty())
            continue;
        text += userPrefLine(name, stateIsTrue(view.cell(r, 2)) ? QStringLiteral("true") : QStringLiteral("false"));
    }
    for (int r = 0; r < editor.count; ++r) {
        const QString name = storedField(editor.cell(r, 0));
        const QString value = storedValue(editor.cell(r, 1));
        if (name.isEmpty() || value.isEmpty())
            continue;
        text += userPrefLine(name, value);
    }
    return text.toUtf8();
}

UserJsReport writeUserJsFile(const QString& path, const QByteArray& content)
{
    UserJsReport report;
    const platform::FileResult result = platform::writeFileAtomic(path, content);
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
        if (dir.trimmed().isEmpty() || (i > 0 && dir == dirs[std::size_t(i - 1)]))
            continue;
        const UserJsReport one = writeUserJsFile(platform::joinPath(dir, QStringLiteral("user.js")), content);
        report.written += one.written;
        report.failures.insert(report.failures.end(), one.failures.begin(), one.failures.end());
    }
    return report;
}

} // namespace vantrel::rules
