#include "app/main/profilesearch.h"

#include "fakefirefox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::FakeTree;
using vantrel::app::testing::RecordingLog;

namespace {

QString event(const QString& message) { return RecordingLog::stamp() + QString::fromUtf8("  \u00A4  ") + message; }

} // namespace

TEST(ProfileSearch, RecordsEveryFileAndReportsEachFolderOnce)
{
    FakeTree tree;
    const QString root = tree.root() + "/";
    tree.write("b.default/user.js");
    tree.write("b.default/prefs.js");
    tree.write("b.default/places.sqlite");
    tree.write("b.default/sessionstore.jsonlz4");
    tree.write("a.work/prefs.js");
    tree.write("a.work/extensions/ext/x.JS");
    tree.write("a.work/.hidden/skip.js");
    tree.write("top.js");

    ProfileSearch search;
    search.lastFile = "earlier";
    RecordingLog rec;
    findProfileFiles(tree.root(), search, rec.log, "Profile", "found");

    const QString a = root + "a.work/", ext = root + "a.work/extensions/ext/", b = root + "b.default/";
    EXPECT_EQ(search.dirs, (std::vector<QString>{root, a, ext, b, b}));
    EXPECT_EQ(search.lastFile, b + "user.js");
    EXPECT_EQ(search.foldersLogged, 4);
    EXPECT_EQ(rec.lines, (QStringList{
                             event("Profile 01 found"), event(root),
                             event("Profile 02 found"), event(a),
                             event("Profile 03 found"), event(ext),
                             event("Profile 04 found"), event(b),
                         }));
    EXPECT_EQ(rec.shown, 4);
}

TEST(ProfileSearch, NumbersPastNineKeepTheLeadingZero)
{
    FakeTree tree;
    for (int i = 0; i < 11; ++i)
        tree.write(QString("p%1/prefs.js").arg(i, 2, 10, QChar('0')));
    ProfileSearch search;
    RecordingLog rec;
    findProfileFiles(tree.root(), search, rec.log, "n", "x");
    ASSERT_EQ(search.dirs.size(), 11u);
    EXPECT_EQ(rec.lines[18], event("n 010 x"));
    EXPECT_EQ(rec.lines[20], event("n 011 x"));
}

TEST(ProfileSearch, AMissingFolderOrAFolderLinkFindsNothing)
{
    FakeTree tree;
    tree.write("real/prefs.js");
    ASSERT_TRUE(QFile::link(tree.path("real"), tree.path("linked")));
    ProfileSearch search;
    search.lastFile = "kept";
    RecordingLog rec;
    findProfileFiles(tree.path("missing"), search, rec.log, "n", "x");
    EXPECT_TRUE(search.dirs.empty());
    EXPECT_EQ(search.lastFile, "kept");
    findProfileFiles(tree.root(), search, rec.log, "n", "x");
    EXPECT_EQ(search.dirs, (std::vector<QString>{tree.root() + "/real/"}));
}

TEST(ProfileSearch, RootsComeFromTheEnvironment)
{
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    struct Case {
        const char* home;
        const char* config; // nullptr: not set
        std::vector<QString> roots;
    };
    const Case cases[] = {
        {"/home/someone", nullptr, {"/home/someone/.mozilla/firefox/", "/home/someone/.config/mozilla/firefox/"}},
        {"/home/someone", "/cfg", {"/home/someone/.mozilla/firefox/", "/cfg/mozilla/firefox/"}},
        {"/home/someone", "cfg", {"/home/someone/.mozilla/firefox/", "/home/someone/.config/mozilla/firefox/"}},
        {"", "/cfg", {"/cfg/mozilla/firefox/"}},
        {"", nullptr, {}},
        {"someone", nullptr, {}},
        {"./someone", "", {}},
    };
    for (const Case& c : cases) {
        qputenv("HOME", c.home);
        if (c.config)
            qputenv("XDG_CONFIG_HOME", c.config);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(profilesRoots(), c.roots) << c.home << " " << (c.config ? c.config : "(unset)");
    }
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

TEST(ProfileSearch, ARootOffTheRootIsNotSearched)
{
    // The working folder holds profiles, which a relative root would find.
    FakeTree tree;
    tree.write("p.default/prefs.js");
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tree.root()));
    ProfileSearch search;
    RecordingLog rec;
    for (const char* root : {"", ".", "p.default"})
        findProfileFiles(root, search, rec.log, "n", "x");
    QDir::setCurrent(workingFolder);
    EXPECT_TRUE(search.dirs.empty());
    EXPECT_TRUE(rec.lines.isEmpty());
}

TEST(ProfileSearch, TrovaDirectoryCutsAtTheLastSeparator)
{
    EXPECT_EQ(Trova_Directory("/home/u/.mozilla/firefox/x/user.js"), "/home/u/.mozilla/firefox/x/");
    EXPECT_EQ(Trova_Directory("C:\\x\\y.js"), "C:\\x\\");
    EXPECT_EQ(Trova_Directory("C:y"), "C:");
    EXPECT_EQ(Trova_Directory("bare.js"), "");
}
