#pragma once

#include "controls/passthroughpopup.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

namespace vantrel::controls {

// What the full-text popup needs to know of the list and the row under the
// pointer. Rectangles are in screen pixels.
struct PopupRequest {
    QString text;            // the row's text
    QFont drawFont;          // the list's font, bold when the row is
    int row = 0;             // 1-based view row under the pointer
    double rowPitch = 0;     // height of a drawn row
    int iconColumnWidth = 0;
    int drawWidth = 0;       // width of the list's drawing area
    QRect listRect;          // the list's outer rectangle
    QRect screenRect;        // the screen that holds the list
};

// Where the popup goes and what it shows: the box on the screen, the text's
// top-left corner inside the box's border, and the text (wrapped lines are
// joined with line feeds).
struct PopupPlacement {
    QRect box;
    QPoint textOrigin;
    QString text;
};

// A row's text fits when it is narrower than the drawing width left of the
// icon column; such a row needs no popup.
bool popupTextFits(const PopupRequest& request);

// The popup for a row whose text does not fit the list: one line over the
// row, or, when the text would run past the screen's right edge, the text
// wrapped into the room left. No popup when the text fits (it must be
// narrower than the drawing width), or when the room left cannot hold the
// text's widest character.
std::optional<PopupPlacement> placePopup(const PopupRequest& request);

// The floating box itself: a tool-tip window over the list that shows text
// in the tool-tip colours; the pointer on it still points at the list.
class ListBoxExPopup : public PassThroughPopup {
    Q_OBJECT
public:
    explicit ListBoxExPopup(QWidget* owner);

    void showPlacement(const PopupPlacement& placement, const QFont& font);
    const PopupPlacement& placement() const { return m_placement; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopupPlacement m_placement;
};

} // namespace vantrel::controls
