#include "UI/Inspector/TriggerEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/PropertiesEditorFactory.h"
#include "UI/Inspector/TriggerTypePicker.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

TriggerEditor::TriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      picker_(new TriggerTypePicker),
      input_(PropertiesEditorFactory::createTriggerInput(node, editing))
{
    QVBoxLayout* column = Parts::column(this, 8);

    QVBoxLayout* typeBlock = Parts::column(nullptr, 4);
    auto* caption = Parts::fieldLabel(QStringLiteral("Type"));
    caption->setAccessibleName(QStringLiteral("Trigger type label"));
    typeBlock->addWidget(caption);
    picker_->setObjectName(QStringLiteral("triggerType"));
    picker_->setAccessibleName(QStringLiteral("Trigger type"));
    typeBlock->addWidget(picker_, 0, Qt::AlignLeft);
    column->addLayout(typeBlock);
    column->addWidget(input_);

    connect(picker_, &TriggerTypePicker::typeChosen, this,
            [this](TriggerUIType type) { this->editing().chooseTriggerType(nodeID(), type); });
    refresh(node);
}

void TriggerEditor::refresh(const GraphNode& node)
{
    if (const auto* definition = node.kind.get<TriggerDefinition>())
        picker_->setType(TriggerUITypes::of(definition->trigger));
    input_->refresh(node);
}

}  // namespace vantrel
