#pragma once

#include "platform/olecolor.h"
#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

namespace vantrel::controls {

// Everything one redraw of a frame needs, taken from the control: its stored
// properties, the colours in effect (already the disabled ones when the frame
// is disabled) and the caption's last measured extent.
struct FrameLook {
    int style = 1;
    bool enabled = true;
    bool roundedCorner = true;
    bool roundedCornerTxtBox = false;
    int txtBoxShadow = 0;
    QString caption;
    int alignment = 2;
    int textBoxHeight = 22;
    int iconSize = 16;
    int iconAlignment = 0;
    int themeColor = 0;
    int headerStyle = 0;
    int gradientHeaderStyle = 0;
    QFont font;
    platform::OptionalPicture picture;
    unsigned textFlags = 0;

    platform::OleColor backColor = 0;      // the surface's own background
    platform::OleColor textColor = 0;
    platform::OleColor frameColor = 0;     // the colours in effect
    platform::OleColor textBoxColor = 0;
    platform::OleColor fillColor = 0;
    platform::OleColor endColor = 0;
    platform::OleColor startColor = 0;
    platform::OleColor lineColor = 0;

    int captionWidth = 0;                  // kept from the last non-empty caption
    int captionHeight = 0;
};

// DrawFrame: clears surface and draws the whole frame, caption and icon.
// Returns the window region the frame asks for: the plain rectangle, or for
// style 8 with rounded corners the rectangle with its corners cut.
QRegion paintFrame(QImage& surface, const FrameLook& look);

} // namespace vantrel::controls
