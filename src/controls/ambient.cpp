/*
 * Answers a control's ambient font from its parent, or from the application, and its display name
 * from its object name.
 */
#include "controls/ambient.h"

#include <QApplication>
#include <QWidget>

namespace vantrel::controls {

QFont ambientFont(const QWidget& control)
{
    const QWidget* container = control.parentWidget();
    return container ? container->font() : QApplication::font();
}

QString ambientDisplayName(const QWidget& control) { return control.objectName(); }

} // namespace vantrel::controls
