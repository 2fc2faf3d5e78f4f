#include "dialogs/folderbounds.h"

#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace vantrel::dialogs {

bool isInside(const QString& path, const QString& root)
{
    const QString clean = QDir::cleanPath(path);
    const QString top = QDir::cleanPath(root);
    return clean == top || clean.startsWith(top.endsWith(u'/') ? top : top + u'/');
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
