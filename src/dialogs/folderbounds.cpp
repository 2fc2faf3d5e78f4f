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

QString keepWithin(QFileDialog& dialog, const QString& root, const QString& start)
{
    restoreSidebarWhenDone(dialog);
    dialog.setSidebarUrls({QUrl::fromLocalFile(root)});
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, root](const QString& folder) {
        if (!isInside(folder, root))
            dialog.setDirectory(root);
    });
    return !start.isEmpty() && isInside(start, root) ? start : root;
}

} // namespace vantrel::dialogs
