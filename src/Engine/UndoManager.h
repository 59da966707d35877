#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace vantrel {

// Undo and redo for one window. A step registered while undoing becomes the
// redo step, and one registered while redoing becomes the undo step again:
// the engine registers the opposite of every structural change it makes, and
// undoing is itself such a change.
class UndoManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stateChanged)

public:
    using Step = std::function<void()>;

    explicit UndoManager(QObject* parent = nullptr);

    void registerUndo(Step step);

    bool canUndo() const { return !undoSteps_.empty(); }
    bool canRedo() const { return !redoSteps_.empty(); }
    bool isUndoing() const { return undoing_; }
    bool isRedoing() const { return redoing_; }

    void undo();
    void redo();
    void removeAllSteps();

signals:
    void stateChanged();

private:
    std::vector<Step> undoSteps_;
    std::vector<Step> redoSteps_;
    bool undoing_ = false;
    bool redoing_ = false;
};

}  // namespace vantrel
