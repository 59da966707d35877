#include "Petal/Editor/PetalKeyTargetEditor.h"

#include "Core/ModifierNames.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Platform/KeyNames.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

PetalKeyTargetEditor::PetalKeyTargetEditor(PetalEditorController& editor, QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Key Command"));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    combination_ = PetalEditorStyle::label(QString(), VTTheme::systemFont(14, QFont::DemiBold));
    combination_->setObjectName(QStringLiteral("combination"));
    code_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::caption2());
    code_->setObjectName(QStringLiteral("code"));
    learn_ = new LearnKeyboardButton;
    learn_->setObjectName(QStringLiteral("Learn"));
    row->addWidget(combination_);
    row->addStretch();
    row->addWidget(code_);
    row->addWidget(learn_);
    column()->addLayout(row);
    column()->addWidget(PetalEditorStyle::mutedLabel(QStringLiteral("Modifiers"), PetalEditorStyle::caption()));
    modifiers_ = new ModifierFlagsToggles;
    auto* toggles = new QHBoxLayout;
    toggles->addWidget(modifiers_);
    toggles->addStretch();
    column()->addLayout(toggles);
    column()->addWidget(PetalEditorStyle::wrappingNote(
        QStringLiteral("Hold %1 together then Learn, or toggle modifiers after learning the key.")
            .arg(QString::fromStdString(ModifierNames::joined(ModifierFlags::command | ModifierFlags::option))),
        PetalEditorStyle::caption2()));

    connect(learn_, &LearnKeyboardButton::keyLearned, this,
            [this](const KeyCombo& combo) { entries().setKeyCombo(leafID(), entryID(), combo); });
    connect(&KeyNames::shared(), &KeyNames::changed, this, &PetalKeyTargetEditor::nameCombination);
    connect(modifiers_, &ModifierFlagsToggles::modifiersEdited, this,
            [this](std::uint64_t flags) { entries().setModifiers(leafID(), entryID(), flags); });
}

void PetalKeyTargetEditor::showEntry(const PetalEntry& entry, bool newItem)
{
    const auto* output = entry.target.get<OutputType>();
    const auto* key = output ? output->get<OutputType::Key>() : nullptr;
    if (!key) return;
    // Another entry's key is never learned for this one.
    if (newItem) learn_->stopListening();
    shown_ = key->key;
    nameCombination();
    code_->setText(QStringLiteral("code %1").arg(key->key.keyCode));
    modifiers_->setModifiers(key->key.modifiers);
}

void PetalKeyTargetEditor::nameCombination()
{
    combination_->setText(KeyNames::combination(shown_.modifiers, shown_.keyCode));
}

}  // namespace vantrel
