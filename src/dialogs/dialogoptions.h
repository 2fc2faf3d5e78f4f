#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QFileDialog;

namespace vantrel::dialogs {

// The open and save dialogs' option flags. The classic and the newer dialogs
// share these numbers. Flags not listed here are kept and read back but have
// no effect on Linux (share awareness, recent-places lists, preview panes,
// streamable and non-file-system items: Linux has none of them).
namespace fos {
inline constexpr qint32 OverwritePrompt = 0x2;
inline constexpr qint32 PickFolders = 0x20;
inline constexpr qint32 ForceFileSystem = 0x40;
inline constexpr qint32 AllNonStorageItems = 0x80;
inline constexpr qint32 AllowMultiSelect = 0x200;
inline constexpr qint32 PathMustExist = 0x800;
inline constexpr qint32 FileMustExist = 0x1000;
inline constexpr qint32 CreatePrompt = 0x2000;
inline constexpr qint32 NoReadOnlyReturn = 0x8000;   // the save dialog returns only what this user may write
inline constexpr qint32 NoDereferenceLinks = 0x100000;
inline constexpr qint32 ForceShowHidden = 0x10000000;
inline constexpr qint32 ClassicExplorer = 0x80000;
inline constexpr qint32 ClassicEnableSizing = 0x800000;
inline constexpr qint32 ClassicEnableHook = 0x20;
inline constexpr qint32 OpenDefaults = 0x1808;    // file and path must exist, no folder change
inline constexpr qint32 SaveDefaults = 0x880A;    // overwrite prompt, no read-only return, path must exist
} // namespace fos

// A filter's list of strings: the stored NUL-separated text up to its last NUL.
QStringList filterStrings(const QString& stored);

// Qt's name filters of the complete (description, pattern) pairs. A pattern's
// ";" separates patterns; "*.*" matches every file, with or without extension.
QStringList nameFilters(const QStringList& strings);

// Puts the flags' meaning into Qt's dialog: open or save, one or several
// files, folders, hidden files, links. Whether OK may close is ShellDialog's
// own judgement.
void applyOptions(QFileDialog& dialog, qint32 flags, bool open);

} // namespace vantrel::dialogs
