#pragma once

#include "Core/MagicMouseGestureType.h"

#include <span>
#include <string>
#include <vector>

namespace vantrel {

// Which gestures the monitors can deliver on Linux. The touchpad's swipes
// and pinches come from libinput (GestureMonitor: three- and four-finger
// swipes, two-finger scrolls, pinches, the strongest as show desktop and
// strong pinch in); its raw multitouch frames from evdev (RawTouchMonitor:
// rotations, two-finger swipes, pinches of two and of four or more fingers,
// double taps as smart zoom). No Linux device reports how hard a click is
// pressed, so a hard press has no source.
namespace GestureSources {

bool hasSource(MagicMouseGestureType type);

// The types of `types` that have a source, in their order: what a picker
// offers for new triggers.
std::vector<MagicMouseGestureType> offered(std::span<const MagicMouseGestureType> types);

// The type's display name, marked when nothing here delivers it
// ("Hard Press (not on Linux)"): a stored trigger still shows what it waits
// for.
std::string shownName(MagicMouseGestureType type);

}  // namespace GestureSources

}  // namespace vantrel
