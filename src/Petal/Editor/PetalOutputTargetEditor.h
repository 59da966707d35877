#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace vantrel {

class PetalApplicationTargetEditor;
class PetalPathTargetEditor;
class Workspace;

// An action target other than a key combination: the "Action" menu of the
// four actions an entry edits here, and below it the editor of the action
// held: the text typed, the application launched or the Finder path. Any
// other action (mouse, MIDI, show-Petal) shows as "Open Finder Path" with a
// note that graphs edit it; choosing an action replaces it.
class PetalOutputTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    PetalOutputTargetEditor(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    QComboBox* actionMenu() const { return menu_; }
    QPlainTextEdit* typedText() const { return text_; }
    PetalApplicationTargetEditor* launchEditor() const { return launch_; }
    PetalPathTargetEditor* finderPathEditor() const { return path_; }
    QLabel* otherActionNote() const { return note_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    QComboBox* menu_;
    QWidget* typed_;
    QPlainTextEdit* text_;
    PetalApplicationTargetEditor* launch_;
    PetalPathTargetEditor* path_;
    QLabel* note_;
};

}  // namespace vantrel
