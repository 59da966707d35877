#include "UI/Canvas/Editing/CanvasEditor.h"

#include "Core/Storage/NodeDefaults.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/Editing/CanvasContextMenu.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/CanvasKeyCommands.h"
#include "UI/Canvas/Editing/CanvasPointerEditor.h"

namespace vantrel {

CanvasEditor::CanvasEditor(CanvasScene& scene, NodeDefaults* defaults)
    : QObject(&scene),
      operations_(std::make_unique<CanvasEditOperations>(scene.engine(), scene.canvas(),
                                                         defaults ? *defaults : NodeDefaults::shared())),
      menu_(new CanvasContextMenu(scene, *operations_)),
      pointer_(new CanvasPointerEditor(scene, *operations_, [this](QPointF at) { menu_->open(at); })),
      keys_(new CanvasKeyCommands(scene, *operations_))
{
    connect(&scene, &CanvasScene::labelTextCommitted, this, [this](const NodeID& id, const QString& text) {
        operations_->setLabelText(id, text.toStdString());
    });
}

CanvasEditor::~CanvasEditor() = default;

}  // namespace vantrel
