#include "app/main/portableini.h"

#include "app/main/policytemplates.h"
#include "app/mymod.h"
#include "platform/conversions.h"
#include "platform/textcodec.h"

#include <QStringList>

namespace vantrel::app {

namespace {

const QString SectionLine = QStringLiteral("[FirefoxPortable]");
const QString RunLocallyLine = QStringLiteral("RunLocally=False");
const QString MultipleLine = QStringLiteral("AllowMultipleInstances=True");
const QString CrLf = QStringLiteral("\r\n");

bool isSectionHeader(const QString& line)
{
    return platform::Trim(line).startsWith(QLatin1Char('['));
}

// The completed text of the lines ReadIniLines kept (AllowMultiFirefox says how).
QString completePortableIni(const std::vector<QString>& kept)
{
    QStringList lines(kept.begin(), kept.end());

    bool hasSection = false, hasMultiple = false, hasRunLocally = false;
    qsizetype sectionAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!hasSection && platform::Trim(lines[i]) == SectionLine) {
            hasSection = true;
            sectionAt = i;
        }
        hasMultiple = hasMultiple || lines[i].contains(QStringLiteral("AllowMultipleInstances"));
        hasRunLocally = hasRunLocally || lines[i].contains(QStringLiteral("RunLocally"));
    }
    if (!hasSection) {
        lines.prepend(SectionLine);
        sectionAt = 0;
    }

    qsizetype sectionEnd = sectionAt + 1;
    while (sectionEnd < lines.size() && !isSectionHeader(lines[sectionEnd]))
        ++sectionEnd;
    QStringList added;
    if (!hasRunLocally)
        added.append(RunLocallyLine);
    if (!hasMultiple)
        added.append(MultipleLine);
    for (qsizetype i = 0; i < added.size(); ++i)
        lines.insert(sectionEnd + i, added[i]);

    const bool endsWithAddedKey = !hasMultiple && sectionEnd + added.size() == lines.size();
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (!(endsWithAddedKey && i == lines.size() - 1))
            out += CrLf;
    }
    return out;
}

} // namespace

QString portableIniPath(const QString& folderText)
{
    return platform::resolvePath(folderText, QStringLiteral("FirefoxPortable.ini"));
}

platform::FileResult AllowMultiFirefox(const QString& folderText, bool allowMultiple)
{
    const QString target = portableIniPath(folderText);
    if (!platform::FileExists(target)) {
        if (!allowMultiple)
            return platform::FileResult::success();
        return platform::writeFileAtomic(target, portableIniTemplate() + QByteArrayLiteral("\r\n"));
    }
    QString error;
    if (!ReadIniLines(target, &error))
        return platform::FileResult::failure(error);
    const MyModState& mod = MyMod();
    return platform::writeFileAtomic(target, platform::encodeText(completePortableIni(mod.IniLines), mod.IniEncoding));
}

} // namespace vantrel::app
