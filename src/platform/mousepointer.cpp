#include "platform/mousepointer.h"

#include <array>

namespace vantrel::platform {

std::optional<QCursor> cursorFor(short mousePointer, const std::optional<QCursor>& mouseIcon)
{
    if (mousePointer == vbCustom)
        return mouseIcon;
    static const std::array<Qt::CursorShape, 16> shapes = {{
        Qt::ArrowCursor,        // 0 (not used: the default)
        Qt::ArrowCursor,        // 1 arrow
        Qt::CrossCursor,        // 2 cross
        Qt::IBeamCursor,        // 3 I-beam
        Qt::ArrowCursor,        // 4 icon
        Qt::SizeAllCursor,      // 5 size
        Qt::SizeBDiagCursor,    // 6 size NE SW
        Qt::SizeVerCursor,      // 7 size N S
        Qt::SizeFDiagCursor,    // 8 size NW SE
        Qt::SizeHorCursor,      // 9 size W E
        Qt::UpArrowCursor,      // 10 up arrow
        Qt::WaitCursor,         // 11 hourglass
        Qt::ForbiddenCursor,    // 12 no drop
        Qt::BusyCursor,         // 13 arrow and hourglass
        Qt::WhatsThisCursor,    // 14 arrow and question mark
        Qt::SizeAllCursor,      // 15 size all
    }};
    if (mousePointer <= vbDefault || mousePointer >= static_cast<short>(shapes.size()))
        return std::nullopt;
    return QCursor(shapes[static_cast<std::size_t>(mousePointer)]);
}

} // namespace vantrel::platform
