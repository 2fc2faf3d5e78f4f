#pragma once

#include "app/apppaths.h"
#include "app/main/frmvtl.h"
#include "app/mymod.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::app::testing {

// A program folder P in a temporary folder holding a copy of the shipped
// data/ folder, and a clean module state pointed at it. Message boxes are
// recorded and answered, the end of the program is only counted, and every
// window is released at the end.
class ProgramFolderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        copyTree(QStringLiteral(VANTREL_SOURCE_DIR "/data"), path("data"));
        resetMyMod(paths());
        // The profile search reads the user's home: point it into the test folder.
        m_home = qgetenv("HOME");
        qputenv("HOME", path("home").toUtf8());
        m_configHome = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        resetProgramEnding();
        setProgramEndHandler([this] { ++programEnds; });
        setAdministratorTest([] { return false; });
        boxes = std::make_unique<platform::ScopedMsgBoxHandler>([this](const platform::MsgBoxRequest& r) {
            return answer ? answer(r) : platform::firstButtonAnswer(r.buttons);
        });
    }

    void TearDown() override
    {
        releaseAllWindows();
        releaseInstanceLock();
        boxes.reset();
        setAdministratorTest({});
        qputenv("HOME", m_home);
        if (!m_configHome.isNull())
            qputenv("XDG_CONFIG_HOME", m_configHome);
        setProgramEndHandler([] {});
        resetProgramEnding();
        resetMyMod();
    }

    AppPaths paths() const { return AppPaths(m_dir->path()); }
    QString path(const QString& relative) const { return m_dir->path() + QLatin1Char('/') + relative; }
    QString lockFolder() const { return m_locks.path(); }

    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = to + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
    const std::vector<platform::MsgBoxRequest>& requests() const { return boxes->requests(); }

    std::function<int(const platform::MsgBoxRequest&)> answer;
    int programEnds = 0;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_locks;
    QByteArray m_home;
    QByteArray m_configHome;
    std::unique_ptr<platform::ScopedMsgBoxHandler> boxes;
};

} // namespace vantrel::app::testing
