#pragma once

#include "controls/xpbtn.h"
#include "platform/olecolor.h"

#include <QComboBox>
#include <QFont>
#include <QPalette>
#include <QStyle>

namespace vantrel::app {

// The windows' font, Tahoma, at a size in points.
QFont tahoma(double points);

// Paints a widget's ground in one colour: the window role fills the whole
// widget, the base role the text area of an edit box.
void setBackground(QWidget* widget, platform::OleColor colour, QPalette::ColorRole role = QPalette::Window);

// A language box: the four languages in their order, "ENGLISH" shown; it
// takes no typing, a language is chosen from its list.
QComboBox* makeLanguageBox(QWidget* parent);

// The drawn push buttons of the windows: white, no focus rectangle, the
// control's own hand pointer, Tahoma 8.25, the program's sounds, and a
// picture of pictureSize pixels (0: none) from the style's standard icons,
// above the caption on the large buttons (style 4), beside it on the others.
// Pointing at the button turns its text blue (blueWhilePointedAt).
controls::XPbtn* makeButton(QWidget* parent, int buttonStyle, int pictureSize,
                            QStyle::StandardPixmap picture = QStyle::SP_CustomBase);

// A button's caption breaks only between words, so a word wider than the
// face is cut at its edges. The caption takes the buttons' Tahoma 8.25 or,
// where a word of it is too wide at that size, the largest smaller size (in
// quarter points, down to 6) at which every word stands inside the face. Set
// after each new caption.
void fitCaptionFont(controls::XPbtn* button);

// Pointing at the button turns its text blue, leaving turns it black again.
void blueWhilePointedAt(controls::XPbtn* button);

// The button plays the program's own sounds, from the resources folder beside
// the program wherever the program was started from.
void useProgramSounds(controls::XPbtn* button);

// The pointer of a button while its click is handled (13) and after it (99),
// with the application's busy pointer over the whole work.
class BusyButton {
public:
    explicit BusyButton(controls::XPbtn* button);
    ~BusyButton();
    BusyButton(const BusyButton&) = delete;
    BusyButton& operator=(const BusyButton&) = delete;

private:
    controls::XPbtn* m_button;
};

} // namespace vantrel::app
