#pragma once

#include "Core/GraphIdentifiers.h"
#include "UI/Inspector/InspectorSection.h"
#include "UI/Inspector/InspectorSelection.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QSettings;
class QVBoxLayout;

namespace vantrel {

class ActionsSection;
class BasicSection;
class CanvasState;
class GraphEngine;
class InspectorEditing;
class InspectorHeaderBar;
class InspectorPlaceholderState;
class InspectorSectionStack;
class PropertiesEditor;

// The node inspector: the right-hand panel of a graph editor window, showing
// and editing what that window's canvas has selected. The host gives it its
// engine and canvas state (the same ones its canvas uses) and, optionally, a
// way to collapse the panel; the panel fills whatever space it is given.
//
// Under its header it shows one of three things, decided afresh on every
// change of the graph or the selection: "No Selection"; a summary while two
// or more nodes are selected; or the selected node's three cards "Basic",
// "Properties" and "Actions", which the user can drag into another order
// (kept while the panel lives). The cards keep their widgets and are
// refreshed in place; the "Properties" editor is rebuilt only when the
// node or the editor it needs changes. The cards are built when a node is
// first shown (or first asked for), not with the panel: a window opens with
// nothing selected, and its first paint should not pay for them.
//
// The "0" key that switches the selected node on or off belongs to the
// window's canvas, which handles it once for the whole window.
class InspectorView : public QWidget {
    Q_OBJECT

public:
    // `userDefaults` holds the recently chosen folders (the application's
    // own defaults when none is given).
    InspectorView(GraphEngine& engine, CanvasState& canvas, std::function<void()> onCollapse,
                  QWidget* parent = nullptr, QSettings* userDefaults = nullptr);
    ~InspectorView() override;

    InspectorEditing& editing() const { return *editing_; }

    // What the scrolling area shows now.
    InspectorSelection::Kind shown() const { return shown_; }
    const std::vector<InspectorSection>& sectionOrder() const { return sectionOrder_; }
    // The cards' move operation: the section at `from` goes before the one
    // that stood at `to` (see InspectorSections::moving).
    void moveSection(int from, int to);

    InspectorHeaderBar* headerBar() const { return header_; }
    InspectorPlaceholderState* emptyState() const { return empty_; }
    InspectorPlaceholderState* multiSelectionState() const { return multiple_; }
    // These build the cards if no node has been shown yet.
    InspectorSectionStack* sections() { return ensureCards(), stack_; }
    BasicSection* basicSection() { return ensureCards(), basic_; }
    ActionsSection* actionsSection() { return ensureCards(), actions_; }
    PropertiesEditor* propertiesEditor() { return ensureCards(), properties_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensureCards();
    void refresh();
    void followSelection();
    void showSelection(const InspectorSelection& selection);
    void scheduleRebuild();
    void rebuildProperties();

    GraphEngine& engine_;
    CanvasState& canvas_;
    std::unique_ptr<InspectorEditing> editing_;
    InspectorHeaderBar* header_;
    QScrollArea* scroll_;
    InspectorPlaceholderState* empty_;
    InspectorPlaceholderState* multiple_;
    QVBoxLayout* pages_;
    InspectorSectionStack* stack_ = nullptr;
    BasicSection* basic_ = nullptr;
    ActionsSection* actions_ = nullptr;
    PropertiesEditor* properties_ = nullptr;
    std::vector<InspectorSection> sectionOrder_;
    InspectorSelection::Kind shown_ = InspectorSelection::Kind::nothing;
    std::optional<NodeID> followedNodeID_;
    bool rebuildPending_ = false;
};

}  // namespace vantrel
