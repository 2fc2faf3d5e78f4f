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

// Paths. A "\" of a Windows path is a separator. Windows names ignore case,
// so when a component of the path does not exist as written, the one entry of
// its folder whose name matches it ignoring case is taken instead.
QString toNativePath(const QString& path);
QString resolvePath(const QString& path);
// A path from the root of the file system ("\" read as a separator). Any
// other path, the empty one included, would be taken from the working folder.
bool isAbsolutePath(const QString& path);

bool FileExists(const QString& path);   // an existing file, never a folder
bool DirExists(const QString& path);    // an existing folder, never a file
qint64 fileLength(const QString& path); // -1 when there is no such file

ReadResult readWhole(const QString& path);
// The file's text (decodeText), split at CR LF, LF or CR.
LinesResult readLines(const QString& path);

// Writes the whole content to a temporary file beside path and renames it
// over path, so that a failed write never leaves path half-written.
FileResult writeFileAtomic(const QString& path, const QByteArray& content);

FileResult deleteFile(const QString& path);        // a missing file is a success
FileResult makeFolder(const QString& path);        // with its missing parents
FileResult removeEmptyFolder(const QString& path); // never removes anything inside
// Copies source over target; an existing target is replaced whole.
FileResult copyFile(const QString& source, const QString& target);

// Joins a folder and a name with one "/" between them.
QString joinPath(const QString& folder, const QString& name);

} // namespace vantrel::platform
