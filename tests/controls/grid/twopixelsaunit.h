#pragma once

#include <QApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace vantrel::controls::grid::test {

// The pixel ratio of the screens is fixed when the application starts. A
// test that must also hold at two pixels a unit calls this first: in a
// process of another ratio it runs the same test again in a process whose
// screens have two pixels a unit, checks that it passed there, and returns
// true (the caller is done); at two pixels a unit it returns false and the
// caller goes on with its checks.
inline bool rerunAtTwoPixelsAUnit()
{
    if (qApp->devicePixelRatio() == 2)
        return false;
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) << "the platform ignores QT_SCALE_FACTOR";
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test.test_suite_name()),
                                                            QString::fromUtf8(test.name()))});
    EXPECT_TRUE(child.waitForFinished(240000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    return true;
}

} // namespace vantrel::controls::grid::test
