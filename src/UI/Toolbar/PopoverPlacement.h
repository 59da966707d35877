#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a popover opens below the control it belongs to.
namespace PopoverPlacement {

// The top left of a popover of `size` below `anchor` (global rectangles):
// `gap` below it and centred on it, moved sideways as little as keeps it
// within `window`, then within `screen` (a window narrower than the popover
// has it at its left edge; a screen comes first).
QPoint below(const QRect& anchor, QSize size, const QRect& window, const QRect& screen, int gap = 4);

// The same for a control of a window on a screen.
QPoint below(const QWidget& anchor, QSize size);

}  // namespace PopoverPlacement

}  // namespace vantrel
