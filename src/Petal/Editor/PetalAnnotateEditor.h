#pragma once

#include "Petal/Editor/PetalScreenToolEditor.h"
#include "Petal/Models/PetalAnnotateConfig.h"

namespace vantrel {

class LookSliderRow;
class PetalToggle;

// The drawing layer's settings: the marks' colour and line, whether marks
// stay after editing ends, and "Preview / Edit", which opens the layer at
// once with the settings on screen. The starting tool has no control and
// stays as stored.
class PetalAnnotateEditor : public PetalScreenToolEditor {
    Q_OBJECT

public:
    explicit PetalAnnotateEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    LookSliderRow* lineRow() const { return line_; }
    PetalToggle* persistsToggle() const { return persists_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    PetalAnnotateConfig shown_;
    LookSliderRow* line_;
    PetalToggle* persists_;
};

}  // namespace vantrel
