#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

namespace vantrel {

class LookSliderRow;
class SegmentedPicker;
class PetalToggle;

// The magnifying lens's settings: its shape, magnification and box. A
// circular lens keeps its width and height equal. The lens has no preview
// here: it runs when the entry is chosen in a Petal.
class PetalZoomToCursorEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalZoomToCursorEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    SegmentedPicker* lensPicker() const { return shape_; }
    LookSliderRow* magnificationRow() const { return magnification_; }
    LookSliderRow* widthRow() const { return width_; }
    LookSliderRow* heightRow() const { return height_; }
    PetalToggle* staysToggle() const { return stays_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    SegmentedPicker* shape_;
    LookSliderRow* magnification_;
    LookSliderRow* width_;
    LookSliderRow* height_;
    PetalToggle* stays_;
};

}  // namespace vantrel
