/*
 * Reads, writes, copies and removes files and folders, and turns the program's own relative names
 * into paths on a file system where case matters. resolvePath walks such a name one part at a time
 * and falls back to a match ignoring case; the file operations then take the finished path as it
 * is. Reading goes through readWhole, which readLines and copyFile build on, and writing through
 * writeFileAtomic. Nothing is kept between calls, and operations that return a result object carry
 * the reason of a failure in it.
 */
#include "platform/files.h"

#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vantrel::platform {

namespace fs = std::filesystem;

namespace {

fs::path toFsPath(const QString& path)
{
    return fs::path(path.toStdString());
}

QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

// An entry of that name, a link that leads nowhere included.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is missing, so isSymLink() is
    // asked as well.
    return info.exists() || info.isSymLink();
}

// The one entry of folder whose name equals name ignoring case, or the empty
// text when there is none or more than one.
QString onlyEntryIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString found;
    // Hidden and System widen the listing to dot files and, on Unix, to links that lead nowhere,
    // so that it covers the same entries as entryExists.
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A second match makes the name ambiguous: with both "Data" and "DATA" in the folder,
        // "data" finds neither.
        if (!found.isEmpty())
            return {};
        found = entry;
    }
    return found;
}

} // namespace

QString toNativePath(const QString& relative)
{
    QString native = relative;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

// With "maps/Town.txt" on disk below "/app", the name "Maps\town.txt" becomes
// "/app/maps/Town.txt": each part is looked up inside the folder already matched, so the order
// from left to right matters.
QString resolvePath(const QString& folder, const QString& relative)
{
    const QString native = toNativePath(relative);
    QString path = folder;
    bool resolving = true;
    // Empty parts are skipped, so a leading or doubled separator does not change the result:
    // "\a\\b" resolves like "a\b".
    for (const QString& name : native.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString next = joinPath(path, name);
        if (resolving && !entryExists(next)) {
            // Reached only when the exact spelling is missing, so an exact match wins over one
            // that differs in case. Once a part has no single match, later parts are joined
            // without further lookups.
            const QString match = onlyEntryIgnoringCase(path, name);
            if (match.isEmpty())
                resolving = false;
            else
                next = joinPath(path, match);
        }
        path = next;
    }
    // The split loses a closing separator, so it is put back here.
    if (native.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool isAbsolutePath(const QString& path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::error_code error;
    // status follows links, so a link to a file counts as a file and a broken link does not. The
    // error_code overload turns a failed query into false instead of an exception.
    const fs::file_status status = fs::status(toFsPath(path), error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

bool DirExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::error_code error;
    return fs::is_directory(toFsPath(path), error);
}

qint64 fileLength(const QString& path)
{
    if (!FileExists(path))
        return -1;
    std::error_code error;
    const auto size = fs::file_size(toFsPath(path), error);
    return error ? -1 : static_cast<qint64>(size);
}

ReadResult readWhole(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        return {false, {}, QStringLiteral("is a folder, not a file")};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    ReadResult result;
    result.bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only error() tells a partial read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return result;
}

LinesResult readLines(const QString& path)
{
    const ReadResult read = readWhole(path);
    if (!read)
        return {false, {}, read.error};
    if (!decodesWhole(read.bytes))
        return {false, {}, QStringLiteral("the file is damaged: it is not whole UTF-16 text")};
    return {true, splitLines(decodeText(read.bytes)), {}, encodingOf(read.bytes)};
}

FileResult writeFileAtomic(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(file.errorString());
    if (file.write(content) != content.size()) {
        // The reason is taken before cancelWriting, which sets an error of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::failure(reason);
    }
    // Until commit succeeds the old file stays in place.
    if (!file.commit())
        return FileResult::failure(file.errorString());
    return FileResult::success();
}

FileResult deleteFile(const QString& path)
{
    const fs::path target = toFsPath(path);
    std::error_code error;
    // symlink_status looks at the link itself, so a link to a folder passes the folder test below
    // and only the link is removed.
    const fs::file_status status = fs::symlink_status(target, error);
    if (!fs::exists(status))
        return FileResult::success();
    if (fs::is_directory(status))
        return FileResult::failure(QStringLiteral("is a folder, not a file"));
    // remove returns false without an error when the entry has vanished since the check; that
    // still counts as success.
    if (!fs::remove(target, error) && error)
        return FileResult::failure(reasonOf(error));
    return FileResult::success();
}

FileResult makeFolder(const QString& path)
{
    std::error_code error;
    const fs::path target = toFsPath(path);
    fs::create_directories(target, error);
    if (error) {
        // A link of that name that leads to no folder (as a relative link in a
        // copied program folder may) is the cause; the system only says the
        // name exists.
        std::error_code linkError;
        const fs::path linked = fs::read_symlink(target, linkError);
        if (!linkError)
            return FileResult::failure(QStringLiteral("it is a link to %1, which leads to no folder")
                                           .arg(QString::fromStdString(linked.string())));
        return FileResult::failure(reasonOf(error));
    }
    if (!fs::is_directory(target, error))
        return FileResult::failure(QStringLiteral("a file of that name is in the way"));
    return FileResult::success();
}

FileResult removeEmptyFolder(const QString& path)
{
    const fs::path target = toFsPath(path);
    std::error_code error;
    if (!fs::is_directory(target, error))
        return FileResult::failure(QStringLiteral("no such folder"));
    // is_empty also returns false when the folder cannot be read, so error decides which reason is
    // given.
    if (!fs::is_empty(target, error))
        return FileResult::failure(error ? reasonOf(error) : QStringLiteral("the folder is not empty"));
    // fs::remove on a folder only ever removes an empty one.
    if (!fs::remove(target, error))
        return FileResult::failure(reasonOf(error));
    return FileResult::success();
}

FileResult copyFile(const QString& source, const QString& target)
{
    // The source is held in memory whole before the target is touched: an unreadable source leaves
    // the target as it was, and copying a file onto itself works.
    const ReadResult read = readWhole(source);
    if (!read)
        return FileResult::failure(read.error);
    return writeFileAtomic(target, read.bytes);
}

QString joinPath(const QString& folder, const QString& name)
{
    // Adding "/" after an empty folder would turn a relative name into one from the root.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace vantrel::platform
