#pragma once

#include "platform/textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// The outcome of a file operation: on failure, the system's reason, ready to
// be shown with the path.
struct FileResult {
    bool ok = true;
    QString error;

    static FileResult success() { return {}; }
    static FileResult failure(QString reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }
};

struct ReadResult {
    bool ok = true;
    QByteArray bytes;
    QString error;
    explicit operator bool() const { return ok; }
};

struct LinesResult {
    bool ok = true;
    QStringList lines;
    QString error;
    TextEncoding encoding = TextEncoding::Utf8;   // what the lines were read in
    explicit operator bool() const { return ok; }
};

// Paths. A folder the program is given (the one the user chose, typed or
// saved, the program's own folder, one from the environment) is taken exactly
// as written: on Linux "\" is a character of a name like any other, and names
// differing only in case are different names. The names the program appends
// below such a folder come from Windows, where "\" separates folders and names
// ignore case: resolvePath reads them so, inside the folder and nowhere else.
// Every file procedure below takes its path exactly as it is given.

// A relative name of the program's own with its "\" turned into "/".
QString toNativePath(const QString& relative);
// The folder, exactly as written, joined with relative, whose "\" and "/"
// separate its names. Each of those names missing as written is taken as the
// one entry of its folder whose name matches it ignoring case; from the first
// name that has no such single entry on, the rest is kept as written.
QString resolvePath(const QString& folder, const QString& relative);
// A path from the root of the file system. Any other path, the empty one
// included, would be taken from the working folder.
bool isAbsolutePath(const QString& path);

bool FileExists(const QString& path);   // an existing file, never a folder
bool DirExists(const QString& path);    // an existing folder, never a file
qint64 fileLength(const QString& path); // -1 when there is no such file

ReadResult readWhole(const QString& path);
// The file's text (decodeText), split at CR LF, LF or CR. UTF-16 that does
// not decode whole is refused, so that nothing is read that cannot be written
// back as it was.
LinesResult readLines(const QString& path);

// Writes the whole content to a temporary file beside path and renames it
// over path, so that a failed write never leaves path half-written.
FileResult writeFileAtomic(const QString& path, const QByteArray& content);

FileResult deleteFile(const QString& path);        // a missing file is a success
FileResult makeFolder(const QString& path);        // with its missing parents
FileResult removeEmptyFolder(const QString& path); // never removes anything inside
// Copies source over target; an existing target is replaced whole.
FileResult copyFile(const QString& source, const QString& target);

// Joins a folder and a name with one "/" between them (none is added after a
// folder that already ends in "/").
QString joinPath(const QString& folder, const QString& name);

} // namespace vantrel::platform
