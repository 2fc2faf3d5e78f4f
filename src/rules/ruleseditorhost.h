#pragma once

namespace vantrel::app {
class EventLog;
}

namespace vantrel::rules {

// What the rules editor needs of the main window, which implements it and
// installs itself with installRulesEditor (frmgrid.h).
class RulesEditorHost {
public:
    virtual ~RulesEditorHost() = default;
    // The main window's event log.
    virtual app::EventLog& eventLog() = 0;
    // The standard edition is chosen (the main window's Opt(0)); otherwise
    // the portable one, whose user.js is MyMod's UserJsPath.
    virtual bool standardEdition() const = 0;
    // Shows the main window and gives the focus to its event log.
    virtual void showMainWindow() = 0;
};

} // namespace vantrel::rules
