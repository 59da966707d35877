#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalLeaf.h"

#include "Petal/Editor/PetalLeafGroupBox.h"

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace vantrel {

class PetalEditorController;
class PetalEntryInspector;
class PetalEntryRows;
class Workspace;

// "Actions": how many entries the leaf offers, "Add", the list of them
// (select, drag to reorder, delete from a row's menu) and, under it, the
// inspector of the selected entry.
class PetalLeafActionsBox : public PetalLeafGroupBox {
    Q_OBJECT

public:
    PetalLeafActionsBox(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    void showLeaf(const PetalLeaf& leaf);

    QLabel* countLabel() const { return count_; }
    QAbstractButton* addButton() const { return add_; }
    QLabel* emptyHint() const { return hint_; }
    QScrollArea* listFrame() const { return frame_; }
    PetalEntryRows* rows() const { return rows_; }
    PetalEntryInspector* entryInspector() const { return inspector_; }

private:
    PetalEditorController& editor_;
    Uuid leafID_;
    QLabel* count_;
    QAbstractButton* add_;
    QLabel* hint_;
    QScrollArea* frame_;
    PetalEntryRows* rows_;
    QWidget* divider_;
    PetalEntryInspector* inspector_;
};

}  // namespace vantrel
