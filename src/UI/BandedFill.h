#pragma once

#include <QBrush>
#include <QRect>

class QPainter;

namespace vantrel {

// Fills `rect` as QPainter::fillRect does, in bands of a few dozen device
// rows. The raster engine splits a blended fill (a gradient, a translucent
// colour) of more than about 96 rows into pieces for the global thread pool
// and waits for them all: for a panel's background, a one-pixel divider or
// the canvas backdrop, handing the pieces over and waiting for them took more
// time than the filling, and far more on a busy machine. Every row is blended
// exactly as in one fill. Under a transform that does not keep whole rows
// whole (a rotation, a fractional scale) it is one plain fill.
void fillRectInBands(QPainter& painter, const QRect& rect, const QBrush& brush);

}  // namespace vantrel
