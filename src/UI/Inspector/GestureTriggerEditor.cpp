#include "UI/Inspector/GestureTriggerEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditableOptionalNumberTextField.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/GestureTypePicker.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/LearnGestureButton.h"
#include "UI/Inspector/ModifierSection.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

QString GestureTriggerEditor::magnitudeText(double magnitude) { return QString::asprintf("%.2f", magnitude); }

GestureTriggerEditor::GestureTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                                           QWidget* parent)
    : TriggerInputEditor(node, editing, slot, parent),
      type_(new GestureTypePicker(MagicMouseGestureTypes::pickerCases())),
      modifiers_(new ModifierSection),
      minimum_(new EditableOptionalNumberTextField(QStringLiteral("min"), NumberTextField::NumberKind::decimalNumber,
                                                   &GestureTriggerEditor::magnitudeText)),
      maximum_(new EditableOptionalNumberTextField(QStringLiteral("max"), NumberTextField::NumberKind::decimalNumber,
                                                   &GestureTriggerEditor::magnitudeText)),
      learn_(new LearnGestureButton(editing.engine()))
{
    const bool sequence = slot == TriggerSlot::sequence;
    type_->setAccessibleName(sequence ? QStringLiteral("Gesture") : QStringLiteral("Gesture type"));
    learn_->setAccessibleName(sequence ? QStringLiteral("Learn sequence gesture") : QStringLiteral("Learn gesture"));
    if (!sequence) {
        minimum_->setAccessibleName(QStringLiteral("Minimum magnitude"));
        maximum_->setAccessibleName(QStringLiteral("Maximum magnitude"));
    }

    QVBoxLayout* column = Parts::column(this, 8);
    column->addWidget(type_, 0, Qt::AlignLeft);
    column->addWidget(modifiers_);

    QHBoxLayout* range = Parts::row(6);
    for (auto [title, field] : {std::pair{QStringLiteral("Min"), minimum_}, std::pair{QStringLiteral("Max"), maximum_}}) {
        auto* label = Parts::fieldLabel(title);
        label->setFixedWidth(30);
        InspectorStyle::styleTextField(field);
        range->addWidget(label);
        range->addWidget(field, 1);
    }
    column->addLayout(range);
    // Learn sits on a row of its own, at the trailing side as the other
    // Learn buttons of the inspector, so the two fields share the whole
    // width and a bound such as 1000.00 shows whole in every member.
    column->addLayout(Parts::trailingRow(learn_));

    connect(type_, &GestureTypePicker::typeChosen, this, [this](MagicMouseGestureType type) {
        HapticFeedback::selection();
        MagicMouseGesture changed = shown_;
        changed.gestureType = type;
        write(changed);
    });
    connect(modifiers_, &ModifierSection::modifiersEdited, this, [this](std::uint64_t flags) {
        MagicMouseGesture changed = shown_;
        changed.modifiers = flags;
        write(changed);
    });
    connect(minimum_, &EditableOptionalNumberTextField::valueEdited, this, [this](std::optional<double> value) {
        MagicMouseGesture changed = shown_;
        changed.magnitudeMin = value;
        write(changed);
    });
    connect(maximum_, &EditableOptionalNumberTextField::valueEdited, this, [this](std::optional<double> value) {
        MagicMouseGesture changed = shown_;
        changed.magnitudeMax = value;
        write(changed);
    });
    connect(learn_, &LearnGestureButton::gestureLearned, this, [this](const GestureMessage& message) {
        // Type and modifiers of the gesture; the range as it stands now, and
        // only while the trigger still waits for a gesture.
        change([&message](const TriggerDescriptor& current) -> std::optional<TriggerDescriptor> {
            if (!current.gesture()) return std::nullopt;
            MagicMouseGesture learned = *current.gesture();
            learned.gestureType = message.gesture.gestureType;
            learned.modifiers = message.gesture.modifiers;
            return learned;
        });
    });
    refresh(node);
}

void GestureTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (!descriptor || !descriptor->gesture()) return;
    shown_ = *descriptor->gesture();
    type_->setType(shown_.gestureType);
    modifiers_->setModifiers(shown_.modifiers);
    minimum_->setValue(shown_.magnitudeMin);
    maximum_->setValue(shown_.magnitudeMax);
}

}  // namespace vantrel
