#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a popover opens at the control it belongs to: below it, above it when
// the screen has no room below, else on the roomier side and shorter.
namespace PopoverPlacement {

enum class Side { below, above };

struct Placement {
    QRect frame;  // global; shorter than asked when its content must scroll
    Side side = Side::below;

    bool operator==(const Placement&) const = default;
};

// How far a popover stands from its control.
inline constexpr int gap = 4;
// The least height a popover is made shorter to, where even a control as
// tall as the screen leaves no room on either side.
inline constexpr int leastHeight = 80;

// A popover of `size` at `anchor` (global rectangles). It opens `gap` below
// the anchor when it fits on `screen` there, else `gap` above it when it fits
// there, else on the side with more room, as tall as that room: then it is
// wider by `scrollBarWidth`, the bar its content scrolls with. Sideways it is
// centred on the anchor and moved as little as keeps it within `window`,
// then within `screen` (a window narrower than the popover has it at its left
// edge; a screen comes first). Its frame lies within a given screen unless
// it is wider than the screen.
Placement place(const QRect& anchor, QSize size, const QRect& window, const QRect& screen, int scrollBarWidth = 0);

// The same for a control of a window, within the available area of the
// screen that the control is on.
Placement place(const QWidget& anchor, QSize size, int scrollBarWidth = 0);

}  // namespace PopoverPlacement

}  // namespace vantrel
