#pragma once

#include <QCursor>

#include <optional>

namespace vantrel::platform {

// The runtime's pointer numbers (MousePointer) as Qt cursors: 0 the default,
// 1 arrow, 2 cross, 3 I-beam, 5 to 9 and 15 the size pointers, 10 up arrow,
// 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
// mark, 99 the control's own picture (MouseIcon). None for 0, for an unknown
// number and for 99 without a picture: the widget then keeps its parent's.
inline constexpr short vbDefault = 0;
inline constexpr short vbArrowHourglass = 13;
inline constexpr short vbCustom = 99;

std::optional<QCursor> cursorFor(short mousePointer, const std::optional<QCursor>& mouseIcon);

} // namespace vantrel::platform
