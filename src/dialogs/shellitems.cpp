/*
 * Answers shell-style queries on paths and path lists and keeps no state between calls. Single
 * items are looked up through QFileInfo, so attributes and names follow what is on disk at that
 * moment, while the list helpers work on the strings alone. For action 1 the two action functions
 * hand text back through result, which stays untouched when they return 0.
 */
#include "dialogs/shellitems.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace vantrel::dialogs {

quint32 itemAttributes(const QString& item)
{
    const QFileInfo info(item);
    // The check follows links: a link whose target is gone counts as missing and gives 0, while a
    // link to a folder gets the folder bits as well as Link.
    if (item.isEmpty() || !info.exists())
        return 0;
    quint32 bits = sfgao::FileSystem;
    bits |= info.isDir() ? sfgao::Folder | sfgao::FileSysAncestor : sfgao::Stream;
    if (!info.isWritable())
        bits |= sfgao::ReadOnly;
    if (info.isHidden())
        bits |= sfgao::Hidden;
    if (info.isSymLink())
        bits |= sfgao::Link;
    return bits;
}

qint32 shellItemAction(const QString& item, int action, QString* result)
{
    if (item.isEmpty() || (action != 0 && !result))
        return 0;
    if (action == 0)
        return qint32(itemAttributes(item));
    if (action == 1) {
        // Cleaned first, since a trailing slash would make the folder its own parent: "/a/b/"
        // becomes "/a/b" and gives "/a".
        const QString path = QDir::cleanPath(QFileInfo(item).absoluteFilePath());
        if (path == QLatin1String("/"))
            return 0;
        *result = QFileInfo(path).absolutePath();
        return -1;
    }
    return 0;
}

QString shellItemDisplayName(const QString& item, qint32 displayFormat, bool fallBackToAbsoluteParsing,
                             bool preferSysPathOverAbsolute)
{
    Q_UNUSED(preferSysPathOverAbsolute);
    if (item.isEmpty())
        return {};
    const QFileInfo info(item);
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    QString name;
    switch (displayFormat) {
    case sigdn::FileSysPath:
        name = info.exists() ? absolute : QString();
        break;
    case sigdn::DesktopAbsoluteParsing:
    case sigdn::DesktopAbsoluteEditing:
        name = absolute;
        break;
    case sigdn::Url:
        name = QUrl::fromLocalFile(absolute).toString();
        break;
    default:
        // The root has no file name, so it stands for itself.
        name = absolute == QLatin1String("/") ? absolute : QFileInfo(absolute).fileName();
        break;
    }
    if (name.isEmpty() && fallBackToAbsoluteParsing)
        name = absolute;
    return name;
}

qint32 shellItemArrayAction(const QStringList& items, int action, int index, QString* result)
{
    if (action == 0)
        return qint32(items.size());
    if (action == 1 && result && index >= 0 && index < items.size()) {
        *result = items.at(index);
        return -1;
    }
    return 0;
}

QStringList mergeItems(const QList<QStringList>& picks)
{
    QStringList merged;
    QSet<QString> seen;
    for (const QStringList& pick : picks) {
        for (const QString& item : pick) {
            // Spellings such as "/a/b/" and "/a/./b" share one key; the first one met is kept as
            // written.
            const QString key = QDir::cleanPath(item);
            if (!seen.contains(key)) {
                seen.insert(key);
                merged << item;
            }
        }
    }
    return merged;
}

} // namespace vantrel::dialogs
