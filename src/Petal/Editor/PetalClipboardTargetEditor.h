#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

class QPlainTextEdit;

namespace vantrel {

class PetalToggle;

// A clipboard snippet: its text and whether it is pasted after copying.
class PetalClipboardTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalClipboardTargetEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    QPlainTextEdit* textEditor() const { return text_; }
    PetalToggle* pasteToggle() const { return paste_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    QPlainTextEdit* text_;
    PetalToggle* paste_;
};

}  // namespace vantrel
