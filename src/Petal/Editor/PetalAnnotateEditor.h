#pragma once

#include "Petal/Editor/PetalTargetEditor.h"
#include "Petal/Models/PetalAnnotateConfig.h"

class QAbstractButton;

namespace vantrel {

class ColorPickerButton;
class LookColorRow;
class LookSliderRow;
class PetalToggle;

// The drawing layer's settings: the marks' colour and line, whether marks
// stay after editing ends, and "Preview / Edit", which opens the layer at
// once with the settings on screen. The starting tool has no control and
// stays as stored.
class PetalAnnotateEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalAnnotateEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    ColorPickerButton* colorWell() const;
    LookSliderRow* lineRow() const { return line_; }
    PetalToggle* persistsToggle() const { return persists_; }
    QAbstractButton* previewButton() const { return preview_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    PetalAnnotateConfig shown_;
    LookColorRow* color_;
    LookSliderRow* line_;
    PetalToggle* persists_;
    QAbstractButton* preview_;
};

}  // namespace vantrel
