#include "UI/Inspector/MidiTriggerEditor.h"

#include "Input/MidiManager.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditableOptionalNumberTextField.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/MidiDropdownField.h"
#include "UI/Inspector/MidiSourcePicker.h"
#include "UI/ThemedLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <numeric>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

std::vector<std::uint8_t> byteRange(std::uint8_t first, std::uint8_t last)
{
    std::vector<std::uint8_t> values(static_cast<std::size_t>(last - first) + 1);
    std::iota(values.begin(), values.end(), first);
    return values;
}

std::optional<std::uint8_t> byteBound(std::optional<double> value)
{
    // The field reads only 0-255 for a byte, or nothing.
    if (!value) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

std::optional<double> shownBound(std::optional<std::uint8_t> bound)
{
    return bound ? std::optional<double>(*bound) : std::nullopt;
}

}  // namespace

QString MidiTriggerEditor::statusText(std::uint8_t status) { return QString::asprintf("0x%02X", status); }

MidiTriggerEditor::MidiTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                                     QWidget* parent)
    : TriggerInputEditor(node, editing, slot, parent),
      source_(new MidiSourcePicker(MidiManager::shared())),
      status_(new MidiDropdownField(QString(), byteRange(0x80, 0xFF), &MidiTriggerEditor::statusText)),
      data1_(new MidiDropdownField(QString(), byteRange(0, 127))),
      learn_(new LearnMidiButton)
{
    const bool labelled = slot != TriggerSlot::sequence;
    status_->comboBox()->setAccessibleName(QStringLiteral("MIDI status"));
    if (labelled) data1_->comboBox()->setAccessibleName(QStringLiteral("MIDI data 1"));
    learn_->setAccessibleName(QStringLiteral("Learn MIDI"));

    QVBoxLayout* column = Parts::column(this, 8);
    // Learning takes the source as well as status and data byte, so Learn
    // heads the block.
    QVBoxLayout* sourceBlock = Parts::column(nullptr, 4);
    auto* header = new QHBoxLayout;
    header->addWidget(Parts::fieldLabel(QStringLiteral("MIDI Input")));
    header->addStretch(1);
    header->addWidget(learn_);
    sourceBlock->addLayout(header);
    sourceBlock->addWidget(source_);
    column->addLayout(sourceBlock);

    // Status, data byte and range share one caption column.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->addWidget(Parts::fieldLabel(QStringLiteral("Status")), 0, 0);
    grid->addWidget(status_, 0, 1);
    grid->addWidget(Parts::fieldLabel(QStringLiteral("Data1")), 1, 0);
    grid->addWidget(data1_, 1, 1);
    column->addLayout(grid);

    if (slot == TriggerSlot::plain) {
        minimumDropdown_ = new MidiDropdownField(QString(), byteRange(0, 127));
        maximumDropdown_ = new MidiDropdownField(QString(), byteRange(0, 127));
        minimumDropdown_->comboBox()->setAccessibleName(QStringLiteral("Minimum value"));
        maximumDropdown_->comboBox()->setAccessibleName(QStringLiteral("Maximum value"));
        grid->addWidget(Parts::fieldLabel(QStringLiteral("Value Min")), 2, 0);
        grid->addWidget(minimumDropdown_, 2, 1);
        grid->addWidget(Parts::fieldLabel(QStringLiteral("Value Max")), 3, 0);
        grid->addWidget(maximumDropdown_, 3, 1);
        // As for the bytes, only a change of what the dropdown shows is written.
        connect(minimumDropdown_, &MidiDropdownField::valueEdited, this, [this](std::uint8_t value) {
            if (value == shown_.valueMin.value_or(0)) return;
            MidiDescriptor changed = shown_;
            changed.valueMin = value;
            write(changed);
        });
        connect(maximumDropdown_, &MidiDropdownField::valueEdited, this, [this](std::uint8_t value) {
            if (value == shown_.valueMax.value_or(127)) return;
            MidiDescriptor changed = shown_;
            changed.valueMax = value;
            write(changed);
        });
    } else {
        // The range as number fields, where emptied text removes a bound.
        using Kind = NumberTextField::NumberKind;
        minimumField_ = new EditableOptionalNumberTextField(QStringLiteral("min"), Kind::unsigned8);
        maximumField_ = new EditableOptionalNumberTextField(QStringLiteral("max"), Kind::unsigned8);
        int row = 2;
        for (auto [title, field] : {std::pair{QStringLiteral("Value Min"), minimumField_},
                                    std::pair{QStringLiteral("Value Max"), maximumField_}}) {
            InspectorStyle::styleTextField(field);
            field->setFixedWidth(slot == TriggerSlot::sequence ? 70 : 110);
            grid->addWidget(Parts::fieldLabel(title), row, 0);
            grid->addWidget(field, row++, 1, Qt::AlignLeft);
        }
        if (labelled) {
            minimumField_->setAccessibleName(QStringLiteral("Minimum value"));
            maximumField_->setAccessibleName(QStringLiteral("Maximum value"));
        }
        connect(minimumField_, &EditableOptionalNumberTextField::valueEdited, this, [this](std::optional<double> value) {
            MidiDescriptor changed = shown_;
            changed.valueMin = byteBound(value);
            write(changed);
        });
        connect(maximumField_, &EditableOptionalNumberTextField::valueEdited, this, [this](std::optional<double> value) {
            MidiDescriptor changed = shown_;
            changed.valueMax = byteBound(value);
            write(changed);
        });
    }

    connect(source_, &MidiSourcePicker::sourceChosen, this, [this](std::int32_t sourceID) {
        MidiDescriptor changed = shown_;
        changed.sourceID = sourceID;
        write(changed);
    });
    // The fields report their value again whenever an edit ends, also when
    // it is the value shown: only a change is written (and felt).
    connect(status_, &MidiDropdownField::valueEdited, this, [this](std::uint8_t value) {
        if (value == shown_.status) return;
        HapticFeedback::alignment();
        MidiDescriptor changed = shown_;
        changed.status = value;
        write(changed);
    });
    connect(data1_, &MidiDropdownField::valueEdited, this, [this](std::uint8_t value) {
        if (value == shown_.data1) return;
        HapticFeedback::alignment();
        MidiDescriptor changed = shown_;
        changed.data1 = value;
        write(changed);
    });
    connect(learn_, &LearnMidiButton::messageLearned, this, [this](const MidiMessage& message) {
        HapticFeedback::alignment();
        MidiDescriptor learned = shown_;
        learned.sourceID = message.descriptor.sourceID;
        learned.status = message.descriptor.status;
        learned.data1 = message.descriptor.data1;
        writeLearned(learned);
    });
    refresh(node);
}

void MidiTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (!descriptor || !descriptor->midi()) return;
    shown_ = *descriptor->midi();
    source_->setSourceID(shown_.sourceID);
    status_->setValue(shown_.status);
    data1_->setValue(shown_.data1);
    if (minimumDropdown_) {
        // The plain editor shows an absent bound as the end of the range.
        minimumDropdown_->setValue(shown_.valueMin.value_or(0));
        maximumDropdown_->setValue(shown_.valueMax.value_or(127));
    } else {
        minimumField_->setValue(shownBound(shown_.valueMin));
        maximumField_->setValue(shownBound(shown_.valueMax));
    }
}

}  // namespace vantrel
