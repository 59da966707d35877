#include "Engine/UndoManager.h"

namespace vantrel {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

void UndoManager::registerUndo(Step step)
{
    if (undoing_) {
        redoSteps_.push_back(std::move(step));
    } else {
        undoSteps_.push_back(std::move(step));
        // A new change (not a redo) makes the steps that were undone unreachable.
        if (!redoing_) redoSteps_.clear();
    }
    emit stateChanged();
}

void UndoManager::undo()
{
    if (undoSteps_.empty() || undoing_ || redoing_) return;
    Step step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    undoing_ = true;
    step();
    undoing_ = false;
    emit stateChanged();
}

void UndoManager::redo()
{
    if (redoSteps_.empty() || undoing_ || redoing_) return;
    Step step = std::move(redoSteps_.back());
    redoSteps_.pop_back();
    redoing_ = true;
    step();
    redoing_ = false;
    emit stateChanged();
}

void UndoManager::removeAllSteps()
{
    undoSteps_.clear();
    redoSteps_.clear();
    emit stateChanged();
}

}  // namespace vantrel
