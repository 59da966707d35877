#pragma once

#include "Core/Uuid.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace vantrel {

class PetalEditorController;
class SymbolButton;

// The editor's sidebar, "Petals": one row per stored Petal (by its list
// display name), the selection of the Petal being edited, New Petal,
// Duplicate and Delete above the list, a row menu (Rename, Duplicate,
// Delete), a double click on the selected row and the Delete key. A row
// being renamed shows a name field; Return stores the name.
class PetalLibraryPane : public QWidget {
    Q_OBJECT

public:
    explicit PetalLibraryPane(PetalEditorController& editor, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    SymbolButton* newButton() const { return new_; }
    SymbolButton* duplicateButton() const { return duplicate_; }
    SymbolButton* deleteButton() const { return delete_; }
    // The name field of the row being renamed; none while no rename is under way.
    QLineEdit* renameField() const { return renameField_; }
    // The row menu of a Petal, as a right click opens it (for tests).
    QMenu* rowMenu(const Uuid& petal);
    QListWidgetItem* item(const Uuid& petal) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildRows();
    void showSelection();
    void showRename();
    void refreshButtons();
    static std::optional<Uuid> idOf(const QListWidgetItem* item);

    PetalEditorController& editor_;
    QListWidget* list_;
    SymbolButton* new_;
    SymbolButton* duplicate_;
    SymbolButton* delete_;
    QLineEdit* renameField_ = nullptr;
    std::optional<Uuid> renameRow_;
    QMenu* menu_ = nullptr;
};

}  // namespace vantrel
