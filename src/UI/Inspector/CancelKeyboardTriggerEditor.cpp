#include "UI/Inspector/CancelKeyboardTriggerEditor.h"

#include "Platform/ConsoleLog.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

#include <cstdio>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

std::string describe(const KeyCombo& combo)
{
    char flags[24];
    std::snprintf(flags, sizeof flags, "0x%llX", static_cast<unsigned long long>(combo.modifiers));
    return "keyboard(keyCode: " + std::to_string(combo.keyCode) + ", modifiers: " + flags + ")";
}

}  // namespace

CancelKeyboardTriggerEditor::CancelKeyboardTriggerEditor(const GraphNode& node, InspectorEditing& editing,
                                                         QWidget* parent)
    : TriggerInputEditor(node, editing, TriggerSlot::cancel, parent), learn_(new LearnKeyboardButton)
{
    learn_->setAccessibleName(QStringLiteral("Learn cancel key combination"));
    QVBoxLayout* column = Parts::column(this, 4);
    column->addWidget(Parts::caption(QStringLiteral("Key Combo"), 11, true));
    column->addWidget(learn_, 0, Qt::AlignLeft);
    connect(learn_, &LearnKeyboardButton::keyLearned, this, [this](const KeyCombo& combo) {
        HapticFeedback::selection();
        const NodeID id = nodeID();
        this->editing().updateSequenceTrigger(id, [&combo, &id](SequenceTriggerDefinition definition) {
            // Only while the cancel trigger still waits for a key (it may have
            // been removed or retyped while the button listened).
            if (!definition.cancelTrigger || !definition.cancelTrigger->keyboard()) return definition;
            ConsoleLog::write("🎹 Set cancel trigger for node " + id.raw.toString() + ": " + describe(combo));
            definition.cancelTrigger = combo;
            return definition;
        });
    });
}

}  // namespace vantrel
