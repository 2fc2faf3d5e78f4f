/*
 * Splits a stored filter into description and pattern strings, builds Qt's name filters from these
 * pairs, and separately sets the option flags on a dialog, which can be repeated while it shows.
 */
#include "dialogs/dialogoptions.h"

#include <QDir>
#include <QFileDialog>

namespace vantrel::dialogs {

QStringList filterStrings(const QString& stored)
{
    // Without this cut, split would add an empty string after the last pattern's NUL.
    const qsizetype end = stored.lastIndexOf(QChar(0));
    const QString list = end >= 0 ? stored.left(end) : stored;
    return list.split(QChar(0));
}

QStringList nameFilters(const QStringList& strings)
{
    QStringList filters;
    // An unpaired last string is dropped, so an empty filter, which splits into one empty string,
    // gives no name filters.
    for (qsizetype i = 0; i + 1 < strings.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : strings[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
        }
        filters << strings[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

void applyOptions(QFileDialog& dialog, qint32 flags, bool open)
{
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Folder picking wins over multiple selection; a save dialog takes AnyFile whatever the flags.
    if (open && (flags & fos::PickFolders))
        dialog.setFileMode(QFileDialog::Directory);
    else if (open && (flags & fos::AllowMultiSelect))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (open && (flags & fos::FileMustExist))
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, open && (flags & fos::PickFolders));
    dialog.setOption(QFileDialog::DontResolveSymlinks, flags & fos::NoDereferenceLinks);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // Starting from the current filter changes Hidden alone, on or off.
    QDir::Filters entries = dialog.filter();
    entries.setFlag(QDir::Hidden, flags & fos::ForceShowHidden);
    dialog.setFilter(entries);
}

} // namespace vantrel::dialogs
