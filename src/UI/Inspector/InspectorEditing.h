#pragma once

#include "Core/Graph.h"
#include "UI/Inspector/NodeRewrite.h"
#include "UI/Inspector/TriggerUIType.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSettings;

namespace vantrel {

class CanvasState;
class FilePanels;
class GraphEngine;

// The edits of one inspector panel, on the engine and canvas state of the
// window that hosts it. Every edit reads the engine's graph, changes one
// node (or removes it with its connections) and assigns the whole graph back
// once, so the engine's change hook and undo rule apply as for any edit. An
// edit aimed at a node that is gone writes nothing. The section cards and
// every Properties editor share the one object of their panel.
class InspectorEditing {
public:
    static constexpr const char* recentPathsKey = "recentFinderPaths";
    static constexpr int maxRecentPaths = 5;

    // Reads the recently chosen folders from `userDefaults` once.
    InspectorEditing(GraphEngine& engine, CanvasState& canvas, QSettings& userDefaults);

    GraphEngine& engine() const { return engine_; }
    CanvasState& canvas() const { return canvas_; }

    // --- Basic and Actions cards ------------------------------------------
    // Return in the name field with `typed` in it. Blank text (after
    // trimming spaces and line breaks from both ends) writes nothing and
    // gives back the node's current name; other text is renamed to, trimmed.
    // The result is the text the field shows next; none: leave it as typed
    // (the node is gone, or is no longer the selected one). Plays the
    // alignment feedback in every case.
    std::optional<QString> validateAndRename(const NodeID& id, const QString& typed);
    // Writes the name only while `id` is the canvas's selected node; false
    // when nothing was written.
    bool rename(const NodeID& id, const std::string& name);
    void updateEnabled(const NodeID& id, bool enabled);
    // Stops the node's running sequence, removes the node with every
    // connection from or to it in one assignment, and takes it out of the
    // canvas's selection (CanvasSelection::removeNode).
    void deleteNode(const NodeID& id);

    // --- Rewrites of a node's definition ----------------------------------
    // A plain trigger node's input replaced by what `build` makes; name and
    // application scope stay.
    void updateTrigger(const NodeID& id, const std::function<TriggerDescriptor()>& build);
    void updateCycleTrigger(const NodeID& id,
                            const std::function<CycleTriggerDefinition(CycleTriggerDefinition)>& build);
    void updateSequenceTrigger(const NodeID& id,
                               const std::function<SequenceTriggerDefinition(SequenceTriggerDefinition)>& build);
    // The node's kind put back as it was (`kind`), keeping its current
    // name: an edit of a Properties field taken back. Nothing is written
    // when the node already stands so, or is gone.
    void restoreKind(const NodeID& id, NodeKind kind);
    // The same for any definition type (the action, delay and label editors).
    template <class D>
    void update(const NodeID& id, const std::function<D(D)>& build)
    {
        assign(NodeRewrite::rewriting<D>(graph(), id, build));
    }

    // A type picker's choice for a trigger, cycle or sequence node: the
    // selection feedback, then the kind's default replaces the node's input
    // (also when the kind is the one it already has). Everything else of the
    // node stays.
    void chooseTriggerType(const NodeID& id, TriggerUIType type);

    // --- Recently chosen folders (the open-folder action editor) -----------
    const QStringList& recentPaths() const { return recentPaths_; }
    // Puts the path first (without repeats), keeps five, stores the list.
    void addToRecents(const QString& path);
    // Where the open-folder editor asks for a folder: window-modal dialogs
    // unless other panels are set (tests answer in place of the user).
    FilePanels& filePanels() const;
    void setFilePanels(FilePanels* panels) { filePanels_ = panels; }

private:
    Graph graph() const;
    // Assigns the graph when there is one.
    void assign(std::optional<Graph> graph);

    GraphEngine& engine_;
    CanvasState& canvas_;
    QSettings& userDefaults_;
    QStringList recentPaths_;
    FilePanels* filePanels_ = nullptr;
};

}  // namespace vantrel
