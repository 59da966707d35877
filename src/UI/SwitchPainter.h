#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace vantrel {

// The switch that the toolbar's snap toggle and the inspector's Enabled row
// draw: a capsule filled with the accent while on and a muted grey while
// off, outlined in `rim`, with a round knob at its trailing end while on and
// its leading end while off. The knob takes the ink that reads on the
// capsule's fill (VTTheme::inkOn), softened while pressed.
namespace SwitchPainter {

void paint(QPainter& painter, const QRectF& track, bool on, bool pressed, const QColor& rim);

}  // namespace SwitchPainter

}  // namespace vantrel
