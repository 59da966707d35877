#pragma once

#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class EditableNumberTextField;
class ReadableBorderedButton;
class SymbolButton;
class TriggerTypeSegments;

// The "Properties" content of a sequence trigger node: the trigger type and
// the editor of its input; the optional cancel trigger (added as a key
// combination, retyped, learned or removed); while the node's sequence
// runs, "Sequence running…" with Stop, which ends that node's run only; and
// the number of iterations (at least 1) with the delay between them (0.1
// seconds to one hour).
class SequenceTriggerEditor final : public PropertiesEditor {
    Q_OBJECT

public:
    // A repeat delay is written within these limits.
    static constexpr double maxRepeatDelay = 3600;

    SequenceTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    TriggerTypeSegments* typePicker() const { return type_; }
    PropertiesEditor* inputEditor() const { return input_; }
    // Present while there is no cancel trigger.
    ReadableBorderedButton* addCancelButton() const { return addCancel_; }
    // Present while there is one.
    SymbolButton* removeCancelButton() const { return removeCancel_; }
    TriggerTypeSegments* cancelTypePicker() const { return cancelType_; }
    // None for a mouse cancel trigger, which has no detail.
    PropertiesEditor* cancelEditor() const { return cancel_; }
    QWidget* runningRow() const { return running_; }
    ReadableBorderedButton* stopButton() const { return stop_; }
    EditableNumberTextField* iterationsField() const { return iterations_; }
    EditableNumberTextField* delayField() const { return delay_; }

    // What the fields write for a value typed.
    static std::int64_t writtenIterations(double typed);
    static double writtenRepeatDelay(double typed);

private:
    QWidget* buildCancelBlock(const GraphNode& node);
    QWidget* buildRepeatBlock();
    void changeDefinition(const std::function<void(SequenceTriggerDefinition&)>& change);

    TriggerTypeSegments* type_;
    PropertiesEditor* input_;
    ReadableBorderedButton* addCancel_ = nullptr;
    SymbolButton* removeCancel_ = nullptr;
    TriggerTypeSegments* cancelType_ = nullptr;
    PropertiesEditor* cancel_ = nullptr;
    QWidget* running_ = nullptr;
    ReadableBorderedButton* stop_ = nullptr;
    EditableNumberTextField* iterations_ = nullptr;
    EditableNumberTextField* delay_ = nullptr;
};

}  // namespace vantrel
