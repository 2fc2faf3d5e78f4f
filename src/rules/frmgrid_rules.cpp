#include "rules/frmgrid.h"

#include "app/errorbox.h"
#include "app/mymod.h"
#include "controls/grid/cellgrid.h"
#include "platform/files.h"
#include "platform/runtimeerror.h"
#include "rules/rulesfile.h"

#include <QRadioButton>

namespace vantrel::rules {

namespace pf = vantrel::platform;
using Grid = controls::grid::CellGrid;

namespace {

struct ColumnSetup {
    int caption;          // text-table entry
    bool leadingBlank;    // the caption gets one blank in front
    double width;         // twips
    int alignment;
    int dataType;
    bool locked;
};

// The text colour of a row kept as its rules file holds it.
constexpr std::uint32_t KeptGrey = 0x808080;

const ColumnSetup kViewColumns[] = {
    {54, false, 5200, 4, 0, false}, {62, false, 950, 5, 3, true},  {55, false, 950, 5, 0, true},
    {56, false, 1300, 5, 0, true},  {57, true, 12750, 4, 0, false},
};

const ColumnSetup kEditorColumns[] = {
    {54, false, 5200, 4, 0, false},
    {63, false, 1500, 5, 0, false},
    {64, false, 1500, 5, 0, false},
    {57, true, 12750, 4, 0, false},
};

template <std::size_t N>
void addColumns(controls::grid::CellGridModel& model, const ColumnSetup (&columns)[N])
{
    const app::MyModState& mod = app::MyMod();
    for (const ColumnSetup& c : columns) {
        const QString caption = (c.leadingBlank ? QStringLiteral(" ") : QString()) + mod.T(c.caption);
        model.AddColumn(caption, c.width, c.alignment, c.dataType, {}, {}, 4, false, 0, true, c.locked);
    }
}

QString failureText(const QString& reason, const QString& path)
{
    return reason + QStringLiteral(": ") + path;
}

} // namespace

RuleRows FrmGrid::rowsOf(int grid) const
{
    const controls::grid::CellGridModel& model = CellGrid[std::size_t(grid)]->model();
    return {model.ItemCount(), [&model](int row, int col) { return model.CellText(row, col); },
            [&model](int row) { return model.RowTag(row); }};
}

void FrmGrid::CaricaGriglia(int ID, const QString& path)
{
    if (ID != 0 && ID != 1)
        return;
    Grid& grid = *CellGrid[std::size_t(ID)];
    controls::grid::CellGridModel& model = grid.model();
    model.ClearAll();
    grid.setRedraw(false);
    if (ID == 0)
        addColumns(model, kViewColumns);
    else
        addColumns(model, kEditorColumns);
    grid.Refresh();

    const RulesReadResult read = readRulesFile(path);
    const int fields = ID == 0 ? ViewFields : EditorFields;
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        const RuleRecord& record = read.records[i];
        const int r = model.AddItem();
        if (ID == 1) {
            for (int c = 0; c < 4; ++c)
                model.setCellText(r, c, record[std::size_t(c)]);
        } else {
            const auto cells = viewCells(record);
            for (int c = 0; c < 5; ++c)
                model.setCellText(r, c, cells[std::size_t(c)]);
            model.setCellBackColor(r, 2, stateColour(cells[2], cells[3]));
            model.setCellBackColor(r, 3, StateGreen);
        }
        // A line the writers would turn into another rule is kept as it was
        // read, and its row is greyed: it cannot be edited, only deleted.
        if (keptReason(read.lines[i], fields) != KeptReason::No) {
            model.setRowTag(r, read.lines[i]);
            for (int c = 0; c < fields; ++c)
                model.setCellForeColor(r, c, KeptGrey);
        }
    }
    grid.setRedraw(true);
    if (!read.ok) {
        const int number = pf::FileExists(path) ? pf::rterr::PathFileAccessError : pf::rterr::FileNotFound;
        app::ShowRoutineError(QStringLiteral(" CaricaGriglia()"), number, failureText(read.error, path));
    }
}

RulesSaveResult FrmGrid::SalvaUserGrids()
{
    const app::MyModState& mod = app::MyMod();
    const bool defaultSet = OptP[0]->isChecked();
    const RulesSaveResult saved = saveRulesFiles(defaultSet ? mod.RulesFileD1 : mod.RulesFileC1, rowsOf(0),
                                                 defaultSet ? mod.RulesFileD2 : mod.RulesFileC2, rowsOf(1));
    if (!saved)
        app::ShowRoutineError(QStringLiteral(" SalvaUserGrids()"), pf::rterr::PathFileAccessError,
                              failureText(saved.reason, saved.path));
    return saved;
}

void FrmGrid::SalvaGrid_DEBUG(const QString& PathFile)
{
    const RuleRows view = rowsOf(0);
    const RuleRows editor = rowsOf(1);
    QString text;
    for (int r = 0; r < view.count; ++r)
        text += view.cell(r, 4).trimmed() + QStringLiteral("\r\n");
    for (int r = 0; r < editor.count; ++r) {
        if (r > 0)
            text += QStringLiteral("\r\n");
        text += editor.cell(r, 3).trimmed();
    }
    const pf::FileResult written = pf::writeFileAtomic(PathFile, text.toUtf8());
    if (!written)
        app::ShowRoutineError(QStringLiteral(" SalvaGrid_DEBUG()"), pf::rterr::PathFileAccessError,
                              failureText(written.error, PathFile));
}

UserJsContent FrmGrid::userJsContent()
{
    CellGrid[0]->Refresh();
    return buildUserJs(rowsOf(0), rowsOf(1));
}

UserJsReport FrmGrid::SalvaUserJS(const QString& GridStructure)
{
    Q_UNUSED(GridStructure);
    return writeUserJsFile(app::MyMod().UserJsPath, userJsContent().bytes);
}

} // namespace vantrel::rules
