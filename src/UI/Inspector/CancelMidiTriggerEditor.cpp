#include "UI/Inspector/CancelMidiTriggerEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

CancelMidiTriggerEditor::CancelMidiTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : TriggerInputEditor(node, editing, TriggerSlot::cancel, parent),
      learn_(new LearnMidiButton),
      mapped_(new ThemedLabel(QString(), 10, QFont::Normal, ThemedLabel::Ink::muted))
{
    QVBoxLayout* column = Parts::column(this, 4);
    column->addWidget(Parts::caption(QStringLiteral("MIDI Learn"), 11, true));
    learn_->setAccessibleName(QStringLiteral("Learn cancel MIDI"));
    column->addWidget(learn_, 0, Qt::AlignLeft);
    column->addWidget(mapped_);
    connect(learn_, &LearnMidiButton::messageLearned, this, [this](const MidiMessage& message) {
        HapticFeedback::alignment();
        writeLearned(message.descriptor);
    });
    refresh(node);
}

void CancelMidiTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (!descriptor || !descriptor->midi()) return;
    const MidiDescriptor& midi = *descriptor->midi();
    mapped_->setVisible(midi.sourceID != MidiDescriptor::anySourceID);
    mapped_->setText(QStringLiteral("Mapped: Ch %1 CC/Note %2").arg((midi.status & 0x0F) + 1).arg(midi.data1));
}

}  // namespace vantrel
