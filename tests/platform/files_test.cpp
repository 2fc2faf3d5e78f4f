/*
 * Checks the file helpers against a real temporary folder that the fixture creates for each test.
 * Two kinds of path handling are kept apart: resolvePath matches names below a folder the Windows
 * way, ignoring case and taking "\" as a separator, while the procedures that touch files use the
 * path exactly as given. The remaining tests cover whole-file replacement, failure results, line
 * splitting and joining.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel::platform;

namespace {
class FilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Creates missing parent folders first, since opening a file for writing does not. The bytes
    // are on disk on return because the QFile closes as it goes out of scope. A failed ASSERT here
    // leaves this helper, not the calling test.
    void put(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray get(const QString& name) const
    {
        QFile f(path(name));
        // The marker keeps a missing file apart from an empty one; otherwise the check of the
        // copied empty file would pass without a copy.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(FilesTest, ExistenceTellsFilesFromFolders)
{
    put("a.txt", "x");
    QDir().mkpath(path("sub"));
    EXPECT_TRUE(FileExists(path("a.txt")));
    EXPECT_FALSE(FileExists(path("sub")));
    EXPECT_TRUE(DirExists(path("sub")));
    EXPECT_TRUE(DirExists(path("sub/")));
    EXPECT_FALSE(DirExists(path("a.txt")));
    EXPECT_FALSE(FileExists(path("missing")));
    EXPECT_FALSE(DirExists(QString()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_EQ(fileLength(path("a.txt")), 1);
    // -1 stands for "no file here", so a length of 0 can still mean an empty file.
    EXPECT_EQ(fileLength(path("sub")), -1);
}

TEST_F(FilesTest, OnlyTheNamesBelowTheFolderAreReadAsWindowsNames)
{
    put("App/Firefox/firefox.exe", "bin");
    // Dup and dup can exist side by side only on a case-sensitive file system, and the folder a\b
    // beside a/b needs one where "\" is an ordinary character in a name.
    put("Dup/a", "1");
    put("dup/a", "2");
    put("case/firefox/firefox.exe", "bin");
    QDir().mkpath(path("a\\b"));
    QDir().mkpath(path("a/b"));
    struct Case { QString folder; const char* relative; QString expected; };
    const Case cases[] = {
        {dir.path(), "app\\FIREFOX\\firefox.exe", path("App/Firefox/firefox.exe")},
        {dir.path(), "app/firefox/", path("App/Firefox/")},
        // A name missing either way ends the matching; the rest stays as written.
        {dir.path(), "App\\Nope\\X.txt", path("App/Nope/X.txt")},
        // Two names equal ignoring case: neither is guessed.
        {dir.path(), "DUP/a", path("DUP/a")},
        // The folder itself is never matched, neither its case nor its "\\".
        {path("case/Firefox"), "firefox.exe", path("case/Firefox/firefox.exe")},
        {path("a\\b"), "distribution\\policies.json", path("a\\b/distribution/policies.json")},
        {path("app/"), "firefox", path("app/firefox")},
        {path("App/Firefox"), "", path("App/Firefox")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePath(c.folder, c.relative), c.expected) << qPrintable(c.folder) << " + " << c.relative;
}

TEST_F(FilesTest, FileProceduresTakeThePathExactly)
{
    put("App/Firefox/firefox.exe", "bin");
    QDir().mkpath(path("a/b"));
    // The same spelling that resolvePath would match is refused here, so a caller with a
    // Windows-style name has to resolve it first.
    EXPECT_FALSE(FileExists(path("App\\firefox\\FIREFOX.EXE")));
    EXPECT_FALSE(FileExists(path("app/firefox/firefox.exe")));
    EXPECT_FALSE(DirExists(path("a\\b")));
    EXPECT_FALSE(readWhole(path("APP/Firefox/firefox.exe")).ok);

    // A folder named a\b beside the folder a/b gets what is written into it.
    ASSERT_TRUE(makeFolder(path("a\\b")));
    ASSERT_TRUE(writeFileAtomic(path("a\\b") + "/f.txt", "x"));
    EXPECT_EQ(get("a\\b/f.txt"), QByteArray("x"));
    // Proves that the write did not slip into a/b by way of a converted separator.
    EXPECT_EQ(QDir(path("a/b")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    ASSERT_TRUE(deleteFile(path("a\\b") + "/f.txt"));
    EXPECT_TRUE(removeEmptyFolder(path("a\\b")));
    EXPECT_TRUE(DirExists(path("a/b")));

    EXPECT_TRUE(isAbsolutePath("/opt/firefox"));
    // A leading "\" is part of a name here, not a root.
    EXPECT_FALSE(isAbsolutePath("\\opt\\firefox"));
    EXPECT_FALSE(isAbsolutePath(""));
}

TEST_F(FilesTest, AtomicWriteReplacesWholeAndReportsFailure)
{
    // The old content is longer than the new, so a write that failed to shorten the file would
    // leave a visible tail.
    put("t.txt", "a much longer old content");
    ASSERT_TRUE(writeFileAtomic(path("t.txt"), "new"));
    EXPECT_EQ(get("t.txt"), QByteArray("new"));
    const FileResult failed = writeFileAtomic(path("no/such/folder/t.txt"), "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}

TEST_F(FilesTest, CopyReplacesTheTargetWhole)
{
    put("src", QByteArray(4097, 'a'));
    // The target starts out larger than the source: 9000 bytes against 4097, so 4903 old bytes
    // would remain if it were merely overwritten from the start.
    put("dst", QByteArray(9000, 'b'));
    ASSERT_TRUE(copyFile(path("src"), path("dst")));
    EXPECT_EQ(get("dst"), QByteArray(4097, 'a'));
    put("empty", "");
    ASSERT_TRUE(copyFile(path("empty"), path("dst2")));
    EXPECT_EQ(get("dst2"), QByteArray());
    EXPECT_FALSE(copyFile(path("missing"), path("dst3")).ok);
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(FileExists(path("dst3")));
}

TEST_F(FilesTest, DeleteAndFolders)
{
    put("f", "1");
    EXPECT_TRUE(deleteFile(path("f")));
    EXPECT_FALSE(FileExists(path("f")));
    EXPECT_TRUE(deleteFile(path("f"))); // already gone
    ASSERT_TRUE(makeFolder(path("a/b/c")));
    EXPECT_TRUE(DirExists(path("a/b/c")));
    // deleteFile refuses folders, and removeEmptyFolder refuses one with content, so neither can
    // take a tree away by mistake.
    EXPECT_FALSE(deleteFile(path("a")).ok);
    put("a/b/c/keep", "k");
    EXPECT_FALSE(removeEmptyFolder(path("a/b/c")).ok);
    EXPECT_EQ(get("a/b/c/keep"), QByteArray("k"));
    ASSERT_TRUE(deleteFile(path("a/b/c/keep")));
    EXPECT_TRUE(removeEmptyFolder(path("a/b/c")));
    EXPECT_FALSE(DirExists(path("a/b/c")));
    put("file", "x");
    // The name is taken by a file, so the call must report failure instead of treating it as
    // already done.
    EXPECT_FALSE(makeFolder(path("file")).ok);
}

TEST_F(FilesTest, ReadLinesDecodesAndSplits)
{
    // Starts with a UTF-8 byte order mark, which must not end up in the first line, and mixes
    // three line ends. "\r\n" counts as one break; otherwise an empty line would appear between
    // "one" and "two".
    put("l.txt", "\xEF\xBB\xBFone\r\ntwo\nthree\rfour");
    const LinesResult lines = readLines(path("l.txt"));
    ASSERT_TRUE(lines.ok);
    EXPECT_EQ(lines.lines, (QStringList{"one", "two", "three", "four"}));
    EXPECT_FALSE(readLines(path("missing")).ok);
    EXPECT_FALSE(readWhole(dir.path()).ok);
}

TEST(Files, JoinPath)
{
    EXPECT_EQ(joinPath("a", "b"), QStringLiteral("a/b"));
    EXPECT_EQ(joinPath("a/", "b"), QStringLiteral("a/b"));
    EXPECT_EQ(joinPath("a\\", "b"), QStringLiteral("a\\/b"));   // the "\" belongs to the folder's name
    EXPECT_EQ(joinPath("", "b"), QStringLiteral("b"));
}
