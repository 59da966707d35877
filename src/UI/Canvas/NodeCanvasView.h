#pragma once

#include <QWidget>

namespace vantrel {

class CanvasScene;
class CanvasState;
class FitAllTrigger;
class GraphEngine;

// What a graph editor window puts in its middle column: the canvas scene of
// its engine and canvas state, filling the view. It adds nothing of its own.
class NodeCanvasView : public QWidget {
public:
    // `fitAllTrigger` may be null, which is a trigger that never changes.
    NodeCanvasView(GraphEngine& engine, CanvasState& canvas, FitAllTrigger* fitAllTrigger = nullptr,
                   QWidget* parent = nullptr);

    CanvasScene& scene() const { return *scene_; }

private:
    CanvasScene* scene_;
};

}  // namespace vantrel
