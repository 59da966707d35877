#include "Petal/Editor/PetalTargetEditor.h"

#include "Petal/Editor/PetalEditorController.h"

#include <QVBoxLayout>

namespace vantrel {

PetalTargetEditor::PetalTargetEditor(PetalEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
}

void PetalTargetEditor::showTarget(const Uuid& leafID, const PetalEntry& entry, bool newItem)
{
    leafID_ = leafID;
    entryID_ = entry.id;
    showEntry(entry, newItem);
}

PetalEditorEntries& PetalTargetEditor::entries() const { return editor_.entries(); }

}  // namespace vantrel
