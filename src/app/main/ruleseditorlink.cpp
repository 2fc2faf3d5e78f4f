#include "app/main/ruleseditorlink.h"

namespace vantrel::app {

namespace {

RulesEditorLink*& installed()
{
    static RulesEditorLink* link = nullptr;
    return link;
}

} // namespace

RulesEditorLink* rulesEditorLink()
{
    return installed();
}

void setRulesEditorLink(RulesEditorLink* link)
{
    installed() = link;
}

} // namespace vantrel::app
