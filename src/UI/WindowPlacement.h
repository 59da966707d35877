#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a top-level window opens: within the free area of its screen (the
// screen less its panels and docks, QScreen::availableGeometry), frame and
// all, at its own size where that fits and smaller where it does not, but
// never below its minimum size. Rectangles are global; `frame` is what the
// window manager's decorations add around the window's own area.
namespace WindowPlacement {

// `start` moved as little as keeps `length` from it within [`low`, `high`);
// at `low` when it is longer than that. One axis of keeping a window or a
// popover on its screen.
int startWithin(int start, int length, int low, int high);

// `size` made no larger than leaves its frame within `area`, and no smaller
// than `minimum`.
QSize fittedSize(QSize size, QSize minimum, const QMargins& frame, const QRect& area);

// The window's own rectangle of `size` whose frame is centred in `area`; at
// the area's top or left edge where the frame is taller or wider than it.
QRect centred(QSize size, const QMargins& frame, const QRect& area);

// `geometry` moved as little as keeps its frame within `area`; at the area's
// top or left edge where the frame is taller or wider than it.
QRect keptWithin(const QRect& geometry, const QMargins& frame, const QRect& area);

// Fits `window` when it first shows. Before it comes on screen: on the
// screen under the pointer (Qt's choice for a new window), a window larger
// than the free area is made to fit it and centred there; a window that fits
// is left where Qt and the window manager put it. Once on screen, where its
// frame is known, a window whose frame still leaves the free area of its
// screen is fitted and moved into it.
void fitOnFirstShow(QWidget& window);

}  // namespace WindowPlacement

}  // namespace vantrel
