#include "UI/Inspector/CancelGestureTriggerEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/GestureTypePicker.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/LearnGestureButton.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

CancelGestureTriggerEditor::CancelGestureTriggerEditor(const GraphNode& node, InspectorEditing& editing,
                                                       QWidget* parent)
    : TriggerInputEditor(node, editing, TriggerSlot::cancel, parent),
      type_(new GestureTypePicker(MagicMouseGestureTypes::allCases())),
      learn_(new LearnGestureButton(editing.engine()))
{
    type_->setAccessibleName(QStringLiteral("Gesture"));
    learn_->setAccessibleName(QStringLiteral("Learn cancel gesture"));
    QVBoxLayout* column = Parts::column(this, 4);
    column->addWidget(Parts::caption(QStringLiteral("Gesture"), 11, true));
    column->addWidget(type_, 0, Qt::AlignLeft);
    column->addLayout(Parts::trailingRow(learn_));

    connect(type_, &GestureTypePicker::typeChosen, this, [this](MagicMouseGestureType type) {
        HapticFeedback::selection();
        changeGesture([type](MagicMouseGesture& gesture) { gesture.gestureType = type; });
    });
    connect(learn_, &LearnGestureButton::gestureLearned, this, [this](const GestureMessage& message) {
        changeGesture([&message](MagicMouseGesture& gesture) {
            gesture.gestureType = message.gesture.gestureType;
            gesture.modifiers = message.gesture.modifiers;
        });
    });
    refresh(node);
}

void CancelGestureTriggerEditor::changeGesture(const std::function<void(MagicMouseGesture&)>& edit)
{
    change([&edit](const TriggerDescriptor& current) -> std::optional<TriggerDescriptor> {
        if (!current.gesture()) return std::nullopt;
        MagicMouseGesture changed = *current.gesture();
        edit(changed);
        return changed;
    });
}

void CancelGestureTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (descriptor && descriptor->gesture()) type_->setType(descriptor->gesture()->gestureType);
}

}  // namespace vantrel
