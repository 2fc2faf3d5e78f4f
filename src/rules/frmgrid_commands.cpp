#include "rules/frmgrid.h"

#include "app/main/eventlog.h"
#include "app/mymod.h"
#include "controls/grid/cellgrid.h"
#include "controls/xpbtn.h"
#include "platform/msgbox.h"
#include "platform/olecolor.h"
#include "rules/ruleedit.h"

#include <QLineEdit>
#include <QRadioButton>

namespace vantrel::rules {

namespace pf = vantrel::platform;
using Grid = controls::grid::CellGrid;

namespace {

const QLatin1String kCrLf("\r\n");
const QLatin1String kQuotedBar("\"|\"");

pf::OleColor backColourOf(const QLineEdit* box)
{
    return pf::fromQColor(box->palette().color(QPalette::Base));
}

} // namespace

void FrmGrid::XPbtnGrid_Click(int index)
{
    // Every command reads or replaces the grids: a text still being typed
    // into a cell is taken first, and a refused one stops the command.
    if (!commitOpenEdits())
        return;
    switch (index) {
    case 0:
        continueToEditor();
        commonEnding();
        break;
    case 1:
        save();
        break;
    case 2:
        Zoom_MINUS();
        break;
    case 3:
        MostraFormPrincipale();
        break;
    case 4:
        Zoom_PLUS();
        commonEnding();
        break;
    case 5:
        if (addRefused(rulesBoxText(0), app::MyMod().T(60))) {
            const app::MyModState& mod = app::MyMod();
            pf::MsgBox(mod.T(30) + kCrLf + mod.T(31), pf::vbInformation | pf::vbOKOnly, mod.AppTitle);
            break;
        }
        if (showRefusal(refusedRule(&shownGrid() == CellGrid[1],
                                    {rulesBoxText(0), TxtAdd[1]->text(), TxtAdd[2]->text(), rulesBoxText(1)})))
            break;
        addRule();
        commonEnding();
        break;
    case 6:
        deleteRule();
        commonEnding();
        break;
    default:
        break;
    }
}

bool FrmGrid::commitOpenEdits()
{
    for (Grid* grid : CellGrid) {
        if (!grid->UpdateCell(false))
            return false;
    }
    return true;
}

void FrmGrid::commonEnding()
{
    show();
    focusGrid(shownGrid());
}

void FrmGrid::continueToEditor()
{
    const app::MyModState& mod = app::MyMod();
    PicOpt->hide();
    Lbl_G2();
    CellGrid[1]->move(CellGrid[0]->x(), CellGrid[1]->y());
    XPbtnGrid[0]->hide();
    XPbtnGrid[1]->show();
    CellGrid[0]->hide();
    CellGrid[1]->show();
    CaricaGriglia(1, OptP[0]->isChecked() ? mod.RulesFileD2 : mod.RulesFileC2);
    show();
}

void FrmGrid::addRule()
{
    Grid& grid = shownGrid();
    controls::grid::CellGridModel& model = grid.model();
    const QString rule = rulesBoxText(0);
    const QString comment = rulesBoxText(1);
    const int r = model.AddItem();
    if (&grid == CellGrid[0]) {
        const auto cells = addedViewCells(rule, TxtAdd[1]->text(), TxtAdd[2]->text(), comment);
        for (int c : {0, 2, 3, 4, 1})
            model.setCellText(r, c, cells[std::size_t(c)]);
    } else {
        const QString cells[] = {rule, TxtAdd[1]->text(), TxtAdd[2]->text(), comment};
        for (int c = 0; c < 4; ++c)
            model.setCellText(r, c, cells[c]);
    }
    focusGrid(grid);
    model.RowColSet(0);
    model.RowColSet(model.ItemCount() - 1);
    if (&grid == CellGrid[0]) {
        model.setCellBackColor(model.Row(), 2, backColourOf(TxtAdd[1]));
        model.setCellBackColor(model.Row(), 3, backColourOf(TxtAdd[2]));
    }
}

bool FrmGrid::showRefusal(Refusal refusal)
{
    const app::MyModState& mod = app::MyMod();
    QString text;
    switch (refusal) {
    case Refusal::None:
        return false;
    case Refusal::Bar:
        text = mod.T(85).arg(kQuotedBar);
        break;
    case Refusal::Name:
        text = mod.T(81);
        break;
    case Refusal::Value:
        text = mod.T(80);
        break;
    }
    pf::MsgBox(text, pf::vbInformation | pf::vbOKOnly, mod.AppTitle);
    return true;
}

void FrmGrid::CellGrid_BeforeEdit(int index, int row, bool& cancel)
{
    // A row kept as its rules file holds it stays so: it is deleted, not edited.
    if (!CellGrid[std::size_t(index)]->model().RowTag(row).isEmpty())
        cancel = true;
}

void FrmGrid::CellGrid_AfterEdit(int index, int col, const QString& newValue, bool& cancel)
{
    // A refused text stays in the open editor to be mended; the cell keeps
    // its old text.
    if (showRefusal(refusedText(index, col, newValue)))
        cancel = true;
}

void FrmGrid::deleteRule()
{
    Grid& grid = shownGrid();
    controls::grid::CellGridModel& model = grid.model();
    if (model.Row() < 0 || !app::MyMod().AllowConfigEdit)
        return;
    grid.setAllowDelete(true);
    model.RemoveItem(model.Row());
    focusGrid(grid);
}

// [SALVA] -----------------------------------------------------------------------

void FrmGrid::showNoProfileMessage()
{
    const app::MyModState& mod = app::MyMod();
    const QString text = kCrLf + kCrLf + mod.T(72) + kCrLf + kCrLf + mod.T(73) + kCrLf + kCrLf + mod.T(74) + kCrLf
                         + mod.T(75) + kCrLf + mod.T(76);
    pf::MsgBox(text, pf::vbInformation | pf::vbOKOnly, mod.AppTitle);
}

bool FrmGrid::saveUserJsFiles(const QByteArray& content, UserJsReport& report)
{
    app::MyModState& mod = app::MyMod();
    RulesEditorHost* host = rulesEditorHost();
    const bool standard = !host || host->standardEdition();
    if (standard) {
        if (mod.ProfilePos == 0 || mod.ProfileDirs.empty() || mod.ProfileDirs[0].trimmed().isEmpty())
            return false;
        report = writeUserJsToProfiles(mod.ProfileDirs, mod.ProfilePos, content);
        return true;
    }
    if (!app::DirExists(app::GetFolderPart(mod.UserJsPath)))
        return false;
    report = SalvaUserJS();
    return true;
}

// The log of a save: a line for each row user.js left out and for each
// user.js that could not be written; the saved line only when a user.js was
// written; and when the rules files failed, that failure too.
void FrmGrid::save()
{
    setEnabled(false);
    const UserJsContent content = userJsContent();
    UserJsReport report;
    if (!saveUserJsFiles(content.bytes, report)) {
        showNoProfileMessage();
        setEnabled(true);
        return;
    }
    const app::MyModState& mod = app::MyMod();
    RulesEditorHost* host = rulesEditorHost();
    app::EventLog* log = host ? &host->eventLog() : nullptr;
    if (log) {
        for (const LeftOutRule& rule : content.leftOut)
            log->event(QStringLiteral("user.js: ") + rule.name + QStringLiteral(" = ") + rule.value
                       + QStringLiteral(" - ")
                       + (rule.reason == LeftOutReason::FieldBar ? mod.T(86).arg(kQuotedBar) : mod.T(82)));
        for (const UserJsFailure& failure : report.failures)
            log->event(QStringLiteral("user.js: ") + failure.path + QStringLiteral(" - ") + failure.reason);
    }
    const RulesSaveResult saved = SalvaUserGrids();
    const QString set = setName();
    if (log) {
        const QString about = QStringLiteral("about:config ") + set + QLatin1Char(' ');
        if (report.written > 0)
            log->event(about + mod.T(saved ? 49 : 83) + QStringLiteral(" (") + QString::number(report.written)
                       + QLatin1Char(')'));
        if (!saved)
            log->event(about + mod.T(84) + QLatin1Char(' ') + saved.path + QStringLiteral(" - ") + saved.reason);
    }
    if (saved) {
        setInfoLine(QStringLiteral("about:config - impostazioni ") + set + QLatin1Char(' ') + mod.T(50)
                    + (log ? log->timestamp() : QString()) + QLatin1Char(' '));
    }
    if (log)
        log->showLast();
    setEnabled(true);
    MostraFormPrincipale();
}

} // namespace vantrel::rules
