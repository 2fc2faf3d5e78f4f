#pragma once

#include "app/languagetable.h"
#include "app/main/eventlog.h"
#include "app/mymod.h"
#include "controls/grid/cellgrid.h"
#include "controls/xpbtn.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "rules/frmgrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::rules::test {

// The main window's side of the editor, recorded: its event-log lines, the
// edition it reports and how often it was shown.
class FakeHost : public RulesEditorHost {
public:
    FakeHost()
        : log([this](const QString& line) { lines.push_back(line); }, [this] { ++shownLast; },
              [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }, QLocale::c())
    {
    }
    app::EventLog& eventLog() override { return log; }
    bool standardEdition() const override { return standard; }
    void showMainWindow() override { ++mainShown; }

    app::EventLog log;
    std::vector<QString> lines;
    int shownLast = 0;
    int mainShown = 0;
    bool standard = true;
};

// A program folder in a temporary folder with the fixture rules files, the
// English texts loaded, the editor installed beside a fake main window and
// opened as the main window opens it.
class FrmGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::resetMyMod(app::AppPaths(m_dir.path()));
        app::MyModState& mod = app::MyMod();
        ASSERT_TRUE(app::LoadLanguageFile(QStringLiteral(VANTREL_SOURCE_DIR "/data/language/English.lng")));
        mod.DefaultSetName = mod.T(47);
        mod.CustomSetName = mod.T(48);
        mod.AppTitle = QStringLiteral("   Vantrel  test");
        mod.AllowConfigEdit = true;
        QDir(m_dir.path()).mkpath(QStringLiteral("rules"));
        mod.RulesFileD1 = copyFixture("VTL-user-D1.txt");
        mod.RulesFileD2 = copyFixture("VTL-user-D2.txt");
        mod.RulesFileC1 = copyFixture("VTL-user-C1.txt");
        mod.RulesFileC2 = copyFixture("VTL-user-C2.txt");
        installRulesEditor(&host);
        frmGrid().applyLanguageTexts();
    }

    void TearDown() override
    {
        releaseFrmGrid();
        installRulesEditor(nullptr);
    }

    QString copyFixture(const char* name)
    {
        const QString target = m_dir.filePath(QStringLiteral("rules/") + QLatin1String(name));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VANTREL_FIXTURES_DIR "/rules/") + QLatin1String(name), target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The editor as the main window opens it.
    FrmGrid& open()
    {
        FrmGrid& w = frmGrid();
        w.CaricaGriglia(0, app::MyMod().RulesFileC1);
        w.showFromMain();
        return w;
    }

    static void click(QWidget* widget)
    {
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // A text of the table as the editor shows it: the character it names is "|".
    static QString shown(int entry)
    {
        const QString text = app::MyMod().T(entry);
        return text.contains(QLatin1String("%1")) ? text.arg(QStringLiteral("\"|\"")) : text;
    }

    controls::grid::CellGridModel& view() { return frmGrid().CellGrid[0]->model(); }
    controls::grid::CellGridModel& editor() { return frmGrid().CellGrid[1]->model(); }

    QTemporaryDir m_dir;
    FakeHost host;
};

} // namespace vantrel::rules::test
