#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalLeaf.h"

#include "Petal/Editor/PetalLeafGroupBox.h"

class QComboBox;
class QLabel;

namespace vantrel {

class PetalDirectionalSplitPreview;
class PetalEditorController;
class SegmentedPicker;

// "Behavior": what the leaf holds (the "Module" menu, with a line on the
// kind shown) and how one of its entries is chosen ("Selection style", the
// directional split offered for 2 to 6 entries), with the split's bubbles.
class PetalLeafBehaviorBox : public PetalLeafGroupBox {
    Q_OBJECT

public:
    explicit PetalLeafBehaviorBox(PetalEditorController& editor, QWidget* parent = nullptr);

    void showLeaf(const PetalLeaf& leaf);

    QComboBox* moduleMenu() const { return module_; }
    QLabel* moduleHelp() const { return moduleHelp_; }
    SegmentedPicker* stylePicker() const { return style_; }
    QLabel* styleHelp() const { return styleHelp_; }
    bool styleHelpWarns() const { return warns_; }
    PetalDirectionalSplitPreview* splitPreview() const { return preview_; }

private:
    void inkStyleHelp();

    PetalEditorController& editor_;
    Uuid leafID_;
    QComboBox* module_;
    QLabel* moduleHelp_;
    SegmentedPicker* style_;
    QLabel* styleHelp_;
    bool warns_ = false;
    PetalDirectionalSplitPreview* preview_;
};

}  // namespace vantrel
