#pragma once

#include <QList>
#include <QRect>

namespace vantrel {

// Where a notice card goes so that it covers no open popover.
namespace ToastPlacement {

// `preferred` when it meets none of `popovers`; else the first place of
// the same size inside `room` clear of them all: below a popover, then to
// its right, then to its left (`gap` apart). When the room has no such place
// (a window too small), the card goes to the bottom of the room, where it
// covers least of a popover hanging from the toolbar.
QRect clearOf(const QRect& preferred, const QRect& room, const QList<QRect>& popovers, int gap);

}  // namespace ToastPlacement

}  // namespace vantrel
