#include "dialogs/folderbounds.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace vantrel::dialogs {

namespace {

// The place that `path` names once every link on the way is followed: the
// part that exists as the system resolves it, then, where the first missing
// name is a link, on from its target; the names that do not exist stay as
// written. Links that lead round in a circle end the search where it is.
QString realPath(const QString& path)
{
    constexpr int MaxLinks = 40;
    QString resolved = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (int links = 0; links < MaxLinks; ++links) {
        QString head = resolved;
        QStringList missing;
        while (!QFileInfo::exists(head) && head != u'/') {
            missing.prepend(QFileInfo(head).fileName());
            head = QFileInfo(head).path();
        }
        const QString canonical = QFileInfo(head).canonicalFilePath();
        const QString existing = canonical.isEmpty() ? head : canonical;
        if (missing.isEmpty())
            return existing;
        const QFileInfo first(QDir(existing).filePath(missing.takeFirst()));
        if (!first.isSymLink())
            return QDir::cleanPath(first.filePath() + u'/' + missing.join(u'/'));
        resolved = QDir::cleanPath(first.symLinkTarget() + u'/' + missing.join(u'/'));
    }
    return resolved;
}

} // namespace

bool isInside(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString real = realPath(path);
    const QString top = realPath(root);
    return real == top || real.startsWith(top.endsWith(u'/') ? top : top + u'/');
}

void restoreSidebarWhenDone(QFileDialog& dialog)
{
    const QList<QUrl> own = dialog.sidebarUrls();
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog, own] { dialog.setSidebarUrls(own); });
}

QString startWithin(QFileDialog& dialog, const QString& root, const QString& start)
{
    restoreSidebarWhenDone(dialog);
    dialog.setSidebarUrls({QUrl::fromLocalFile(root)});
    return !start.isEmpty() && isInside(start, root) ? start : root;
}

} // namespace vantrel::dialogs
