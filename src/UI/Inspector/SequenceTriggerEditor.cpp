#include "UI/Inspector/SequenceTriggerEditor.h"

#include "Engine/GraphEngine.h"
#include "Platform/HapticFeedback.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/Icons/SymbolView.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/PropertiesEditorFactory.h"
#include "UI/Inspector/TriggerSlot.h"
#include "UI/Inspector/TriggerTypeSegments.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedDivider.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

ThemedLabel* hint(const QString& text) { return new ThemedLabel(text, 10, QFont::Normal, ThemedLabel::Ink::muted); }

QString delayText(double seconds) { return QString::asprintf("%.2f", seconds); }

}  // namespace

std::int64_t SequenceTriggerEditor::writtenIterations(double typed)
{
    // The field reads whole numbers only; beyond what a 64-bit count holds
    // (which no run would ever reach) the count stops at its largest.
    if (!(typed >= 2)) return SequenceTriggerDefinition::minIterations;
    if (typed >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(typed);
}

double SequenceTriggerEditor::writtenRepeatDelay(double typed)
{
    if (!(typed >= SequenceTriggerDefinition::minRepeatDelay)) return SequenceTriggerDefinition::minRepeatDelay;
    return std::min(typed, maxRepeatDelay);
}

SequenceTriggerEditor::SequenceTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      type_(new TriggerTypeSegments),
      input_(PropertiesEditorFactory::createTriggerInput(node, editing, TriggerSlot::sequence))
{
    QVBoxLayout* column = Parts::column(this, 12);
    type_->setAccessibleName(QStringLiteral("Sequence trigger type"));
    column->addWidget(type_);
    column->addWidget(input_);
    column->addWidget(themedDivider());
    column->addWidget(buildCancelBlock(node));
    column->addWidget(themedDivider());
    column->addWidget(buildRepeatBlock());

    connect(type_, &TriggerTypeSegments::typeChosen, this,
            [this](TriggerUIType type) { this->editing().chooseTriggerType(nodeID(), type); });
    refresh(node);
}

QWidget* SequenceTriggerEditor::buildCancelBlock(const GraphNode& node)
{
    auto* block = new QWidget;
    QVBoxLayout* column = Parts::column(block, 8);
    auto* header = new QHBoxLayout;
    header->addWidget(Parts::fieldLabel(QStringLiteral("Cancel Trigger")));
    header->addStretch(1);
    column->addLayout(header);

    const TriggerDescriptor* cancel = TriggerSlots::read(node, TriggerSlot::cancel);
    if (!cancel) {
        addCancel_ = new ReadableBorderedButton(QStringLiteral("Add Cancel Trigger"));
        addCancel_->setSymbol("plus.circle");
        addCancel_->setFont(VTTheme::systemFont(11));
        addCancel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(addCancel_);
        connect(addCancel_, &QAbstractButton::clicked, this, [this] {
            HapticFeedback::selection();
            changeDefinition([](SequenceTriggerDefinition& d) { d.cancelTrigger = KeyCombo{0, 0}; });
        });
        return block;
    }

    removeCancel_ = new SymbolButton("xmark.circle.fill", 16);
    removeCancel_->setInk(VTTheme::textMuted());
    observeTheme(removeCancel_, [button = removeCancel_] { button->setInk(VTTheme::textMuted()); });
    removeCancel_->setToolTip(QStringLiteral("Remove cancel trigger"));
    removeCancel_->setAccessibleName(QStringLiteral("Remove cancel trigger"));
    header->addWidget(removeCancel_);
    connect(removeCancel_, &QAbstractButton::clicked, this, [this] {
        HapticFeedback::selection();
        changeDefinition([](SequenceTriggerDefinition& d) { d.cancelTrigger.reset(); });
    });

    cancelType_ = new TriggerTypeSegments;
    column->addWidget(cancelType_);
    connect(cancelType_, &TriggerTypeSegments::typeChosen, this, [this](TriggerUIType type) {
        HapticFeedback::selection();
        changeDefinition([type](SequenceTriggerDefinition& d) { d.cancelTrigger = TriggerUITypes::defaultDescriptor(type); });
    });
    cancel_ = PropertiesEditorFactory::createTriggerInput(node, editing(), TriggerSlot::cancel);
    if (cancel_) column->addWidget(cancel_);
    return block;
}

QWidget* SequenceTriggerEditor::buildRepeatBlock()
{
    using Kind = NumberTextField::NumberKind;
    auto* block = new QWidget;
    QVBoxLayout* column = Parts::column(block, 8);

    running_ = new QWidget;
    auto* runningLine = new QHBoxLayout(running_);
    runningLine->setContentsMargins(0, 0, 0, 0);
    runningLine->setSpacing(8);
    runningLine->addWidget(new SymbolView("waveform", 14, [] { return VTTheme::accent(); }, QSize(16, 16)));
    runningLine->addWidget(new ThemedLabel(QStringLiteral("Sequence running\u2026"), 11, QFont::DemiBold,
                                           ThemedLabel::Ink::accent));
    runningLine->addStretch(1);
    stop_ = new ReadableBorderedButton(QStringLiteral("Stop"));
    stop_->setSymbol("stop.circle");
    stop_->setDestructive(true);
    stop_->setFont(VTTheme::systemFont(11, QFont::DemiBold));
    runningLine->addWidget(stop_);
    column->addWidget(running_);
    connect(stop_, &QAbstractButton::clicked, this, [this] {
        HapticFeedback::selection();
        this->editing().engine().cancelSequence(nodeID());
    });

    // Caption above field and hint, so the long delay caption fits a narrow panel.
    auto addNumberRow = [column](const QString& title, EditableNumberTextField* field, int width, const QString& note) {
        QVBoxLayout* rows = Parts::column(nullptr, 4);
        rows->addWidget(Parts::fieldLabel(title));
        QHBoxLayout* line = Parts::row(8);
        InspectorStyle::styleTextField(field);
        field->setFixedWidth(width);
        line->addWidget(field);
        line->addWidget(hint(note));
        line->addStretch(1);
        rows->addLayout(line);
        column->addLayout(rows);
    };
    iterations_ = new EditableNumberTextField(QString(), Kind::wholeNumber);
    iterations_->setAccessibleName(QStringLiteral("Iterations"));
    addNumberRow(QStringLiteral("Iterations"), iterations_, 60, QStringLiteral("(min 1)"));
    delay_ = new EditableNumberTextField(QString(), Kind::decimalNumber, &delayText);
    delay_->setAccessibleName(QStringLiteral("Delay between iterations"));
    delay_->setToolTip(QStringLiteral("0.1 seconds to one hour"));
    addNumberRow(QStringLiteral("Delay Between Iterations (s)"), delay_, 80, QStringLiteral("(min 0.1s)"));

    connect(iterations_, &EditableNumberTextField::valueEdited, this, [this](double typed) {
        changeDefinition([count = writtenIterations(typed)](SequenceTriggerDefinition& d) { d.iterations = count; });
    });
    connect(delay_, &EditableNumberTextField::valueEdited, this, [this](double typed) {
        changeDefinition([delay = writtenRepeatDelay(typed)](SequenceTriggerDefinition& d) { d.repeatDelay = delay; });
    });
    return block;
}

void SequenceTriggerEditor::changeDefinition(const std::function<void(SequenceTriggerDefinition&)>& change)
{
    editing().updateSequenceTrigger(nodeID(), [&change](SequenceTriggerDefinition definition) {
        change(definition);
        return definition;
    });
}

void SequenceTriggerEditor::refresh(const GraphNode& node)
{
    const auto* definition = node.kind.get<SequenceTriggerDefinition>();
    if (!definition) return;
    type_->setType(TriggerUITypes::of(definition->trigger));
    input_->refresh(node);
    if (cancelType_ && definition->cancelTrigger) cancelType_->setType(TriggerUITypes::of(*definition->cancelTrigger));
    if (cancel_) cancel_->refresh(node);
    running_->setVisible(editing().engine().runningSequenceNodeIDs().contains(node.id));
    iterations_->setValue(static_cast<double>(definition->iterations));
    delay_->setValue(definition->repeatDelay);
}

}  // namespace vantrel
