#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalEntry.h"

#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class PetalEditorController;
class PetalEditorEntries;

// The editor of one kind of target of the selected entry. It shows the
// entry its owner gives and writes each change through the editor's entry
// operations for that leaf and entry. `newItem` tells that the entry is
// another one than the one shown before (what was under way for the one
// before, such as learning a key, ends).
class PetalTargetEditor : public QWidget {
    Q_OBJECT

public:
    void showTarget(const Uuid& leafID, const PetalEntry& entry, bool newItem);

    // Where this editor's changes go: the entry operations, for the leaf
    // and entry shown.
    PetalEditorEntries& entries() const;
    const Uuid& leafID() const { return leafID_; }
    const Uuid& entryID() const { return entryID_; }

protected:
    explicit PetalTargetEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    virtual void showEntry(const PetalEntry& entry, bool newItem) = 0;

    PetalEditorController& editor() const { return editor_; }
    // The editor's column, 8 apart.
    QVBoxLayout* column() const { return column_; }

private:
    PetalEditorController& editor_;
    Uuid leafID_;
    Uuid entryID_;
    QVBoxLayout* column_;
};

}  // namespace vantrel
