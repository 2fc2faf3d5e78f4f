#include "app/main/portableini.h"

#include "app/main/policytemplates.h"

#include <QList>

namespace vantrel::app {

namespace {

const QByteArray SectionLine = QByteArrayLiteral("[FirefoxPortable]");
const QByteArray RunLocallyLine = QByteArrayLiteral("RunLocally=False");
const QByteArray MultipleLine = QByteArrayLiteral("AllowMultipleInstances=True");
const QByteArray CrLf = QByteArrayLiteral("\r\n");

// Blanks only, as the line tests of the launcher files have always trimmed.
QByteArray trimBlanks(const QByteArray& line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == ' ')
        ++first;
    while (last > first && line[last - 1] == ' ')
        --last;
    return line.mid(first, last - first);
}

// Lines split at CR LF, LF or a lone CR; blank lines are dropped.
QList<QByteArray> nonBlankLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    QByteArray current;
    auto finish = [&] {
        if (!trimBlanks(current).isEmpty())
            lines.append(current);
        current.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            finish();
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            finish();
        } else {
            current.append(c);
        }
    }
    finish();
    return lines;
}

bool isSectionHeader(const QByteArray& line)
{
    return trimBlanks(line).startsWith('[');
}

} // namespace

QString portableIniPath(const QString& folderText)
{
    return platform::joinPath(folderText.trimmed(), QStringLiteral("FirefoxPortable.ini"));
}

QByteArray completePortableIni(const QByteArray& existing)
{
    QList<QByteArray> lines = nonBlankLines(existing);

    bool hasSection = false, hasMultiple = false, hasRunLocally = false;
    qsizetype sectionAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!hasSection && trimBlanks(lines[i]) == SectionLine) {
            hasSection = true;
            sectionAt = i;
        }
        hasMultiple = hasMultiple || lines[i].contains("AllowMultipleInstances");
        hasRunLocally = hasRunLocally || lines[i].contains("RunLocally");
    }
    if (!hasSection) {
        lines.prepend(SectionLine);
        sectionAt = 0;
    }

    qsizetype sectionEnd = sectionAt + 1;
    while (sectionEnd < lines.size() && !isSectionHeader(lines[sectionEnd]))
        ++sectionEnd;
    QList<QByteArray> added;
    if (!hasRunLocally)
        added.append(RunLocallyLine);
    if (!hasMultiple)
        added.append(MultipleLine);
    for (qsizetype i = 0; i < added.size(); ++i)
        lines.insert(sectionEnd + i, added[i]);

    const bool endsWithAddedKey = !hasMultiple && sectionEnd + added.size() == lines.size();
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (!(endsWithAddedKey && i == lines.size() - 1))
            out += CrLf;
    }
    return out;
}

platform::FileResult AllowMultiFirefox(const QString& folderText, bool allowMultiple)
{
    const QString target = portableIniPath(folderText);
    if (!platform::FileExists(target)) {
        if (!allowMultiple)
            return platform::FileResult::success();
        return platform::writeFileAtomic(target, portableIniTemplate() + CrLf);
    }
    const platform::ReadResult read = platform::readWhole(target);
    if (!read)
        return platform::FileResult::failure(read.error);
    return platform::writeFileAtomic(target, completePortableIni(read.bytes));
}

} // namespace vantrel::app
