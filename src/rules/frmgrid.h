#pragma once

#include "rules/ruleedit.h"
#include "rules/ruleseditorhost.h"
#include "rules/rulerows.h"
#include "rules/rulesfile.h"
#include "rules/userjs.h"

#include <QString>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantrel::controls {
class SearchBox;
class TabStrip;
class XPbtn;
namespace grid {
class CellGrid;
}
} // namespace vantrel::controls

namespace vantrel::rules {

// FrmGrid: the about:config rules editor. In view mode the view grid
// CellGrid(0) shows the boolean rules of the default or custom set with their
// check boxes; CONTINUA enters editor mode, where the editor grid CellGrid(1)
// shows the free-value rules and SALVA writes user.js into the profiles and
// saves both grids. The tab strip's second page adds and deletes rules.
class FrmGrid : public QWidget {
    Q_OBJECT
public:
    FrmGrid();
    ~FrmGrid() override;

    // Loading registers the window (the flag is set first, so that the load
    // steps may touch the window again); unloading hides it and leaves the
    // registry.
    void ensureLoaded();
    void unload();
    bool loaded() const { return m_loaded; }

    // Public procedures.
    void CaricaGriglia(int ID, const QString& path);
    RulesSaveResult SalvaUserGrids();
    void SalvaGrid_DEBUG(const QString& PathFile);
    UserJsReport SalvaUserJS(const QString& GridStructure = {});
    void Lbl_G1();
    void Lbl_G2();
    void Zoom_MINUS();
    void Zoom_PLUS();
    void MostraFormPrincipale();

    // The language texts of the captions and prompts.
    void applyLanguageTexts();
    // What the main window does to open the editor: view grid and set panel
    // visible, pages white, the window shown and activated.
    void showFromMain();

    // Handlers of the control arrays, by index.
    void XPbtnGrid_Click(int index);
    void OptP_Click(int index);
    void XPundo_Click(int index);
    void TxtRules_GotFocus(int index);
    void aTab_TabClick(int previousTab);
    void CellGrid_MouseUp(int index);
    void CellGrid_BeforeEdit(int index, int row, bool& cancel);
    void CellGrid_AfterEdit(int index, int col, const QString& newValue, bool& cancel);

    // The grid that ADD and DELETE act on: the view grid while it is visible.
    controls::grid::CellGrid& shownGrid() const;
    RuleRows rowsOf(int grid) const;
    QString rulesBoxText(int index) const;
    void setRulesBoxText(int index, const QString& text);

    // Controls.
    QLabel* LblNFO = nullptr;
    std::array<controls::grid::CellGrid*, 2> CellGrid{};
    controls::TabStrip* aTab = nullptr;
    std::array<QWidget*, 2> Pgrid{};
    QWidget* PicOpt = nullptr;
    std::array<QRadioButton*, 2> OptP{};
    std::array<controls::XPbtn*, 7> XPbtnGrid{};
    std::array<QLabel*, 4> Lbldata{};
    std::array<controls::SearchBox*, 2> TxtRules{};
    std::array<QLineEdit*, 3> TxtAdd{};   // elements 1 and 2
    std::array<controls::XPbtn*, 2> XPundo{};
    QFrame* Shape = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildPageGrid();
    void buildPageEditor();
    void Form_Initialize();
    void Form_Activate();
    void commonEnding();
    // Commits the edit left open in either grid, as Enter would; false when
    // a grid refused the typed text, whose editor then stays open on it.
    bool commitOpenEdits();
    // The view grid loaded with the rules of set index (0 default, 1 custom).
    void showSet(int index);
    void addRule();
    void deleteRule();
    void continueToEditor();
    void save();
    bool saveUserJsFiles(const QByteArray& content, UserJsReport& report);
    // user.js from both grids, the view grid refreshed first.
    UserJsContent userJsContent();
    // Shows why a typed text is refused; false when it is taken.
    bool showRefusal(Refusal refusal);
    void showNoProfileMessage();
    void focusGrid(controls::grid::CellGrid& grid);
    QString setName() const;
    void setInfoLine(const QString& text);
    // Window size as its layouts reckon it (border and title bar included), in
    // twips; the user cannot change it.
    void setWindowSizeTwips(int width, int height);
    int innerWidth() const;    // twips
    int innerHeight() const;   // twips
    // After a zoom: the tab pages take the window's width, the continue and
    // save buttons the pages' right edge, and the info line the view grid's width.
    void followWindowWidth();

    bool m_loaded = false;
    bool m_initialized = false;
    int m_shownSet = 1;   // the set the view grid shows: 0 default, 1 custom
};

// The rules editor window, loaded on first use.
FrmGrid& frmGrid();
bool frmGridExists();
void releaseFrmGrid();

// Makes the rules editor reachable from the main window (app::RulesEditorLink)
// and gives it the main window's side; nullptr withdraws both.
void installRulesEditor(RulesEditorHost* host);
RulesEditorHost* rulesEditorHost();

} // namespace vantrel::rules
