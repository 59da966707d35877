#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

#include <vector>

class QAbstractButton;
class QLineEdit;

namespace vantrel {

class RecentFolderButton;
class StoredValueLineEdit;

// An open-folder action: its path, typed, chosen in a folder dialog, or
// picked from the recently chosen folders. The path is stored exactly as
// given: "~" is expanded only when the action runs, and a path that does
// not exist is kept all the same. Only the dialog and the recent rows add
// to the recent folders; typing never does.
class OpenFolderActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    OpenFolderActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);
    ~OpenFolderActionEditor() override;

    QLineEdit* pathField() const;
    QAbstractButton* browseButton() const { return browse_; }
    // The rows shown, newest first.
    std::vector<RecentFolderButton*> recentRows() const;

private:
    void show(const ActionDefinition& definition) override;
    void browse();
    // Writes a chosen path and puts it first among the recent folders.
    void choose(const QString& path);
    void showRecents();

    StoredValueLineEdit* path_;
    QString storedPath_;
    QAbstractButton* browse_;
    std::vector<RecentFolderButton*> recents_;
};

}  // namespace vantrel
