#pragma once

#include "controls/xpbtnlayout.h"
#include "controls/xpcolor.h"
#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

namespace vantrel::platform {
class Canvas;
}

namespace vantrel::controls {

// Everything an XPbtn face is drawn from: the button's state, snapshot by
// XPbtn::look() and drawn by drawXpButton().
struct ButtonLook {
    QSize face;                       // ScaleWidth x ScaleHeight in pixels
    int style = 2;                    // ButtonStyle 0 .. 4
    bool pressed = false, hover = false, focused = false, enabled = true;
    bool showFocusRect = true;
    bool displayAsDefault = false;    // the window marks the button as its default one
    OleColor backColor = 0, foreColor = 0;
    OleColor hostBackColor = 0;       // the surface colour before this repaint
    bool transparentBG = false;
    QImage parentBackground;          // the parent's picture under the button, when TransparentBG
    bool xpShowBorderAlways = false;
    bool xpDefaultColors = true;
    OleColor xpColorPressed = 0, xpColorHover = 0;
    int bevel = 1, bevelDepth = 8;
    OleColor maskColor = 0;
    QString caption;
    QFont font;
    const platform::Picture* picture = nullptr;   // the picture shown now, none when null
    QSize pictureSize;                // PictureWidth x PictureHeight
    QSize originalPicSize;            // OriginalPicSizeW x OriginalPicSizeH
    int picturePosition = 1;
};

struct ButtonPaint {
    OleColor hostBackColor = 0;   // the surface colour after the repaint (style 2 changes it)
    XPbtnLayout layout;
};

// The whole of Refresh: clears the face and draws background, borders,
// picture, focus rectangle and caption. previous is the layout of the last
// repaint (a few cases keep rectangles from it).
ButtonPaint drawXpButton(platform::Canvas& canvas, const ButtonLook& look, const XPbtnLayout& previous);

// MakeXPRegion: the face without three pixels at each corner (style 3).
QRegion MakeXPRegion(QSize face);

// The picture and caption steps (xpstyle_content.cpp).
void DrawPicture(platform::Canvas& canvas, const ButtonLook& look, const QRect& pictureRect);
void DrawCaption(platform::Canvas& canvas, const ButtonLook& look, const QRect& captionRect);
// The caption's size as CalcCaptionRect measures it within the inner width.
QSize measureCaption(platform::Canvas& canvas, const QString& caption, const QRect& inner);
// The side margins of the caption text (one average character each).
int captionMargin(const QFont& font);

// The grey of picture shadows and of monochrome silhouettes.
inline constexpr OleColor ShadowGrey = platform::rgbOle(146, 146, 146);

} // namespace vantrel::controls
