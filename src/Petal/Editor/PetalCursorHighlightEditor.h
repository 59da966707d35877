#pragma once

#include "Petal/Editor/PetalScreenToolEditor.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"

namespace vantrel {

class LookSliderRow;
class StepperRow;
class PetalToggle;

// The cursor ring's settings: colour, size, line, duration, pulses, the
// three switches, and "Preview", which shows the ring at once with the
// settings on screen.
class PetalCursorHighlightEditor : public PetalScreenToolEditor {
    Q_OBJECT

public:
    explicit PetalCursorHighlightEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    LookSliderRow* sizeRow() const { return size_; }
    LookSliderRow* lineRow() const { return line_; }
    LookSliderRow* durationRow() const { return duration_; }
    StepperRow* pulsesRow() const { return pulses_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    PetalCursorHighlightConfig shown_;
    LookSliderRow* size_;
    LookSliderRow* line_;
    LookSliderRow* duration_;
    StepperRow* pulses_;
    PetalToggle* follow_;
    PetalToggle* onClick_;
    PetalToggle* stays_;
};

}  // namespace vantrel
