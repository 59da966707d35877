#include "Petal/Editor/PetalLeafInspector.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalLeafActionsBox.h"
#include "Petal/Editor/PetalLeafBasicBox.h"
#include "Petal/Editor/PetalLeafBehaviorBox.h"
#include "UI/ReadableBorderedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

PetalLeafInspector::PetalLeafInspector(PetalEditorController& editor, Workspace& workspace, QWidget* parent)
    : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("Selected Leaf"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->addWidget(PetalEditorStyle::label(QStringLiteral("Selected Leaf"), PetalEditorStyle::title3()));
    header->addStretch();
    auto* remove = new ReadableBorderedButton(QStringLiteral("Delete Leaf"));
    remove->setObjectName(QStringLiteral("Delete Leaf"));
    remove->setDestructive(true);
    delete_ = remove;
    header->addWidget(delete_);
    column->addLayout(header);

    basic_ = new PetalLeafBasicBox(editor_);
    behavior_ = new PetalLeafBehaviorBox(editor_);
    actions_ = new PetalLeafActionsBox(editor_, workspace);
    column->addWidget(basic_);
    column->addWidget(behavior_);
    column->addWidget(actions_);

    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (shown_) editor_.leaves().deleteLeaf(*shown_);
    });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalLeafInspector::refresh);
    connect(&editor_, &PetalEditorController::leafSelectionChanged, this, &PetalLeafInspector::refresh);
    refresh();
}

void PetalLeafInspector::refresh()
{
    delete_->setEnabled(editor_.leaves().canDeleteLeaf());
    const std::optional<PetalLeaf> leaf = editor_.selectedLeaf();
    if (!leaf) return;
    shown_ = leaf->id;
    basic_->showLeaf(*leaf);
    behavior_->showLeaf(*leaf);
    actions_->showLeaf(*leaf);
}

}  // namespace vantrel
