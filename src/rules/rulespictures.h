#pragma once

#include <QImage>

namespace vantrel::rules {

// The pictures of the rules editor's buttons, drawn in code: 48 x 48 for the
// large buttons, 16 x 16 for the toggle buttons, on a transparent ground.
QImage backPicture();
QImage zoomInPicture();
QImage zoomOutPicture();
QImage continuePicture();
QImage savePicture();
QImage addPicture();
QImage deletePicture();
QImage togglePicture();

} // namespace vantrel::rules
