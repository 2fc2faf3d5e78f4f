#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace vantrel::controls {

// The ambient properties a window gives the controls placed on it: what a
// control placed new takes, and what a setting never saved reads back as.
QFont ambientFont(const QWidget& control);          // the container's font; the application's without one
QString ambientDisplayName(const QWidget& control); // the name the window knows the control by

} // namespace vantrel::controls
