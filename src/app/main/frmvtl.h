#pragma once

#include "app/main/administrator.h"
#include "app/main/eventlog.h"
#include "app/main/uninstallerwatch.h"
#include "app/optionsview.h"
#include "dialogs/shelldialog.h"
#include "rules/ruleseditorhost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace vantrel::controls {
class FrameBox;
class ListBoxEx;
class SearchBox;
class XPbtn;
}

namespace vantrel::app {

// FrmVTL: the main window. Its main page holds the edition choice, the
// Firefox folder, the option boxes, the buttons and the event log; its options
// page the splash and editing options and the language box. The button array
// XPbtn drives every action.
class FrmVTL : public QWidget, public OptionsView, public rules::RulesEditorHost {
    Q_OBJECT
public:
    FrmVTL();
    ~FrmVTL() override;

    void ensureLoaded();
    void unload();
    bool loaded() const { return m_loaded; }

    // OptionsView: what the saved options reach.
    int checkValue(int index) const override;
    void setCheckValue(int index, int value) override;
    bool editionSelected(int index) const override;
    void setEditionSelected(int index, bool selected) override;
    QString folderText() const override;
    void setFolderText(const QString& text) override;
    QString languageBoxText() const override;
    void setLanguageBoxText(const QString& text) override;

    // RulesEditorHost: what the rules editor reaches of this window.
    EventLog& eventLog() override { return *m_log; }
    bool standardEdition() const override;
    void showMainWindow() override;

    // Public procedures.
    void Chk_FF_standard_ProfilePath();
    void Opzioni();
    // The folder check: passes when firefoxExe (or firefox64Exe, when given)
    // exists; otherwise the four error lines and both frames blinking.
    void ChkFF(const QString& firefoxExe, const QString& firefox64Exe = {});
    void Check_MM_Service();
    void NOmanteinance();
    void LblBlinkReset();
    void Warning();
    void CheckFF();
    void CheckUNDO();
    void Done();
    void Extension();
    void BrowseFolder(const QString& initialPath);
    void Carica_Lingua();
    void ListLogUpdate();
    void AdminRequest();
    void ShowConfirmation(const QString& message);
    void FrmBorder();

    // Handlers of the control arrays, by index.
    void XPbtn_Click(int index);
    void Opt_Click(int index);
    void ChkCustom_Click(int index);
    void TmrBlinkF_Timer();
    void TmrBlinkP_Timer();
    void TmrProcess_Finished();

    EventLog& log() { return *m_log; }
    UninstallerWatch& uninstallerWatch() { return m_uninstaller; }
    dialogs::ShellDialog& browser() { return m_browser; }

    // Controls.
    std::array<QWidget*, 2> PicContainer{};
    std::array<controls::FrameBox*, 4> FrameBox{};
    std::array<QRadioButton*, 2> Opt{};
    std::array<QCheckBox*, 7> ChkCustom{};
    std::array<controls::XPbtn*, 6> XPbtn{};
    controls::SearchBox* LblPath = nullptr;
    controls::ListBoxEx* LstLog = nullptr;
    QComboBox* CmbLNG = nullptr;
    QLabel* LblLNG = nullptr;
    QTimer TmrBlinkF;
    QTimer TmrBlinkP;

    // Where APPLY and the folder check looked last.
    QString FirefoxExe;
    QString Firefox64Exe;
    QString EditionName;
    bool EditionChosen = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMainPage();
    void buildOptionsPage();
    void Form_Load();
    void Form_Activate();
    void apply();
    void openRulesEditor();
    void ShowMessage(const QString& prompt, int kind);
    int selectedEdition() const;
    bool folderNeedsAdministrator(const QString& folder) const;
    void blink(controls::FrameBox* frame);

    bool m_loaded = false;
    dialogs::ShellDialog m_browser;
    UninstallerWatch m_uninstaller;
    std::unique_ptr<EventLog> m_log;
};

// The main window, loaded on first use.
FrmVTL& frmVTL();
bool frmVTLExists();
void releaseFrmVTL();

} // namespace vantrel::app
