/*
 * Saves a grid's column order and widths as settings and loads them into the same or a fresh
 * model. Each section named in the save holds "Count", one numbered key per display position and
 * one "W" key per column index. Loading takes over a value only if it fits the model, otherwise
 * the present layout stays. The settings folder is process-wide, so the fixture points it to a
 * temporary folder and TearDown sets it back.
 */
#include "controls/grid/cellgridmodel.h"

#include "cellgridmodel_recorder.h"
#include "platform/settingsarea.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vantrel::controls::grid;
using vantrel::controls::grid::testing::ModelRecorder;
namespace platform = vantrel::platform;

namespace {

class GridLayoutStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Has to be read before the redirect, or TearDown would set the temporary folder again,
        // which is deleted together with the fixture.
        saved = platform::settingsAreaFolder();
        platform::setSettingsAreaFolder(folder.path());
        model.setListener(&recorder);
        for (int i = 0; i < 3; ++i) model.AddColumn();
    }
    void TearDown() override { platform::setSettingsAreaFolder(saved); }

    QString setting(const QString& key)
    {
        return platform::GetSetting(QCoreApplication::applicationName(), QStringLiteral("grid"), key,
                                    QStringLiteral("<none>"));
    }

    QTemporaryDir folder;
    QString saved;
    ModelRecorder recorder;
    CellGridModel model;
};

} // namespace

TEST_F(GridLayoutStoreTest, ColumnOrderRoundTrip)
{
    ASSERT_TRUE(model.setColOrder({2, 0, 1}));
    model.ColOrderSave(QStringLiteral("grid"));
    // "Count" holds the highest index, so three columns give 2. Key "0" names the column shown
    // first, here column 2.
    EXPECT_EQ(setting(QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(setting(QStringLiteral("0")), QStringLiteral("2"));

    CellGridModel other;
    ModelRecorder events;
    other.setListener(&events);
    for (int i = 0; i < 3; ++i) other.AddColumn();
    other.ColOrderLoad(QStringLiteral("grid"));
    EXPECT_EQ(other.colOrder(), (std::vector<int>{2, 0, 1}));
    // Loading raises one event for the whole order, not one for each moved column.
    EXPECT_EQ(events.count(QStringLiteral("ColumnOrderChanged(0,0)")), 1);
}

TEST_F(GridLayoutStoreTest, AnOrderOfAnotherColumnSetOrNotAPermutationIsIgnored)
{
    ASSERT_TRUE(model.setColOrder({2, 0, 1}));
    model.ColOrderSave(QStringLiteral("grid"));
    // The saved order is for three columns and the model now has four, so the load is refused as a
    // whole and the new column stays last.
    model.AddColumn();
    model.ColOrderLoad(QStringLiteral("grid"));
    EXPECT_EQ(model.colOrder(), (std::vector<int>{2, 0, 1, 3}));

    CellGridModel damaged;
    for (int i = 0; i < 3; ++i) damaged.AddColumn();
    // Turns the stored order 2, 0, 1 into 2, 2, 1. Column 2 appears twice and column 0 is lost, so
    // it is no permutation and the creation order stays.
    platform::SaveSetting(QCoreApplication::applicationName(), QStringLiteral("grid"), QStringLiteral("1"),
                          QStringLiteral("2"));
    damaged.ColOrderLoad(QStringLiteral("grid"));
    EXPECT_EQ(damaged.colOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(recorder.count(QStringLiteral("ColumnOrderChanged(0,0)")), 0);
}

TEST_F(GridLayoutStoreTest, ColOrderRestoreReturnsToCreationOrder)
{
    model.AddRow(QStringLiteral("a\tb\tc"));
    ASSERT_TRUE(model.setColOrder({2, 0, 1}));
    model.setLastColTarget(0);  // the last column search found column index 2
    model.ColOrderRestore();
    EXPECT_EQ(model.colOrder(), (std::vector<int>{0, 1, 2}));
    // Column 2 was at position 0 when it was the target. The restore moves it back to position 2,
    // and the current column follows it there.
    EXPECT_EQ(model.Col(), 2);
    EXPECT_EQ(recorder.count(QStringLiteral("ColumnOrderChanged(0,0)")), 1);

    // With a single column there is nothing to put back, so not even the change event is raised.
    CellGridModel single;
    ModelRecorder events;
    single.setListener(&events);
    single.AddColumn();
    single.ColOrderRestore();
    EXPECT_TRUE(events.events.isEmpty());
}

TEST_F(GridLayoutStoreTest, ColumnWidthsRoundTripAndMissingOnesStay)
{
    model.setColWidth(0, 1500);
    model.setColWidth(1, 99.5);
    model.ColWidthsSave(QStringLiteral("grid"));
    EXPECT_EQ(setting(QStringLiteral("W1")), QStringLiteral("99.5"));

    CellGridModel other;
    for (int i = 0; i < 3; ++i) other.AddColumn();
    // A section without any saved widths leaves the columns at 501, the width they have after
    // AddColumn.
    other.ColWidthsLoad(QStringLiteral("never saved"));
    EXPECT_DOUBLE_EQ(other.ColWidth(0), 501);
    other.ColWidthsLoad(QStringLiteral("grid"));
    EXPECT_DOUBLE_EQ(other.ColWidth(0), 1500);
    // One pixel is 15 width units: 1500 / 15 = 100, and 501 / 15 = 33.4 gives the 33 pixels
    // expected further down.
    EXPECT_EQ(other.ColWidthPx(0), 100);
    EXPECT_DOUBLE_EQ(other.ColWidth(1), 99.5);
    EXPECT_DOUBLE_EQ(other.ColWidth(2), 501);
}

// Widths are written locale-free, and a width that a decimal-comma locale
// wrote reads right in any locale; an unreadable one keeps the width.
TEST_F(GridLayoutStoreTest, WidthsAreStoredLocaleFreeAndReadInEitherForm)
{
    // Italian writes 99.5 with a comma and groups thousands with a point, so locale-dependent
    // writing would show in both stored texts.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    model.setColWidth(1, 99.5);
    model.setColWidth(2, 12000);
    model.ColWidthsSave(QStringLiteral("grid"));
    EXPECT_EQ(setting(QStringLiteral("W1")), QStringLiteral("99.5"));
    EXPECT_EQ(setting(QStringLiteral("W2")), QStringLiteral("12000"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString app = QCoreApplication::applicationName();
    // In the US locale a comma separates thousands, so reading by the locale alone could give
    // 12345 instead of 1234.5.
    platform::SaveSetting(app, QStringLiteral("grid"), QStringLiteral("W0"), QStringLiteral("1234,5"));
    platform::SaveSetting(app, QStringLiteral("grid"), QStringLiteral("W2"), QStringLiteral("wide"));
    CellGridModel other;
    for (int i = 0; i < 3; ++i) other.AddColumn();
    other.ColWidthsLoad(QStringLiteral("grid"));
    EXPECT_DOUBLE_EQ(other.ColWidth(0), 1234.5);
    EXPECT_DOUBLE_EQ(other.ColWidth(1), 99.5);
    EXPECT_DOUBLE_EQ(other.ColWidth(2), 501);
    // The fixture does not restore the locale, so the test does. The checks above are EXPECTs, and
    // a failed one does not skip this line.
    QLocale::setDefault(QLocale::system());
}

// A width that no column can have keeps the column's width, as an
// unreadable one does.
TEST_F(GridLayoutStoreTest, WidthsThatAreNoNumberInfiniteOrNegativeKeepTheColumnsWidth)
{
    struct Case { const char* stored; double width; int pixels; };
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, and is refused just as
    // 1e400, which exceeds a double. Any value below zero is refused however small, as -1e-30
    // shows, but "-0" equals zero and gives a column of no width.
    const Case cases[] = {
        {"nan", 501, 33}, {"NaN", 501, 33}, {"-nan", 501, 33}, {"inf", 501, 33}, {"-inf", 501, 33},
        {"Infinity", 501, 33}, {"1e39", 501, 33}, {"1e400", 501, 33}, {"-50", 501, 33}, {"-0.5", 501, 33},
        {"-1e-30", 501, 33}, {"0", 0, 0}, {"-0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::SaveSetting(QCoreApplication::applicationName(), QStringLiteral("grid"), QStringLiteral("W1"),
                              QString::fromLatin1(c.stored));
        // A fresh model for each case, so that a width accepted in one case cannot hide a failure
        // in the next.
        CellGridModel other;
        for (int i = 0; i < 3; ++i) other.AddColumn();
        other.ColWidthsLoad(QStringLiteral("grid"));
        EXPECT_DOUBLE_EQ(other.ColWidth(1), c.width);
        EXPECT_EQ(other.ColWidthPx(1), c.pixels);
    }
}
