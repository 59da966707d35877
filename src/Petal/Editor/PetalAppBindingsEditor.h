#pragma once

#include "Core/Uuid.h"

#include <QWidget>

#include <map>

class QVBoxLayout;

namespace vantrel {

class PetalAppBindingRow;
class PetalEditorController;
class SymbolButton;
class Workspace;

// The draft's workspace bindings ("App → workspace"): one row per binding
// in stored order, and a button that adds one. Rows are kept while their
// binding lives, so a field being typed in is never rebuilt.
class PetalAppBindingsEditor : public QWidget {
    Q_OBJECT

public:
    PetalAppBindingsEditor(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    SymbolButton* addButton() const { return add_; }
    // The rows in shown order.
    QList<PetalAppBindingRow*> rows() const;

private:
    void refresh();

    PetalEditorController& editor_;
    Workspace& workspace_;
    SymbolButton* add_;
    QVBoxLayout* rowsLayout_;
    std::map<Uuid, PetalAppBindingRow*> rows_;
};

}  // namespace vantrel
