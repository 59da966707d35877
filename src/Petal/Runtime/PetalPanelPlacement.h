#pragma once

#include "Platform/ScreenLayout.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace vantrel {

struct PetalDefinition;

// Size and place of the overlay that shows a Petal: a square with room for
// the flower, its shadow or glow and the bubbles of a split leaf, centred on
// a point and kept inside the visible frame of the screen there. Global
// coordinates, y down.
namespace PetalPanelPlacement {

// The larger of the shadow's and the glow's reach, at least 48.
double margin(const PetalDefinition& definition);
// Room for split bubbles beyond the rim: from the first leaf that opens a
// split, clamp(diameter x 0.32, 88, 112); 0 without one.
double splitRoom(const PetalDefinition& definition);
// (margin + split room) x 2 + the flower's diameter.
double side(const PetalDefinition& definition);

// The first screen whose frame holds the point (left and top edges in,
// right and bottom edges out), else the main screen; none without screens.
std::optional<DisplayScreen> screenAt(QPointF point, const std::vector<DisplayScreen>& screens);

// A frame's origin moved into the screen's visible frame, axis by axis;
// where the frame is larger than the visible frame its far edge wins. No
// screen leaves it alone.
QPointF keptInside(QPointF origin, QSizeF size, const std::optional<DisplayScreen>& screen);

// The origin of a square of `side` centred on `center`, kept inside the
// visible frame of the screen that holds `center`.
QPointF origin(QPointF center, double side, const std::vector<DisplayScreen>& screens);

}  // namespace PetalPanelPlacement

}  // namespace vantrel
