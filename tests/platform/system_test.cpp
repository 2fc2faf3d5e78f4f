/*
 * Collects short checks of the platform services that deal with the desktop and the system:
 * colours, stored properties and settings, the single-instance guard, processes and special
 * folders. Tests that write to disk use a temporary folder.
 */
#include "platform/olecolor.h"
#include "platform/process.h"
#include "platform/propertybag.h"
#include "platform/settingsarea.h"
#include "platform/singleinstance.h"
#include "platform/specialfolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(OleColor, PlainAndSystemColours)
{
    EXPECT_EQ(toQColor(rgbOle(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(toQColor(0x00FF00), QColor(0, 255, 0));
    // Red sits in the lowest byte and blue in the highest: 3 * 65536 + 2 * 256 + 1 = 0x030201.
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(toQColor(vbButtonFace), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(toQColor(vbHighlight), QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(translateColor(0x123456u), 0x123456u);
    EXPECT_EQ(translateColor(vbWindowBackground),
              fromQColor(QGuiApplication::palette().color(QPalette::Active, QPalette::Base)));
    EXPECT_EQ(toQColor(0x800000FFu), QColor(0, 0, 0)); // an index past the table
}

TEST(PropertyBag, SkipsDefaultsAndRoundTrips)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Caption"), QStringLiteral("OK"), QStringLiteral(""));
    bag.write(QStringLiteral("Style"), 0, 0);
    // Without a default to compare with, even 0 is stored.
    bag.write(QStringLiteral("Always"), 0);
    EXPECT_TRUE(bag.contains(QStringLiteral("Caption")));
    EXPECT_FALSE(bag.contains(QStringLiteral("Style")));
    EXPECT_TRUE(bag.contains(QStringLiteral("Always")));
    EXPECT_EQ(bag.read<QString>(QStringLiteral("Caption"), QString()), QStringLiteral("OK"));
    // A skipped value is not remembered, so the reader gets its own default, 3, and not the 0 that
    // was written. Writer and reader must therefore agree on the default.
    EXPECT_EQ(bag.read<int>(QStringLiteral("Style"), 3), 3);
    // Writing the default over a stored value removes the entry; otherwise the old "OK" would be
    // read back.
    bag.write(QStringLiteral("Caption"), QString(), QString());
    EXPECT_FALSE(bag.contains(QStringLiteral("Caption")));
}

TEST(SettingsArea, SavesReadsAndDeletes)
{
    QTemporaryDir dir;
    // Redirects the settings to the temporary folder for the whole process, so the last line has
    // to undo it before other tests run.
    setSettingsAreaFolder(dir.path());
    SaveSetting("App", "Grid", "Widths", "10,20");
    EXPECT_EQ(GetSetting("App", "Grid", "Widths"), QStringLiteral("10,20"));
    EXPECT_EQ(GetSetting("App", "Grid", "Missing", "d"), QStringLiteral("d"));
    DeleteSetting("App", "Grid", "Widths");
    EXPECT_EQ(GetSetting("App", "Grid", "Widths", "gone"), QStringLiteral("gone"));
    setSettingsAreaFolder({});
}

TEST(SingleInstance, SecondHolderIsRefused)
{
    QTemporaryDir dir;
    SingleInstance first(QStringLiteral("vantrel-test"), dir.path());
    SingleInstance second(QStringLiteral("vantrel-test"), dir.path());
    EXPECT_TRUE(first.tryAcquire());
    // Acquiring again through the same holder succeeds and does not count as a second instance.
    EXPECT_TRUE(first.tryAcquire());
    // Both objects must share the name and the folder, and the first must already hold the lock.
    // On leaving the test the holders are destroyed before the folder, which was declared first.
    EXPECT_TRUE(second.otherInstanceRunning());
}

TEST(Process, FindsThisProgramByName)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(isProcessRunning(self));
    // Case and a final ".exe" are ignored, so a Windows program name finds the running program
    // here too.
    EXPECT_TRUE(isProcessRunning(self.toUpper() + QStringLiteral(".exe")));
    EXPECT_FALSE(isProcessRunning(QStringLiteral("no-such-program-vantrel")));
    // An empty name must match no process.
    EXPECT_FALSE(isProcessRunning(QString()));
    QString error;
    EXPECT_FALSE(startProgram(QStringLiteral("/no/such/program"), {}, &error));
}

TEST(SpecialFolders, ProgramFilesIsEmptyOnLinuxAndNoFinalSlash)
{
#ifndef Q_OS_WIN
    EXPECT_TRUE(specialFolderPath(CSIDL_PROGRAM_FILES).isEmpty());
#endif
    EXPECT_FALSE(homeFolder().endsWith(QLatin1Char('/')));
    // An unknown folder number gives an empty path, so callers have to check for that before
    // adding a name to it.
    EXPECT_TRUE(specialFolderPath(12345).isEmpty());
}
