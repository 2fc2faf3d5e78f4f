#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vantrel::dialogs {

// Shell items on Linux are paths, item arrays lists of paths. These are the
// helpers that ShellDialog offers its callers for the items it hands out.

// The attribute bits of an item: folder, file-system, stream (a file),
// read-only, hidden, link, file-system ancestor (a folder), as the shell's
// SFGAO values; 0 for a path that does not exist.
namespace sfgao {
inline constexpr quint32 Link = 0x10000;
inline constexpr quint32 ReadOnly = 0x40000;
inline constexpr quint32 Hidden = 0x80000;
inline constexpr quint32 Stream = 0x400000;
inline constexpr quint32 FileSysAncestor = 0x10000000;
inline constexpr quint32 Folder = 0x20000000;
inline constexpr quint32 FileSystem = 0x40000000;
} // namespace sfgao
quint32 itemAttributes(const QString& item);

// The display forms (SIGDN values): the file-system path and the parsing and
// editing names give the absolute path (the file-system path only for an
// existing item), the URL form a file URL, the others the item's own name.
namespace sigdn {
inline constexpr qint32 NormalDisplay = 0;
inline constexpr qint32 DesktopAbsoluteParsing = qint32(0x80028000u);
inline constexpr qint32 DesktopAbsoluteEditing = qint32(0x8004C000u);
inline constexpr qint32 FileSysPath = qint32(0x80058000u);
inline constexpr qint32 Url = qint32(0x80068000u);
} // namespace sigdn

// IShellItem_Action: 0 gives the attributes; 1 puts the parent folder into
// `result` (-1 when done, else 0). Streams, storages and data objects (2 to 4)
// have no Linux counterpart and give 0, as does any other action.
qint32 shellItemAction(const QString& item, int action, QString* result);
QString shellItemDisplayName(const QString& item, qint32 displayFormat, bool fallBackToAbsoluteParsing,
                             bool preferSysPathOverAbsolute);
// IShellItemArray_Action: 0 gives the count; 1 puts item `index` into
// `result` (-1 when done, else 0).
qint32 shellItemArrayAction(const QStringList& items, int action, int index, QString* result);

// The items of several picks in order, each once.
QStringList mergeItems(const QList<QStringList>& picks);

} // namespace vantrel::dialogs
