#pragma once

#include "Petal/Editor/PetalTargetEditor.h"

class QLabel;
class QLineEdit;

namespace vantrel {

// A flow target: the graph's id, the path stored with it (shown only: the
// graph file is always the one named from the entry's id) and the flow's
// name, which a non-empty name also gives the entry.
class PetalFlowTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalFlowTargetEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    QLabel* graphID() const { return id_; }
    QLabel* path() const { return path_; }  // the stored path as the tool tip
    QLineEdit* nameField() const { return name_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPath();

    QLabel* id_;
    QLabel* path_;
    QLineEdit* name_;
};

}  // namespace vantrel
