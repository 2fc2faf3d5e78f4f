/*
 * Tests applying the chosen settings to a Firefox folder, either the standard edition with one
 * program folder or the portable one with up to two under App. The apply tests build a FakeTree,
 * fill in ApplyChoices, run applyStandardEdition or applyPortableEdition with a RecordingLog, and
 * then look at the files and the log. The choices decide on policies.json in the distribution
 * folder, the auxiliary programs and FirefoxPortable.ini. A step that fails logs one line with its
 * path, ends the work and makes the call return false.
 */
#include "app/main/applyengine.h"

#include "app/main/policytemplates.h"
#include "fakefirefox.h"
#include "readonlyfolder.h"

#include <QFile>

#include <filesystem>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::FakeTree;
using vantrel::app::testing::ReadOnlyFolder;
using vantrel::app::testing::RecordingLog;

namespace {

// The two policies templates, laid out line by line.
QByteArray expectedPolicies(bool extensionUpdates)
{
    // Some lines are indented with tabs and others with spaces. The mix belongs to the exact bytes
    // compared, so it must not be tidied up.
    QStringList lines{
        "{",
        "\t\"policies\": {",
        "\t\t\"AppUpdateURL\": \"http://0.0.0.0/\",",
        "\t\t\"DisableAppUpdate\": true,",
        "\t\t\"DisableFirefoxStudies\": true,",
        "\t\t\"DisableSystemAddonUpdate\": true,",
        "\t\t\"DisableTelemetry\": true,",
        "                \"SanitizeOnShutdown\": true,",
    };
    // In the first form ExtensionUpdate is the last member and takes no comma; in the second, two
    // more members follow it.
    if (extensionUpdates) {
        lines << "\t\t\"ExtensionUpdate\": true";
    } else {
        lines << "\t\t\"ExtensionUpdate\": false,"
              << "                \"DisableFirefoxAccounts\": true,"
              << "                \"DisableBuiltinPDFViewer\": true";
    }
    lines << "\t}" << "}";
    // No line break follows the last brace. The file on disk has one, so the tests that read it
    // add a CRLF to this text.
    return lines.join("\r\n").toLatin1();
}

const QStringList AuxiliaryOnDisk{
    "crashreporter.exe", "maintenanceservice.exe", "maintenanceservice_installer.exe",
    "minidump-analyzer.exe", "pingsender.exe", "updater.exe", "crashreporter.ini",
    // Linux builds carry the same programs without the extension.
    "crashreporter", "pingsender", "updater", "minidump-analyzer",
};

// dir is put straight before each name, so it is either empty for the root or ends in a slash.
void plantAuxiliary(const FakeTree& tree, const QString& dir)
{
    for (const QString& name : AuxiliaryOnDisk)
        tree.write(dir + name);
}

void expectAuxiliaryGone(const FakeTree& tree, const QString& dir)
{
    for (const QString& name : AuxiliaryOnDisk)
        EXPECT_FALSE(tree.isFile(dir + name)) << qPrintable(dir + name);
}

} // namespace

TEST(PolicyTemplates, HoldTheExactBytes)
{
    // The sizes differ by 100 bytes: false with its comma is 2 longer than true, and each of the
    // two extra lines takes 49 with its line break.
    EXPECT_EQ(policiesTemplate(true).size(), 263);
    EXPECT_EQ(policiesTemplate(false).size(), 363);
    EXPECT_EQ(policiesTemplate(true), expectedPolicies(true));
    EXPECT_EQ(policiesTemplate(false), expectedPolicies(false));
    EXPECT_EQ(portableIniTemplate(),
              QByteArray("[FirefoxPortable]\r\nRunLocally=false\r\nAllowMultipleInstances=true"));
}

TEST(ApplyStandard, WritesTheChosenTemplateIntoANewDistributionFolder)
{
    for (const bool extensionUpdates : {true, false}) {
        FakeTree tree;
        // No distribution folder is planted, so applying has to create it before it can write the
        // file.
        tree.write("firefox-bin");
        RecordingLog rec;
        ApplyChoices choices;
        choices.extensionUpdates = extensionUpdates;
        choices.writePolicies = true;
        ASSERT_TRUE(applyStandardEdition(tree.root(), choices, rec.log));
        EXPECT_EQ(tree.read("distribution/policies.json"), expectedPolicies(extensionUpdates) + "\r\n");
        EXPECT_TRUE(rec.lines.isEmpty()) << qPrintable(rec.lines.join('\n'));
    }
}

TEST(ApplyStandard, ReplacesAnExistingPoliciesFileWhole)
{
    FakeTree tree;
    tree.write("firefox.exe");
    // The old file is longer than either template, 2000 bytes against 263 and 363, so a write that
    // did not truncate it would leave a tail of z.
    tree.write("distribution/policies.json", QByteArray(2000, 'z'));
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    ASSERT_TRUE(applyStandardEdition(tree.root(), choices, rec.log));
    // extensionUpdates was not set, so this also pins its default as true.
    EXPECT_EQ(tree.read("distribution/policies.json"), expectedPolicies(true) + "\r\n");
}

TEST(ApplyStandard, RemovesThePoliciesFileAndOnlyAnEmptyFolder)
{
    struct Case { const char* name; bool otherContent; bool folderKept; };
    for (const Case& c : {Case{"empty folder", false, false}, Case{"search plug-ins beside it", true, true}}) {
        SCOPED_TRACE(c.name);
        FakeTree tree;
        tree.write("firefox");
        tree.write("distribution/policies.json", "{}");
        if (c.otherContent)
            tree.write("distribution/searchplugins/locale/en-US/ddg.xml");
        RecordingLog rec;
        ApplyChoices choices;
        // Switched off because the default would create FirefoxPortable.ini, which plays no part
        // here. writePolicies stays at its default, and that means removal.
        choices.allowMultiple = false;
        ASSERT_TRUE(applyStandardEdition(tree.root(), choices, rec.log));
        EXPECT_FALSE(tree.isFile("distribution/policies.json"));
        // The folder goes along with the policies file only when nothing else is in it.
        EXPECT_EQ(tree.isDir("distribution"), c.folderKept);
        if (c.otherContent) {
            EXPECT_TRUE(tree.isFile("distribution/searchplugins/locale/en-US/ddg.xml"));
        }
        EXPECT_TRUE(rec.lines.isEmpty());
    }
}

TEST(ApplyStandard, WithoutPoliciesFileRemovingLeavesTheFolderAlone)
{
    FakeTree tree;
    tree.write("firefox.exe");
    tree.mkdir("distribution");
    RecordingLog rec;
    // Tidying up the folder depends on having removed a policies file. An empty folder that held
    // none is left as it was.
    ASSERT_TRUE(applyStandardEdition(tree.root(), ApplyChoices{}, rec.log));
    EXPECT_TRUE(tree.isDir("distribution"));
}

TEST(ApplyStandard, DeletesTheAuxiliaryProgramsOnlyWhenAsked)
{
    for (const bool remove : {true, false}) {
        FakeTree tree;
        tree.write("firefox.exe");
        // A library beside the program shows that the deletion goes by listed names and does not
        // sweep the folder.
        tree.write("firefox.dll");
        plantAuxiliary(tree, "");
        RecordingLog rec;
        ApplyChoices choices;
        choices.removeAuxiliary = remove;
        ASSERT_TRUE(applyStandardEdition(tree.root(), choices, rec.log));
        if (remove) {
            expectAuxiliaryGone(tree, "");
        } else {
            // One name with the extension and one without stand for the whole list.
            EXPECT_TRUE(tree.isFile("pingsender.exe") && tree.isFile("crashreporter"));
        }
        EXPECT_TRUE(tree.isFile("firefox.exe"));
        EXPECT_TRUE(tree.isFile("firefox.dll"));
    }
}

TEST(ApplyStandard, CreatesTheLauncherSettingsWhenMultipleSessionsAreAllowed)
{
    FakeTree tree;
    tree.write("firefox.exe");
    RecordingLog rec;
    // No choice is set, so creating the launcher settings is what happens by default.
    ASSERT_TRUE(applyStandardEdition(tree.root(), ApplyChoices{}, rec.log));
    EXPECT_EQ(tree.read("FirefoxPortable.ini"),
              QByteArray("[FirefoxPortable]\r\nRunLocally=false\r\nAllowMultipleInstances=true\r\n"));
}

TEST(ApplyPortable, BothProgramFoldersGetPoliciesAndLoseTheAuxiliaryPrograms)
{
    FakeTree tree;
    // The launcher's folders are spelt in either case; they are one folder each.
    tree.write("App/firefox/firefox.exe");
    tree.write("App/firefox64/firefox.exe");
    plantAuxiliary(tree, "App/firefox/");
    plantAuxiliary(tree, "App/firefox64/");
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    choices.removeAuxiliary = true;
    choices.extensionUpdates = false;
    ASSERT_TRUE(applyPortableEdition(tree.root(), choices, rec.log));
    for (const QString dir : {"App/firefox/", "App/firefox64/"}) {
        EXPECT_EQ(tree.read(dir + "distribution/policies.json"), expectedPolicies(false) + "\r\n");
        expectAuxiliaryGone(tree, dir);
        EXPECT_TRUE(tree.isFile(dir + "firefox.exe"));
    }
    // On a case-sensitive file system a fixed spelling would make a second folder beside
    // App/firefox. The work has to use the folder as it is found.
    EXPECT_FALSE(tree.isDir("App/Firefox"));
    // The launcher settings belong in the chosen folder itself, beside App, and not in a program
    // folder.
    EXPECT_TRUE(tree.isFile("FirefoxPortable.ini"));
}

TEST(ApplyPortable, OnlyExistingProgramFoldersGetPolicies)
{
    FakeTree tree;
    tree.write("App/Firefox64/firefox.exe");
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    ASSERT_TRUE(applyPortableEdition(tree.root(), choices, rec.log));
    EXPECT_TRUE(tree.isFile("App/Firefox64/distribution/policies.json"));
    // The missing program folder must not be created just to hold a policies file.
    EXPECT_FALSE(tree.isDir("App/Firefox"));
}

TEST(ApplyPortable, RemovingPoliciesStillDeletesTheAuxiliaryProgramsWhenAsked)
{
    FakeTree tree;
    tree.write("App/Firefox/firefox.exe");
    tree.write("App/Firefox64/firefox.exe");
    for (const QString dir : {"App/Firefox/", "App/Firefox64/"}) {
        tree.write(dir + "distribution/policies.json");
        plantAuxiliary(tree, dir);
    }
    RecordingLog rec;
    ApplyChoices choices;
    // writePolicies stays false, so both jobs run in one call: the policies are removed and the
    // programs deleted.
    choices.removeAuxiliary = true;
    ASSERT_TRUE(applyPortableEdition(tree.root(), choices, rec.log));
    for (const QString dir : {"App/Firefox/", "App/Firefox64/"}) {
        // The policies file was the only content, so the emptied distribution folder goes as well.
        EXPECT_FALSE(tree.isDir(dir + "distribution"));
        expectAuxiliaryGone(tree, dir);
    }
}

TEST(ApplyEngine, AFailedStepIsLoggedWithItsPathAndStopsTheWork)
{
    // A file where the distribution folder should be: the folder cannot be made.
    FakeTree tree;
    tree.write("firefox.exe");
    tree.write("distribution", "not a folder");
    // Planted to show where the work stops. The policies step fails first, so this file must
    // survive although its deletion was asked for.
    tree.write("pingsender.exe");
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    choices.removeAuxiliary = true;
    EXPECT_FALSE(applyStandardEdition(tree.root(), choices, rec.log));
    ASSERT_EQ(rec.lines.size(), 1);
    // Only the start is compared, since a reason may follow the path, as it does for a link that
    // leads nowhere.
    EXPECT_TRUE(rec.lines[0].startsWith(RecordingLog::stamp() + "  \u00A4  ERROR: could not create the folder "
                                        + tree.path("distribution")))
        << qPrintable(rec.lines[0]);
    EXPECT_EQ(tree.read("distribution"), "not a folder");
    EXPECT_TRUE(tree.isFile("pingsender.exe"));
    // The launcher settings are on by default, so their absence shows that this step was not
    // reached either.
    EXPECT_FALSE(tree.isFile("FirefoxPortable.ini"));
}

TEST(ApplyEngine, AnUnwritableLauncherSettingsFileIsReported)
{
    FakeTree tree;
    tree.write("firefox.exe");
    // A folder with the file's name cannot be opened for writing, which makes this step fail even
    // for a user with full rights.
    tree.mkdir("FirefoxPortable.ini");
    RecordingLog rec;
    EXPECT_FALSE(applyStandardEdition(tree.root(), ApplyChoices{}, rec.log));
    ASSERT_EQ(rec.lines.size(), 1);
    EXPECT_TRUE(rec.lines[0].contains("ERROR: could not write " + tree.path("FirefoxPortable.ini")));
}

TEST(ApplyEngine, AReadOnlyFolderIsReportedAndNothingChanges)
{
    FakeTree tree;
    tree.write("firefox.exe");
    tree.write("distribution/policies.json", "{}");
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    {
        // The guard covers the apply call alone and is gone before the checks read the tree.
        const ReadOnlyFolder readOnly(tree.root(), tree.path("distribution"));
        EXPECT_FALSE(applyStandardEdition(tree.root(), choices, rec.log));
    }
    ASSERT_EQ(rec.lines.size(), 1);
    EXPECT_TRUE(rec.lines[0].contains("ERROR: could not write"));
    // The old content must still be whole; a write that emptied the file before failing would show
    // up here.
    EXPECT_EQ(tree.read("distribution/policies.json"), "{}");
}

namespace {

// A symbolic link at relative, holding target as it is written.
void link(const FakeTree& tree, const QString& relative, const QString& target)
{
    // The target is stored as given and need not exist. A relative one is resolved from the folder
    // that holds the link, not from the working folder.
    std::filesystem::create_symlink(target.toStdString(), tree.path(relative).toStdString());
}

} // namespace

TEST(ApplyEngine, ChangesGoThroughLinksAsFirefoxReadsThem)
{
    // Firefox reads its files through links, as Debian's firefox-esr has its
    // distribution folder in /usr/share: APPLY changes the files there too,
    // and the links themselves stay.
    struct Case {
        const char* name;
        // 0 runs the standard edition and any other value the portable one.
        int edition;
        const char* chosen;          // the folder APPLY is given
        ApplyChoices choices;
        bool throughLink;            // the changes land in share/
    };
    // Both start from the defaults, so remove takes the policies file out simply because
    // writePolicies stays false.
    ApplyChoices write, remove;
    write.writePolicies = true;
    write.allowMultiple = false;
    remove.removeAuxiliary = true;
    remove.allowMultiple = false;
    // In the last case the chosen folder leads to real, which has no distribution folder of its
    // own, so the file lands there and not in share.
    const Case cases[] = {
        {"distribution linked out, written", 0, "ff", write, true},
        {"distribution linked out, removed", 0, "ff", remove, true},
        {"program folder linked out", 1, "pe", remove, true},
        {"the chosen folder is a link itself", 0, "linked", write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTree tree;
        tree.write("ff/firefox");
        tree.write("share/firefox");
        tree.write("share/pingsender");
        tree.write("share/distribution/policies.json", "{}");
        // Keeps the shared distribution folder from becoming empty, so that it outlives the
        // removal of the policies file.
        tree.write("share/distribution/searchplugins/common/debsearch.xml");
        link(tree, "ff/distribution", "../share/distribution");
        tree.write("share/FirefoxPortable.ini", "[FirefoxPortable]\r\n");
        link(tree, "ff/FirefoxPortable.ini", "../share/FirefoxPortable.ini");
        tree.mkdir("pe/App");
        // Two levels up, because the link lies in pe/App: from there ../../share reaches the share
        // folder at the root of the tree.
        link(tree, "pe/App/Firefox64", "../../share");
        tree.write("real/firefox");
        link(tree, "linked", "real");
        RecordingLog rec;
        const QString folder = tree.path(c.chosen);
        ASSERT_TRUE(c.edition == 0 ? applyStandardEdition(folder, c.choices, rec.log)
                                   : applyPortableEdition(folder, c.choices, rec.log));
        EXPECT_EQ(rec.lines, QStringList{});
        // The policies file must be there after writing and gone after removing. When removing, it
        // is the one planted in share that has to disappear.
        EXPECT_EQ(tree.isFile(c.throughLink ? "share/distribution/policies.json" : "real/distribution/policies.json"),
                  c.choices.writePolicies);
        EXPECT_TRUE(tree.isFile("share/distribution/searchplugins/common/debsearch.xml"));
        // Saving by renaming a new file over the path would turn a link into a plain file, and
        // deleting the folder by its path would remove the link.
        EXPECT_TRUE(QFileInfo(tree.path("ff/distribution")).isSymLink());
        EXPECT_TRUE(QFileInfo(tree.path("ff/FirefoxPortable.ini")).isSymLink());
    }
}

TEST(ApplyEngine, ALinkThatLeadsNowhereWhereTheDistributionFolderGoesIsReported)
{
    // As in a copy of Debian's firefox-esr made with cp -a, whose relative
    // link leads nowhere from the copy.
    FakeTree tree;
    tree.write("ff/firefox-bin");
    // The missing folder is never made, so the link exists but has no folder behind it, and
    // creating a folder at its path fails.
    link(tree, "ff/distribution", "../missing/distribution");
    RecordingLog rec;
    ApplyChoices choices;
    choices.writePolicies = true;
    EXPECT_FALSE(applyStandardEdition(tree.path("ff"), choices, rec.log));
    // The whole line is compared. The target appears as the link stores it, relative, and not
    // resolved to a full path.
    EXPECT_EQ(rec.lines, QStringList{RecordingLog::stamp() + "  \u00A4  ERROR: could not create the folder "
                                     + tree.path("ff/distribution")
                                     + " (it is a link to ../missing/distribution, which leads to no folder)"});
    // The link is left in place and is not replaced by a real folder.
    EXPECT_TRUE(QFileInfo(tree.path("ff/distribution")).isSymLink());
}
