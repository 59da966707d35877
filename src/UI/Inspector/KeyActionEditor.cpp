#include "UI/Inspector/KeyActionEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/KeyNameLabel.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/ModifierSection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using Key = OutputType::Key;

KeyActionEditor::KeyActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      keyCode_(Parts::numberField(NumberTextField::NumberKind::unsigned16, 60, QStringLiteral("Key code"))),
      keyName_(new KeyNameLabel),
      modifiers_(new ModifierSection),
      learn_(new LearnKeyboardButton)
{
    QVBoxLayout* column = Parts::column(this, 6);
    QHBoxLayout* keyRow = Parts::row();
    keyRow->addWidget(Parts::fieldLabel(QStringLiteral("Key Code")));
    keyRow->addWidget(keyCode_);
    keyRow->addWidget(keyName_);
    keyRow->addStretch(1);
    column->addLayout(keyRow);
    column->addWidget(modifiers_);
    column->addLayout(Parts::trailingRow(learn_));

    connect(keyCode_, &EditableNumberTextField::valueEdited, this, [this](double code) {
        edit<Key>([code](Key& key) { key.key.keyCode = static_cast<std::uint16_t>(code); });
    });
    connect(modifiers_, &ModifierSection::modifiersEdited, this, [this](std::uint64_t modifiers) {
        edit<Key>([modifiers](Key& key) { key.key.modifiers = modifiers; });
    });
    connect(learn_, &LearnKeyboardButton::keyLearned, this, [this](const KeyCombo& combo) {
        HapticFeedback::alignment();
        write(Key{combo});
    });
    show(definition());
}

void KeyActionEditor::show(const ActionDefinition& definition)
{
    const KeyCombo& combo = definition.output.get<Key>()->key;
    keyCode_->setValue(combo.keyCode);
    keyName_->setKeyCode(combo.keyCode);
    modifiers_->setModifiers(combo.modifiers);
}

}  // namespace vantrel
