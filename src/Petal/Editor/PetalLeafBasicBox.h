#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalLeaf.h"

#include "Petal/Editor/PetalLeafGroupBox.h"

class QLineEdit;

namespace vantrel {

class PetalBearingEditor;
class PetalEditorController;
class SFSymbolPickerButton;
class PetalToggle;

// "Basic": the leaf's label, symbol and enabled flag, and in the custom
// layout its bearing.
class PetalLeafBasicBox : public PetalLeafGroupBox {
    Q_OBJECT

public:
    explicit PetalLeafBasicBox(PetalEditorController& editor, QWidget* parent = nullptr);

    void showLeaf(const PetalLeaf& leaf);

    QLineEdit* labelField() const { return label_; }
    SFSymbolPickerButton* symbolButton() const { return symbol_; }
    PetalToggle* enabledToggle() const { return enabled_; }
    PetalBearingEditor* bearingEditor() const { return bearing_; }

private:
    PetalEditorController& editor_;
    Uuid leafID_;
    QLineEdit* label_;
    SFSymbolPickerButton* symbol_;
    PetalToggle* enabled_;
    PetalBearingEditor* bearing_;
};

}  // namespace vantrel
