#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class MenuPicker;
class ReadableBorderedButton;
class Workspace;

// A launch-application action: which application, picked from those running
// now (read again on "Refresh" and whenever the menu opens). Id and name are
// written together, the name as the desktop reports it at the pick; an
// application that quit in the meantime writes nothing. While the action's
// own application is not running no row is chosen and the action keeps it.
class LaunchAppActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    // What the picker shows while the action has no application.
    static constexpr const char* choosePrompt = "Choose a running application";

    LaunchAppActionEditor(const GraphNode& node, InspectorEditing& editing, Workspace& workspace,
                          QWidget* parent = nullptr);

    MenuPicker* appPicker() const { return apps_; }
    ReadableBorderedButton* refreshButton() const { return refresh_; }

private:
    void show(const ActionDefinition& definition) override;
    void rebuildRows();
    void choose(const std::string& bundleId);

    Workspace& workspace_;
    MenuPicker* apps_;
    ReadableBorderedButton* refresh_;
};

}  // namespace vantrel
