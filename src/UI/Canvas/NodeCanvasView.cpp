#include "UI/Canvas/NodeCanvasView.h"

#include "UI/Canvas/CanvasScene.h"

#include <QVBoxLayout>

namespace vantrel {

NodeCanvasView::NodeCanvasView(GraphEngine& engine, CanvasState& canvas, FitAllTrigger* fitAllTrigger,
                               QWidget* parent)
    : QWidget(parent), scene_(new CanvasScene(engine, canvas, fitAllTrigger, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scene_);
}

}  // namespace vantrel
