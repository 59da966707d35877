#pragma once

#include "Petal/Editor/PetalTargetEditor.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"

class QAbstractButton;

namespace vantrel {

class ColorPickerButton;
class LookColorRow;
class LookSliderRow;
class StepperRow;
class PetalToggle;

// The cursor ring's settings: colour, size, line, duration, pulses, the
// three switches, and "Preview", which shows the ring at once with the
// settings on screen.
class PetalCursorHighlightEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalCursorHighlightEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    ColorPickerButton* colorWell() const;
    LookSliderRow* sizeRow() const { return size_; }
    LookSliderRow* lineRow() const { return line_; }
    LookSliderRow* durationRow() const { return duration_; }
    StepperRow* pulsesRow() const { return pulses_; }
    QAbstractButton* previewButton() const { return preview_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    PetalCursorHighlightConfig shown_;
    LookColorRow* color_;
    LookSliderRow* size_;
    LookSliderRow* line_;
    LookSliderRow* duration_;
    StepperRow* pulses_;
    PetalToggle* follow_;
    PetalToggle* onClick_;
    PetalToggle* stays_;
    QAbstractButton* preview_;
};

}  // namespace vantrel
