#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

class QAbstractButton;

namespace vantrel {

class ColorPickerButton;
class LookColorRow;

// The editor of a screen tool that draws in a colour and can be tried at
// once: its colour row and its preview button, which shows the tool with
// the settings on screen.
class PetalScreenToolEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    ColorPickerButton* colorWell() const;
    QAbstractButton* previewButton() const { return preview_; }

protected:
    using PetalTargetEditor::PetalTargetEditor;

    // Adds the colour row to the column.
    LookColorRow* addColorRow(const QString& title);
    // Adds the preview button, on a row of its own at the left.
    QAbstractButton* addPreviewButton(const QString& text, const char* symbolName);

    LookColorRow* colorRow() const { return color_; }

private:
    LookColorRow* color_ = nullptr;
    QAbstractButton* preview_ = nullptr;
};

}  // namespace vantrel
