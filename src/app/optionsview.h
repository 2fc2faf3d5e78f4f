#pragma once

#include <QString>

namespace vantrel::app {

// What the saved-options procedures reach of the main window: its seven
// option check boxes ChkCustom(0..6), the two edition buttons Opt(0..1), the
// folder label LblPath and the language box CmbLNG.
class OptionsView {
public:
    virtual ~OptionsView() = default;
    virtual int checkValue(int index) const = 0;            // 0 cleared, 1 ticked, 2 greyed
    virtual void setCheckValue(int index, int value) = 0;
    virtual bool editionSelected(int index) const = 0;
    // Selecting an edition runs its click handler, as a user's click does.
    virtual void setEditionSelected(int index, bool selected) = 0;
    virtual QString folderText() const = 0;
    virtual void setFolderText(const QString& text) = 0;
    virtual QString languageBoxText() const = 0;
    // Setting the box's text is not a choice in it: its click handler does not run.
    virtual void setLanguageBoxText(const QString& text) = 0;
};

// What the language choice reaches: the language boxes of the main window and
// of the agreement window, and the main window's loader of the interface texts.
class LanguageHost {
public:
    virtual ~LanguageHost() = default;
    virtual void setMainLanguageBox(const QString& text) = 0;   // FrmVTL.CmbLNG
    virtual QString mainLanguageBox() const = 0;
    virtual void setLicenseLanguageBox(const QString& text) = 0; // FrmLicense.CmbLNG
    virtual void Carica_Lingua() = 0;
};

inline constexpr int OptionCheckCount = 7;
inline constexpr int EditionCount = 2;

} // namespace vantrel::app
