#pragma once

#include "Core/Uuid.h"

#include <QWidget>

#include <optional>

class QAbstractButton;

namespace vantrel {

class PetalEditorController;
class PetalLeafActionsBox;
class PetalLeafBasicBox;
class PetalLeafBehaviorBox;
class Workspace;

// The inspector's "Selected Leaf" page: the leaf the editor has selected,
// with "Delete Leaf" (a Petal keeps three leaves), and its "Basic",
// "Behavior" and "Actions" boxes. It refreshes in place whenever the draft
// or the selection changes.
class PetalLeafInspector : public QWidget {
    Q_OBJECT

public:
    PetalLeafInspector(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    QAbstractButton* deleteButton() const { return delete_; }
    PetalLeafBasicBox* basicBox() const { return basic_; }
    PetalLeafBehaviorBox* behaviorBox() const { return behavior_; }
    PetalLeafActionsBox* actionsBox() const { return actions_; }

private:
    void refresh();

    PetalEditorController& editor_;
    QAbstractButton* delete_;
    PetalLeafBasicBox* basic_;
    PetalLeafBehaviorBox* behavior_;
    PetalLeafActionsBox* actions_;
    std::optional<Uuid> shown_;
};

}  // namespace vantrel
