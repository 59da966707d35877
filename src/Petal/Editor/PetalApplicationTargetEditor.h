#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

namespace vantrel {

class RunningAppPicker;
class Workspace;

// An application target or a launch action: the running-application
// picker over its id and name. A new id takes the name of the running
// application that has exactly that id; a chosen application sets both.
class PetalApplicationTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    PetalApplicationTargetEditor(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    RunningAppPicker* picker() const { return picker_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    Workspace& workspace_;
    RunningAppPicker* picker_;
};

}  // namespace vantrel
