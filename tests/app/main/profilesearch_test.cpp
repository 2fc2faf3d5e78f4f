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

TEST(ProfileSearch, AMissingFolderFindsNothing)
{
    FakeTree tree;
    ProfileSearch search;
    search.lastFile = "kept";
    RecordingLog rec;
    findProfileFiles(tree.path("missing"), search, rec.log, "n", "x");
    EXPECT_TRUE(search.dirs.empty());
    EXPECT_EQ(search.lastFile, "kept");
    EXPECT_TRUE(rec.lines.isEmpty());
}

// A profile folder may be a link, to a folder anywhere: it is searched as the
// folder it points to. Every real folder is searched once, so a link to a
// folder searched already, to a parent or to the other root adds nothing, and
// a link that points nowhere is passed over.
TEST(ProfileSearch, LinkedFoldersAreSearchedEachRealFolderOnce)
{
    FakeTree tree;
    tree.write("elsewhere/x.default/prefs.js");
    tree.write("root/b.real/prefs.js");
    tree.write("other/c.work/user.js");
    const auto link = [&tree](const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(tree.path(target), tree.path(name))) << qPrintable(name);
    };
    link("elsewhere/x.default", "root/a.linked");
    link("root/b.real", "root/c.again");
    link("root", "root/b.real/up");
    link("missing", "root/d.broken");
    link("root", "other/root.again");
    ProfileSearch search;
    RecordingLog rec;
    findProfileFiles(tree.path("root"), search, rec.log, "n", "x");
    findProfileFiles(tree.path("other"), search, rec.log, "n", "x");
    const QString linked = tree.path("root/a.linked/"), real = tree.path("root/b.real/"),
                  work = tree.path("other/c.work/");
    EXPECT_EQ(search.dirs, (std::vector<QString>{linked, real, work}));
    EXPECT_EQ(search.lastFile, work + "user.js");
    EXPECT_EQ(rec.lines, (QStringList{event("n 01 x"), event(linked), event("n 02 x"), event(real),
                                      event("n 03 x"), event(work)}));
}

// The profiles folder and the profiles in it may be links; a link inside a
// profile is not followed, wherever it leads: an extension folder linked from
// the project it is written in holds .js files, and a user.js of its own that
// SAVE would replace. The profile's own sub-folders are searched as before.
TEST(ProfileSearch, ALinkInsideAProfileIsNotFollowed)
{
    FakeTree tree;
    tree.write("elsewhere/x.default/prefs.js");
    tree.write("project/src/user.js");
    tree.write("elsewhere/x.default/extensions/own/main.js");
    ASSERT_TRUE(QFile::link(tree.path("elsewhere"), tree.path("profiles")));
    ASSERT_TRUE(QFile::link(tree.path("project"), tree.path("elsewhere/x.default/extensions/linked")));
    ASSERT_TRUE(QFile::link(tree.path("project/src"), tree.path("elsewhere/x.default/src")));
    ProfileSearch search;
    RecordingLog rec;
    findProfileFiles(tree.path("profiles"), search, rec.log, "n", "x");
    const QString profile = tree.path("profiles/x.default/");
    EXPECT_EQ(search.dirs, (std::vector<QString>{profile, profile + "extensions/own/"}));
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
#ifdef Q_OS_WIN
    EXPECT_EQ(Trova_Directory("C:\\x\\y.js"), "C:\\x\\");
    EXPECT_EQ(Trova_Directory("C:y"), "C:");
#else
    // On Linux a backslash and a colon are letters of a name.
    EXPECT_EQ(Trova_Directory("/p/a\\b.default/c:d\\e.js"), "/p/a\\b.default/");
    EXPECT_EQ(Trova_Directory("C:y"), "");
#endif
    EXPECT_EQ(Trova_Directory("bare.js"), "");
}

TEST(ProfileSearch, AFileNameHoldingABackslashOrAColonIsFoundInItsOwnFolder)
{
    // Such a file names no folder of its own: the profile is found once, and
    // every file of it gives the profile's folder.
    FakeTree tree;
    const QString profile = tree.root() + "/p.default/";
    tree.write("p.default/a\\b.js");
    tree.write("p.default/c:d.js");
    tree.write("p.default/prefs.js");
    ProfileSearch search;
    RecordingLog rec;
    findProfileFiles(tree.root(), search, rec.log, "Profile", "found");
    EXPECT_EQ(search.dirs, (std::vector<QString>{profile, profile, profile}));
    EXPECT_EQ(search.foldersLogged, 1);
    EXPECT_EQ(rec.lines, (QStringList{event("Profile 01 found"), event(profile)}));
}
