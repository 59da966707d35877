#include "UI/Inspector/CycleTriggerEditor.h"

#include "Engine/GraphEngine.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/PropertiesEditorFactory.h"
#include "UI/Inspector/TriggerSlot.h"
#include "UI/Inspector/TriggerTypeSegments.h"
#include "UI/SegmentedPicker.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemedDivider.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

using Direction = CycleTriggerDefinition::CycleDirection;

}  // namespace

CycleTriggerEditor::CycleTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      // Segment i is the direction of that value.
      direction_(new SegmentedPicker(
          {QStringLiteral("Forward \u2192"), QStringLiteral("Backward \u2190"), QStringLiteral("Alternate \u2194")})),
      stepRow_(new QWidget),
      step_(new ThemedLabel(QString(), 11, QFont::Normal, ThemedLabel::Ink::muted)),
      reset_(new ReadableBorderedButton(QStringLiteral("Reset"))),
      noActions_(new ThemedLabel(QStringLiteral("No actions connected"), 11, QFont::Normal, ThemedLabel::Ink::muted)),
      type_(new TriggerTypeSegments),
      input_(PropertiesEditorFactory::createTriggerInput(node, editing, TriggerSlot::cycle))
{
    QVBoxLayout* column = Parts::column(this, 12);

    QVBoxLayout* directionBlock = Parts::column(nullptr, 4);
    auto* directionCaption =
        Parts::caption(QStringLiteral("Direction"), 11, true);
    directionCaption->setAccessibleName(QStringLiteral("Cycle direction"));
    directionBlock->addWidget(directionCaption);
    direction_->setAccessibleName(QStringLiteral("Cycle direction"));
    direction_->setFont(VTTheme::systemFont(11));
    directionBlock->addWidget(direction_);
    column->addLayout(directionBlock);

    auto* stepLine = new QHBoxLayout(stepRow_);
    stepLine->setContentsMargins(0, 0, 0, 0);
    stepLine->addWidget(step_);
    stepLine->addStretch(1);
    reset_->setFont(VTTheme::systemFont(11));
    reset_->setAccessibleName(QStringLiteral("Reset cycle index"));
    stepLine->addWidget(reset_);
    column->addWidget(stepRow_);
    noActions_->setInkOpacity(0.7);
    column->addWidget(noActions_);

    column->addWidget(themedDivider());

    QVBoxLayout* typeBlock = Parts::column(nullptr, 4);
    auto* typeCaption = Parts::fieldLabel(QStringLiteral("Type"));
    typeCaption->setAccessibleName(QStringLiteral("Trigger type label"));
    typeBlock->addWidget(typeCaption);
    type_->setAccessibleName(QStringLiteral("Trigger type"));
    typeBlock->addWidget(type_);
    column->addLayout(typeBlock);
    column->addWidget(input_);

    connect(direction_, &SegmentedPicker::chosen, this, [this](int chosen) {
        if (chosen == shownDirection_) return;
        HapticFeedback::selection();
        this->editing().updateCycleTrigger(nodeID(), [chosen](CycleTriggerDefinition definition) {
            definition.direction = static_cast<Direction>(chosen);
            return definition;
        });
    });
    connect(reset_, &QAbstractButton::clicked, this, [this] {
        HapticFeedback::selection();
        this->editing().engine().resetCycleIndex(nodeID());
    });
    connect(type_, &TriggerTypeSegments::typeChosen, this,
            [this](TriggerUIType type) { this->editing().chooseTriggerType(nodeID(), type); });
    refresh(node);
}

void CycleTriggerEditor::refresh(const GraphNode& node)
{
    const auto* definition = node.kind.get<CycleTriggerDefinition>();
    if (!definition) return;
    shownDirection_ = static_cast<int>(definition->direction);
    direction_->setCurrentIndex(shownDirection_);
    type_->setType(TriggerUITypes::of(definition->trigger));

    // The actions behind the node's enabled connections, as the engine steps
    // through them.
    const GraphEngine& engine = editing().engine();
    const std::vector<GraphNode> connected = engine.index().nodesConnected(node.id);
    const auto actions = static_cast<std::int64_t>(std::count_if(connected.begin(), connected.end(), [](const GraphNode& n) {
        return n.kind.type() == NodeKind::Type::action;
    }));
    stepRow_->setVisible(actions > 0);
    noActions_->setVisible(actions == 0);
    if (actions > 0)
        step_->setText(QStringLiteral("Current: %1 of %2").arg(engine.getCycleIndex(node.id, actions) + 1).arg(actions));
    input_->refresh(node);
}

}  // namespace vantrel
