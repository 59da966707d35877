#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

class QLineEdit;

namespace vantrel {

// A path typed by hand: a folder target's "Path", or the "Finder Path" of
// an action that opens one. Stored as typed.
class PetalPathTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    enum class Holder { folderTarget, finderPathAction };

    PetalPathTargetEditor(PetalEditorController& editor, Holder holder, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    Holder holder_;
    QLineEdit* field_;
};

}  // namespace vantrel
