#pragma once

#include "Core/GraphIdentifiers.h"

#include <QPointF>

namespace vantrel {

class CanvasEditOperations;

// The one connection drag of a canvas, kept in the canvas state's drag
// fields so that the scene draws the ghost cable and the highlighted port.
// A drag starts from an output port, from an input port (pulling its first
// incoming connection off) or from a lifted cable, follows the pointer and
// ends in one drop; a drop while no drag runs changes nothing.
class ConnectionDrag {
public:
    explicit ConnectionDrag(CanvasEditOperations& operations) : ops_(operations) {}

    void beginFromOutput(const NodeID& node);
    // False when nothing comes into the node: no drag starts.
    bool beginFromInput(const NodeID& node);
    // Takes the cable off the graph and drags its source end.
    void beginFromCable(const ConnectionID& cable, QPointF location);

    void update(QPointF location);
    void finish(QPointF location);

private:
    void start(const NodeID& from, QPointF location);

    CanvasEditOperations& ops_;
};

}  // namespace vantrel
