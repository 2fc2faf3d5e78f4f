/*
 * Checks how a watch starts an uninstaller and then decides, tick by tick, whether it is still at
 * work. FakeSystem replaces the starter and the two running checks with lambdas, so a test sets
 * what seems to run and calls tick() itself instead of waiting for the timer. The last test keeps
 * the real starter and lets the timer fire.
 */
#include "app/main/uninstallerwatch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantrel::app;

namespace {

// The lambdas hold a pointer to this object, so a field changed after install() counts from the
// next call on.
struct FakeSystem {
    bool startOk = true;
    QStringList running;      // process names
    bool ownProcessRuns = false;
    QString started;

    void install(UninstallerWatch& watch)
    {
        watch.setStarter([this](const QString& program, qint64* pid, QString* error) {
            started = program;
            *pid = 4242;
            if (!startOk)
                *error = "No such file or directory";
            return startOk;
        });
        // Answers only for the pid the starter gave out, so ownProcessRuns has no effect if the
        // watch asks about another one.
        watch.setPidRunning([this](qint64 pid) { return pid == 4242 && ownProcessRuns; });
        watch.setProcessRunning([this](const QString& name) {
            for (const QString& r : running)
                if (r.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        });
    }
};

} // namespace

TEST(UninstallerWatch, WaitsWhileTheUninstallerOrItsWorkerRuns)
{
    // Each row: what runs at that tick, and whether the wait is still on after it.
    struct Tick { bool own; QStringList processes; bool stillWaiting; };
    const std::vector<Tick> ticks{
        {true, {}, true},                 // worker not up yet, the uninstaller itself runs
        {false, {"un_a.exe"}, true},      // the worker, in any letter case
        {false, {"UN_A.EXE", "bash"}, true},
        {false, {"bash"}, false},         // both gone: done
    };
    UninstallerWatch watch;
    FakeSystem system;
    system.install(watch);
    QSignalSpy finished(&watch, &UninstallerWatch::finished);
    QString error;
    ASSERT_TRUE(watch.start("/pf/Mozilla Maintenance Service/Uninstall.exe", &error));
    EXPECT_EQ(system.started, "/pf/Mozilla Maintenance Service/Uninstall.exe");
    EXPECT_EQ(watch.timer().interval(), 1000);
    // The rows share one watch and must stay in this order: the last one ends the wait, and over
    // all four ticks finished comes once.
    for (const Tick& t : ticks) {
        system.ownProcessRuns = t.own;
        system.running = t.processes;
        watch.tick();
        EXPECT_EQ(watch.waiting(), t.stillWaiting);
    }
    EXPECT_EQ(finished.count(), 1);
}

TEST(UninstallerWatch, AFailedStartReportsTheReasonAndDoesNotWait)
{
    UninstallerWatch watch;
    FakeSystem system;
    system.startOk = false;
    system.install(watch);
    QString error;
    EXPECT_FALSE(watch.start("/missing", &error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(watch.waiting());
}

TEST(UninstallerWatch, NoProgramFilesFolderMeansNoUninstaller)
{
    // Joining the empty folder would give a path that starts at the root.
    EXPECT_EQ(maintenanceUninstallerPath(""), "");
    EXPECT_EQ(maintenanceUninstallerPath("C:/Program Files"),
              "C:/Program Files/Mozilla Maintenance Service/Uninstall.exe");
}

TEST(UninstallerWatch, TheRealStarterRunsAProgram)
{
    UninstallerWatch watch;
    watch.setProcessRunning([](const QString&) { return false; });
    QString error;
    ASSERT_TRUE(watch.start("/bin/true", &error)) << qPrintable(error);
    // This relies on start() not sending finished itself, since a signal sent before the spy
    // exists is missed.
    QSignalSpy finished(&watch, &UninstallerWatch::finished);
    EXPECT_TRUE(finished.wait(5000));
}
