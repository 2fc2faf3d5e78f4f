#pragma once

#include <QWidget>

namespace vantrel::controls {

// A control's own Enabled: what was last set on the control itself, whatever
// its parents' state (QWidget::isEnabled() is false while any parent is
// disabled, as the rules editor is while it saves).
inline bool ownEnabled(const QWidget& control)
{
    return !control.testAttribute(Qt::WA_ForceDisabled);
}

} // namespace vantrel::controls
