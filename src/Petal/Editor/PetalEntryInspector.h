#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalLeaf.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vantrel {

class PetalEditorController;
class PetalTargetEditor;
class Workspace;

// The selected entry of a leaf: "Entry" with "Delete Entry", its name, the
// "Target" menu, the editor of the target it holds, and "Open Petal Graph"
// for a flow target or any entry of a flow-graph leaf. Every editor stays
// built; the one for the entry's target shows, and refreshes in place.
class PetalEntryInspector : public QWidget {
    Q_OBJECT

public:
    PetalEntryInspector(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    void showEntry(const PetalLeaf& leaf, const PetalEntry& entry);

    QAbstractButton* deleteButton() const { return delete_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* targetMenu() const { return target_; }
    QAbstractButton* openGraphButton() const { return openGraph_; }
    // The editor that shows now.
    PetalTargetEditor* shownEditor() const;
    QLabel* nestedPetalNote() const { return nested_; }

private:
    PetalEditorController& editor_;
    QAbstractButton* delete_;
    QLineEdit* name_;
    QComboBox* target_;
    std::vector<PetalTargetEditor*> editors_;  // one a target kind the menu offers, and the action editor
    QLabel* nested_;
    QAbstractButton* openGraph_;
    std::optional<std::pair<Uuid, Uuid>> shown_;  // leaf and entry
};

}  // namespace vantrel
