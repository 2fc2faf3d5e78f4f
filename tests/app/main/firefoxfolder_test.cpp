/*
 * Tests how a Firefox program is looked up on disk and how the program path of each edition is
 * made from the folder text. The lookup tests use real files in temporary trees, while most path
 * tests compare text alone. Together they fix two rules: program names are matched loosely, but
 * the folder text is taken literally and must start at the root.
 */
#include "app/main/firefoxfolder.h"

#include "fakefirefox.h"
#include "platform/files.h"

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::app::testing::FakeTree;

TEST(FirefoxFolder, FindsTheProgramUnderItsWindowsAndLinuxNames)
{
    struct Case { const char* onDisk; const char* looked; bool found; };
    // The -bin ending counts for firefox alone: pingsender-bin is not accepted for pingsender.exe.
    const Case cases[] = {
        {"firefox.exe", "firefox.exe", true},
        {"firefox", "firefox.exe", true},
        {"firefox-bin", "firefox.exe", true},
        {"FIREFOX.EXE", "firefox.exe", true},
        {"App/firefox/firefox", "App/Firefox/firefox.exe", true},
        {"App/firefox64/firefox-bin", "App/firefox64/firefox.exe", true},
        {"App/firefox/firefox.exe", "App/firefox64/firefox.exe", false},
        {"firefox.exe/placeholder", "firefox.exe", false},   // a folder is not the program
        {"chrome", "firefox.exe", false},
        {"pingsender", "pingsender.exe", true},
        {"pingsender-bin", "pingsender.exe", false},
    };
    for (const Case& c : cases) {
        // A new tree per case keeps one case's file from answering the next.
        FakeTree tree;
        tree.write(c.onDisk);
        EXPECT_EQ(programFileExists(vantrel::platform::resolvePath(tree.root(), c.looked)), c.found)
            << c.onDisk << " / " << c.looked;
    }
}

TEST(FirefoxFolder, EditionPathsComeFromTheFolderTextAsItIs)
{
    // Blanks are part of a Linux name: "/opt/firefox " is not "/opt/firefox",
    // and a text that begins with a blank is not from the root.
    EXPECT_EQ(standardFirefoxExe("/opt/firefox "), "/opt/firefox /firefox.exe");
    EXPECT_EQ(standardFirefoxExe(" /opt/firefox"), "");
    EXPECT_EQ(portableFirefoxExe("/p/FirefoxPortable"), "/p/FirefoxPortable/App/firefox/firefox.exe");
    // The final slash is not doubled, so both spellings of the folder give the same kind of path.
    EXPECT_EQ(portableFirefox64Exe("/p/FirefoxPortable/"), "/p/FirefoxPortable/App/firefox64/firefox.exe");
}

TEST(FirefoxFolder, AFolderTextOffTheRootNamesNoProgram)
{
    // The working folder holds Firefox, which a relative path would find.
    FakeTree tree;
    tree.write("firefox.exe");
    tree.write("App/firefox64/firefox.exe");
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tree.root()));
    for (const char* folder : {"", "   ", ".", "App/..", "C:\\Firefox", "\\opt\\ff"}) {
        EXPECT_EQ(standardFirefoxExe(folder), "") << folder;
        EXPECT_EQ(portableFirefoxExe(folder), "") << folder;
        EXPECT_EQ(portableFirefox64Exe(folder), "") << folder;
    }
    // The lookup itself also refuses a relative path, even though the file is there.
    EXPECT_FALSE(programFileExists("firefox.exe"));
    EXPECT_FALSE(programFileExists("App/firefox64/firefox.exe"));
    QDir::setCurrent(workingFolder);
}

TEST(FirefoxFolder, ErrorLinesNameTheEditionAndTheUntrimmedFolder)
{
    // Both arguments begin with a blank. The line adds two blanks after the bullet, and the
    // argument's own makes three.
    EXPECT_EQ(folderCheckErrorLines(" Firefox (Standard Edition)", " /opt/ff "),
              (QStringList{
                  "ERRORE: controllare la versione di Firefox selezionata (Standard o Portable)",
                  QString::fromUtf8("Selezione attuale:  \u2022   Firefox (Standard Edition)"),
                  QString::fromUtf8("ERRORE: controllare la validit\u00e0 del percorso della cartella di Firefox"),
                  QString::fromUtf8("Selezione attuale:  \u2022   /opt/ff "),
              }));
}
