#pragma once

namespace vantrel {

class GestureMonitor;
class GraphEngine;
class RawTouchMonitor;
class RightClickHoldMonitor;

// Makes an engine the receiver of the right-button hold, gesture and raw
// multitouch monitors, as the live input wiring does for the live engine.
// The monitors hold the engine weakly: once it is gone they report nothing
// and the hold monitor sees an empty graph named "Empty".
namespace MonitorEngineLinks {

// The graph provider is the engine's graph, re-read on each press; every
// graph change re-decides whether right presses are held back. A fired hold
// runs the engine's trigger processing with value 0; its release tells the
// Petal runtime that the holding trigger ended.
void attach(RightClickHoldMonitor& monitor, GraphEngine& engine);
// Recognised gestures go to the engine's gesture processing.
void attach(GestureMonitor& monitor, GraphEngine& engine);
void attach(RawTouchMonitor& monitor, GraphEngine& engine);

}  // namespace MonitorEngineLinks

}  // namespace vantrel
