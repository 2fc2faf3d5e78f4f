#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QWidget>

#include <array>

namespace vantrel::controls {
class XPbtn;
}

namespace vantrel::app {

// The agreement's texts for one language: the text file below the program
// folder and the captions of the two buttons and of the check box.
struct EulaLanguage {
    QString eulaFile;        // "data/eula/en.txt" ...
    QString continueCaption;
    QString closeCaption;
    QString acceptCaption;
    bool italian = false;    // the Italian row also sets LangName to "ITALIANO"
};
// The row for the text of the language box.
EulaLanguage eulaLanguageFor(const QString& boxText);

// The five repairs of an agreement text saved as UTF-8 and read as single bytes.
QString RepairEulaText(QString text);

// MyMod.SaveEulaAcceptance: writes the agreement marker when it is missing.
// False (after an error box) when it cannot be written.
bool SaveEulaAcceptance();

// FrmLicense: the end-user licence agreement, shown at the first start.
class FrmLicense : public QWidget {
    Q_OBJECT
public:
    FrmLicense();

    void ensureLoaded();
    void unload();
    bool loaded() const { return m_loaded; }

    QString languageBoxText() const { return CmbLNG->currentText(); }
    void setLanguageBoxText(const QString& text) { CmbLNG->setEditText(text); }

    void Eula_Lingua();
    void EULA();
    void ByBy();
    void ShowForm();

    // Handlers.
    void CmbLNG_Click();
    void ChkOK_Click();
    void XPcmdOK_MouseDown(int index);

    QString EulaPath;

    QPlainTextEdit* txtLicense;
    std::array<controls::XPbtn*, 2> XPcmdOK{};
    QCheckBox* ChkOK;
    QComboBox* CmbLNG;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    bool m_loaded = false;
};

// The agreement window, loaded on first use.
FrmLicense& frmLicense();
bool frmLicenseExists();
void releaseFrmLicense();

} // namespace vantrel::app
