#include "UI/Inspector/ActionEditor.h"

#include "Actions/ActionExecutor.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/ActionOutputEditorFactory.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

// The trigger value a test run hands the action.
constexpr std::uint8_t testValue = 100;

ActionDefinition definitionOf(const GraphNode& node)
{
    if (const auto* action = node.kind.get<ActionDefinition>()) return *action;
    return {OutputType::Key{}, {}, {}};
}

}  // namespace

std::optional<Uuid> ActionEditor::defaultPetal()
{
    try {
        return PetalStore::shared().ensureDefaultPetal().id;
    } catch (...) {
        return std::nullopt;
    }
}

ActionEditor::ActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      picker_(new MenuPicker),
      output_(ActionOutputEditorFactory::create(node, editing)),
      test_(new ProminentButton(QStringLiteral("Test"))),
      definition_(definitionOf(node))
{
    QVBoxLayout* column = Parts::column(this, 8);
    QVBoxLayout* typeBlock = Parts::column(nullptr, 4);
    ThemedLabel* caption = Parts::fieldLabel(QStringLiteral("Type"));
    caption->setAccessibleName(QStringLiteral("Action type label"));
    typeBlock->addWidget(caption);
    picker_->setObjectName(QStringLiteral("actionType"));
    picker_->setAccessibleName(QStringLiteral("Action type"));
    picker_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    picker_->setMinimumWidth(160);
    for (ActionUIType type : ActionUITypes::allCases())
        picker_->addItem(Parts::text(ActionUITypes::label(type)), static_cast<int>(type));
    typeBlock->addWidget(picker_, 0, Qt::AlignLeft);
    column->addLayout(typeBlock);
    column->addWidget(output_);
    test_->setObjectName(QStringLiteral("testAction"));
    test_->setAccessibleName(QStringLiteral("Test action"));
    test_->setFont(VTTheme::systemFont(12, QFont::DemiBold));
    column->addSpacing(2);
    column->addLayout(Parts::leadingRow(test_));

    connect(picker_, &MenuPicker::valueChosen, this,
            [this](const QVariant& value) { chooseType(static_cast<ActionUIType>(value.toInt())); });
    connect(test_, &QAbstractButton::clicked, this, &ActionEditor::test);
    refresh(node);
}

void ActionEditor::refresh(const GraphNode& node)
{
    definition_ = definitionOf(node);
    picker_->showValue(static_cast<int>(ActionUITypes::of(definition_.output)));
    output_->refresh(node);
}

void ActionEditor::chooseType(ActionUIType type)
{
    HapticFeedback::alignment();
    if (type == ActionUITypes::of(definition_.output)) return;
    const OutputType output = ActionUITypes::defaultOutput(type, &ActionEditor::defaultPetal);
    editing().update<ActionDefinition>(nodeID(), [&output](ActionDefinition definition) {
        definition.output = output;
        return definition;
    });
}

void ActionEditor::test()
{
    HapticFeedback::alignment();
    // A failure (no permission to post input, an event that cannot be made)
    // is reported by the senders' own console lines.
    ActionExecutor::execute(definition_.output, definition_.midiDestinations, testValue, std::nullopt);
}

}  // namespace vantrel
