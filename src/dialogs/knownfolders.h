#pragma once

#include <QString>
#include <QVariant>

namespace vantrel::dialogs {

// The table of the system's known-folder identifiers, rows 0 to 125, and the
// Linux folders behind them. Only the folders that Linux has (desktop,
// documents, downloads, music, pictures, videos, home, the per-user
// configuration, data and cache folders, fonts) give a path; the others give
// an empty text.
inline constexpr int KnownFolderCount = 126;

// Row `folderId` of the table as braced upper-case text; empty for any other number.
QString knownFolderGuid(int folderId);

// The path of the known folder with this braced identifier (any letter case);
// empty when the identifier is not in the table or Linux has no such folder.
QString knownFolderPath(const QString& guid);

// The path of a special-folder number (0 to 255); empty where Linux has no
// such folder.
QString specialFolderPath(int csidl);

// A value held as a number, not as text, names a special folder: true, with
// that folder's path in `path` (empty where Linux has none). False for text
// and anything else that is no number.
bool numberedSpecialFolder(const QVariant& value, QString& path);

// True for a text of the form {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}.
bool isBracedGuid(const QString& text);

} // namespace vantrel::dialogs
