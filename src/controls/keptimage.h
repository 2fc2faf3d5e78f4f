#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace vantrel::controls {

// XPbtn, FrameBox and TabStrip draw their whole face into an image they keep
// whenever something changes, and every paint event only shows that image.

// Gives image the control's size before a redraw: a new image only when the
// size changed, none at all (and false: nothing to draw) while the control
// has no area.
inline bool fitKeptImage(QImage& image, QSize size)
{
    if (size.isEmpty()) {
        image = QImage();
        return false;
    }
    if (image.size() != size)
        image = QImage(size, QImage::Format_RGB32);
    return true;
}

// The paint event: the kept image, redrawn first when the control's size has
// changed since the last redraw.
template <typename Redraw>
void showKeptImage(QWidget& control, const QImage& image, Redraw redraw)
{
    if (image.size() != control.size())
        redraw();
    QPainter painter(&control);
    painter.drawImage(0, 0, image);
}

} // namespace vantrel::controls
