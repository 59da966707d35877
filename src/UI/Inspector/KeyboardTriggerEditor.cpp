#include "UI/Inspector/KeyboardTriggerEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/KeyNameLabel.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/ModifierSection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

KeyboardTriggerEditor::KeyboardTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                                             QWidget* parent)
    : TriggerInputEditor(node, editing, slot, parent), learn_(new LearnKeyboardButton), modifiers_(new ModifierSection)
{
    learn_->setAccessibleName(QStringLiteral("Learn key combination"));
    QVBoxLayout* column = Parts::column(this, 8);
    if (slot == TriggerSlot::plain) {
        QHBoxLayout* keyRow = Parts::row(8);
        keyRow->addWidget(Parts::fieldLabel(QStringLiteral("Key Code")));
        keyCodeField_ = Parts::numberField(NumberTextField::NumberKind::unsigned16, 90, QStringLiteral("Key code"));
        keyRow->addWidget(keyCodeField_);
        keyName_ = new KeyNameLabel;
        keyRow->addWidget(keyName_);
        keyRow->addStretch(1);
        column->addLayout(keyRow);
        column->addWidget(modifiers_);
        column->addLayout(Parts::trailingRow(learn_));
        connect(keyCodeField_, &EditableNumberTextField::valueEdited, this, [this](double value) {
            write(KeyCombo{static_cast<std::uint16_t>(value), shown_.modifiers});
        });
    } else {
        column->addWidget(learn_, 0, Qt::AlignLeft);
        column->addWidget(modifiers_);
        keyName_ = new KeyNameLabel(QStringLiteral("Key: "));
        column->addWidget(keyName_);
    }
    connect(modifiers_, &ModifierSection::modifiersEdited, this,
            [this](std::uint64_t flags) { write(KeyCombo{shown_.keyCode, flags}); });
    connect(learn_, &LearnKeyboardButton::keyLearned, this, [this](const KeyCombo& combo) {
        HapticFeedback::selection();
        writeLearned(combo);
    });
    refresh(node);
}

void KeyboardTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (!descriptor || !descriptor->keyboard()) return;
    shown_ = *descriptor->keyboard();
    modifiers_->setModifiers(shown_.modifiers);
    if (keyCodeField_) keyCodeField_->setValue(shown_.keyCode);
    keyName_->setKeyCode(shown_.keyCode);
}

}  // namespace vantrel
