#pragma once

#include <QString>

namespace vantrel::app {

// What the main window and the start-up reach of the rules editor window
// FrmGrid. The rules editor installs its implementation; until one is
// installed the main window's rules-editor button opens nothing.
class RulesEditorLink {
public:
    virtual ~RulesEditorLink() = default;
    virtual void setCaption(const QString& caption) = 0;
    // The language texts of the editor's captions (its half of Carica_Lingua).
    virtual void applyLanguageTexts() = 0;
    // FrmGrid.CaricaGriglia: loads rules file into grid 0 or 1.
    virtual void CaricaGriglia(int grid, const QString& rulesFile) = 0;
    // Shows the editor from the main window's button (the main window is hidden
    // meanwhile; the editor shows it again when it closes).
    virtual void showFromMain() = 0;
};

// The installed rules editor, or nullptr.
RulesEditorLink* rulesEditorLink();
void setRulesEditorLink(RulesEditorLink* link);

} // namespace vantrel::app
