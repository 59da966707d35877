#pragma once

#include "UI/ThemedGroupBox.h"

namespace vantrel {

class DisclosureGroup;
class PetalAppBindingsEditor;
class PetalEditorController;
class ReadableBorderedButton;
class Workspace;

// The flower page's "App Workspaces" group, collapsed at first: the draft's
// workspace bindings, then the help on focused-app workspaces with the
// "Ensure Global workspace" button.
class PetalWorkspacesSection : public ThemedGroupBox {
    Q_OBJECT

public:
    PetalWorkspacesSection(PetalEditorController& editor, Workspace& workspace, QWidget* parent = nullptr);

    DisclosureGroup* disclosure() const { return disclosure_; }
    PetalAppBindingsEditor* bindingsEditor() const { return bindings_; }
    ReadableBorderedButton* ensureGlobalButton() const { return ensureGlobal_; }

private:
    DisclosureGroup* disclosure_;
    PetalAppBindingsEditor* bindings_;
    ReadableBorderedButton* ensureGlobal_;
};

}  // namespace vantrel
