#include "app/main/languagehost.h"

#include "app/frmlicense.h"
#include "app/main/frmvtl.h"

namespace vantrel::app {

namespace {

class WindowsLanguageHost final : public LanguageHost {
public:
    void setMainLanguageBox(const QString& text) override { frmVTL().setLanguageBoxText(text); }
    QString mainLanguageBox() const override { return frmVTL().languageBoxText(); }
    void setLicenseLanguageBox(const QString& text) override { frmLicense().setLanguageBoxText(text); }
    void Carica_Lingua() override { frmVTL().Carica_Lingua(); }
};

} // namespace

LanguageHost& languageHost()
{
    static WindowsLanguageHost host;
    return host;
}

} // namespace vantrel::app
