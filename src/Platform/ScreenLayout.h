#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace vantrel {

// One screen of the desktop, in global coordinates (origin top-left of the
// primary screen, y growing downwards, in the units windows are placed in).
// `visibleFrame` leaves out panels and docks. Device pixels of a screen
// start at its frame's top-left corner, so a point p of the screen is the
// pixel frame.topLeft() + (p - frame.topLeft()) * devicePixelRatio.
struct DisplayScreen {
    QRectF frame;
    QRectF visibleFrame;
    double devicePixelRatio = 1;
    double refreshRate = 60;  // frames a second

    friend bool operator==(const DisplayScreen&, const DisplayScreen&) = default;
};

// The screens, the pointer and how the desktop shows translucent windows:
// what an overlay needs to place itself around the pointer.
class ScreenLayout {
public:
    virtual ~ScreenLayout() = default;

    // In the desktop's order, the main (primary) screen first; empty when
    // there is no screen.
    virtual std::vector<DisplayScreen> screens() = 0;
    // Where the pointer is now, read afresh (also while another client has
    // the pointer grabbed).
    virtual QPointF pointerPosition() = 0;
    // Does a compositor blend translucent windows with what lies below? If
    // not, an overlay must cut its window to what it draws.
    virtual bool hasCompositor() = 0;
};

}  // namespace vantrel
