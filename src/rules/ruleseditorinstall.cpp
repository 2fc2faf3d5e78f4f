#include "rules/frmgrid.h"

#include "app/main/ruleseditorlink.h"

namespace vantrel::rules {

namespace {

// The main window's way into the editor; every call loads the window first.
class EditorLink : public app::RulesEditorLink {
public:
    void setCaption(const QString& caption) override { frmGrid().setWindowTitle(caption); }
    void applyLanguageTexts() override { frmGrid().applyLanguageTexts(); }
    void CaricaGriglia(int grid, const QString& rulesFile) override { frmGrid().CaricaGriglia(grid, rulesFile); }
    void showFromMain() override { frmGrid().showFromMain(); }
};

RulesEditorHost*& installedHost()
{
    static RulesEditorHost* host = nullptr;
    return host;
}

} // namespace

void installRulesEditor(RulesEditorHost* host)
{
    static EditorLink link;
    installedHost() = host;
    app::setRulesEditorLink(host ? &link : nullptr);
}

RulesEditorHost* rulesEditorHost()
{
    return installedHost();
}

} // namespace vantrel::rules
