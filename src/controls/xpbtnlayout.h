#pragma once

#include <QRect>
#include <QSize>

namespace vantrel::controls {

// Where an XPbtn puts its picture and caption. Rectangles are QRects built
// from GDI edges (right and bottom excluded), as platform::fromLTRB makes them.
struct XPbtnLayout {
    QRect button;    // (0, 0, w - 1, h - 1)
    QRect inner;     // (4, 4, w - 4, h - 4)
    QRect picture;   // kept from the last layout that placed the picture
    QRect caption;
};

struct XPbtnLayoutInput {
    QSize face;               // ScaleWidth x ScaleHeight
    bool hasPicture = false;  // a picture object, empty or not
    bool hasCaption = false;
    QSize picture;            // PictureWidth x PictureHeight
    int picturePosition = 1;  // 0 above, 1 left, 2 right, 3 below the caption
    QSize caption;            // the caption as measured within the inner width
};

inline constexpr int XPbtnMargin = 4;    // content margin on each side
inline constexpr int XPbtnGap = 4;       // between picture and caption

// CalcLayout. previous holds the rectangles of the last layout: a position
// outside 0 to 3, or a picture without caption, leaves some of them as they were.
XPbtnLayout CalcLayout(const XPbtnLayoutInput& input, const XPbtnLayout& previous);

} // namespace vantrel::controls
