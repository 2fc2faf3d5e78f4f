#pragma once

#include "platform/units.h"

#include <QWidget>

namespace vantrel::app {

// Places a control at a position and size given in twips.
inline void setTwipsGeometry(QWidget& widget, int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    widget.setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Places a control at a position in twips, at its own natural size.
inline void setTwipsPosition(QWidget& widget, int left, int top)
{
    using platform::twipsToPixels;
    widget.adjustSize();
    widget.move(twipsToPixels(left), twipsToPixels(top));
}

} // namespace vantrel::app
