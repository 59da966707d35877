#pragma once

#include "Core/GestureMessage.h"
#include "Core/Graph.h"
#include "Core/TriggerDescriptor.h"
#include "Engine/ChainInput.h"
#include "Engine/CycleIndexTable.h"
#include "Engine/FlowFileResult.h"
#include "Engine/GraphEngineServices.h"
#include "Engine/GraphIndex.h"
#include "Engine/SaveConfirmationEvent.h"
#include "Engine/UndoManager.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace vantrel {

class ChainExecutor;
class FlowPersistence;
class SequenceRunner;

// The flow engine: owns the current graph, decides which trigger nodes an
// input fires and runs the chains behind them. Lives on the main thread.
//
// Two kinds exist: the live engine of the application, which serves the
// scroll and rotate monitors and processes input, and editing-only engines
// (the graph of one Petal entry), which hold a graph for their window and
// ignore every input.
class GraphEngine : public QObject {
    Q_OBJECT

public:
    static constexpr double sequenceDebounceInterval = 0.04;
    static constexpr double keySwipeInertiaInterval = 0.35;
    static constexpr double highlightSeconds = 0.2;

    GraphEngine(bool enableLiveInput, GraphEngineServices services, QObject* parent = nullptr);
    ~GraphEngine() override;

    // --- The document ------------------------------------------------------
    const Graph& graph() const { return graph_; }
    // Lookups over the current graph (rebuilt with every assignment).
    const GraphIndex& index() const { return index_; }
    // Every assignment runs the change hook: an undo step when the name or a
    // count changed, clean-up of sequences whose node left, and (live engine)
    // the hand-over of scroll and rotate nodes to their monitors. With a
    // preset active, the canvas then holds changes not saved in it.
    void setGraph(Graph graph);
    // Replaces the whole canvas as an edit of the active preset (Clear, an
    // import). Like every replacement of the whole canvas (opening a preset,
    // Revert to Saved) it is one undo step whatever it changed, and undoing
    // it brings back the canvas and the preset it was an edit of.
    void replaceGraph(Graph graph);

    // The undo manager of the windows showing this engine; held weakly.
    void setUndoManager(UndoManager* undoManager);
    UndoManager* undoManager() const { return undoManager_; }
    void registerUndo(const Graph& from);

    bool editingOnly() const { return editingOnly_; }
    bool suppressTriggerProcessing() const { return suppressTriggerProcessing_; }
    void setSuppressTriggerProcessing(bool suppress);

    // --- Published state ---------------------------------------------------
    const std::unordered_set<NodeID>& firedTriggerNodes() const { return firedTriggerNodes_; }
    const std::unordered_set<NodeID>& firedActionNodes() const { return firedActionNodes_; }
    const std::unordered_set<NodeID>& runningSequenceNodeIDs() const;
    const std::unordered_map<NodeID, double>& currentMagnitudes() const { return currentMagnitudes_; }
    const std::unordered_map<NodeID, std::int64_t>& cycleTriggerIndices() const { return cycles_.indices(); }
    const std::set<SystemPermissionIssue>& permissionIssues() const { return permissionIssues_; }

    void refreshSystemPermissions();

    // --- Files ---------------------------------------------------------------
    // The file the graph was last loaded from or saved to; empty for none.
    const QString& activePresetPath() const { return activePresetPath_; }
    // Whether the graph was changed since the active preset was loaded or
    // saved (at start: whether the working graph differs from it).
    bool activePresetHasUnsavedChanges() const { return unsavedChanges_; }
    // The last save failure, shown as a banner; none after a success.
    const std::optional<QString>& persistenceErrorMessage() const { return persistenceErrorMessage_; }
    // What went wrong, in a few words ("Save Failed", "Graph Not Read"), while a message is set.
    const QString& persistenceErrorTitle() const { return persistenceErrorTitle_; }
    const std::optional<SaveConfirmationEvent>& saveConfirmation() const { return saveConfirmation_; }

    // Replaces the graph from a preset (storing the Petals it carries) or a
    // bare graph file. Failures leave everything as it was, are logged and
    // come back with their reason.
    FlowFileResult loadFlow(const QString& path, bool rememberAsLastLoaded);
    // Writes the graph and the Petals it needs as a preset. A failure is
    // published as the persistence error and comes back with its reason.
    // Remembered, the preset is the active one again at the next start.
    FlowFileResult saveFlow(const QString& path, bool rememberAsLastLoaded = false);
    // As saveFlow (remembered), for a user quitting with a canvas that
    // graph.json cannot hold: this preset is then the only place the work
    // is kept, so it is written also when it is larger than any document
    // Vantrel reads back (the log then says so): such a file can still be
    // made smaller and opened, a canvas not written is lost.
    FlowFileResult keepCanvasIn(const QString& path);
    // Loads the active preset's file again, its Petals added where missing;
    // a failure is published as the persistence error.
    FlowFileResult revertToSaved();
    // Writes the working graph ("graph.json", with its rolling backups) now.
    void save();
    // Writes the working graph now when it holds changes not written yet,
    // after any write under way: for quitting. Only an engine that keeps its
    // working graph (GraphEngineServices::keepWorkingGraph) writes. Returns
    // why the canvas is not kept in workingGraphFile(): its changes could
    // not be written, then or before; none when they are kept.
    std::optional<QString> saveWorkingGraphNow();
    // "graph.json" in the per-user folder, where the canvas is kept.
    QString workingGraphFile() const;
    // Appends the mappings of a CSV mapping export below the existing nodes.
    void importPellorCSV(const QString& path);
    void clearPersistenceError();
    // No preset is active any more (its file went to the trash).
    void clearActivePreset();
    // A preset file was renamed: when it was the active preset, or the one
    // to load at the next start, the new path takes its place.
    void presetMoved(const QString& from, const QString& to);

    // --- Input -------------------------------------------------------------
    // A MIDI message (with its value), a key, an extra mouse button or a
    // right-button hold (value 0).
    // `echoOf`: for our own MIDI coming back, the trigger nodes whose chains
    // sent it; they do not fire again.
    void processTrigger(const TriggerDescriptor& trigger, std::uint8_t value, const std::vector<NodeID>& echoOf = {});
    void processGestureMessage(const GestureMessage& message);
    // A report of the scroll-to-CC or rotate-to-CC monitor: runs that action
    // node with the stream's current value.
    void runScrollRotateEntry(const NodeID& nodeID, std::uint8_t currentValue);

    // The one pending gesture-learn request: the next gesture goes to
    // `callback` first (and still fires its nodes). Replaces any earlier
    // request; the result names this one.
    std::uint64_t setLearnGestureCallback(std::function<void(const GestureMessage&)> callback);
    // Withdraws the request named `ticket` while it is still the pending one;
    // a request that was served or replaced meanwhile is left alone.
    void cancelLearnGesture(std::uint64_t ticket);
    // True while a gesture-learn request waits for its gesture.
    bool isLearningGesture() const { return static_cast<bool>(learnGestureCallback_); }
    // The pending request's ticket; 0 for none.
    std::uint64_t learnGestureTicket() const { return learnGestureCallback_ ? learnGestureTicket_ : 0; }

    // --- Cycles and sequences ----------------------------------------------
    std::int64_t getCycleIndex(const NodeID& node, std::int64_t totalActions) const;
    void advanceCycleIndex(const NodeID& node, std::int64_t totalActions,
                           CycleTriggerDefinition::CycleDirection direction);
    void resetCycleIndex(const NodeID& node);
    void cancelSequence(const NodeID& node);
    void cancelAllSequences();

signals:
    void graphChanged();
    void firedNodesChanged();
    void runningSequencesChanged();
    void cycleIndicesChanged();
    void currentMagnitudesChanged();
    void permissionIssuesChanged();
    void suppressTriggerProcessingChanged();
    // A gesture-learn request was set, served, replaced or withdrawn.
    void learnGestureChanged();
    void activePresetChanged();
    void unsavedChangesChanged();
    void persistenceErrorChanged();
    void saveConfirmationChanged();

private:
    friend class ChainExecutor;
    friend class FlowPersistence;
    friend class SequenceRunner;

    // What a replacement of the whole canvas takes away, and its undo brings back.
    struct CanvasDocument {
        Graph graph;
        QString activePresetPath;
        bool unsavedChanges = false;
    };

    // An assignment that is no edit of the active preset (a load).
    void assignGraph(Graph graph);
    // Runs `replace`, which assigns a whole new graph and may change the
    // active preset, as one undo step: the change hook's own rule registers
    // nothing meanwhile.
    void replaceCanvas(const std::function<void()>& replace);
    // Undoing or redoing a replacement: the canvas and its preset as they were.
    void restoreCanvas(const CanvasDocument& document);
    void setActivePresetPath(const QString& path);
    void setUnsavedChanges(bool unsaved);
    void setPersistenceErrorMessage(std::optional<QString> message,
                                    const QString& title = QStringLiteral("Save Failed"));
    void setSaveConfirmation(SaveConfirmationEvent event);

    // Keeps the enabled nodes of a match, shows them as fired and returns copies.
    std::vector<GraphNode> takeFired(std::vector<const GraphNode*> matched);
    bool passesAppScope(const NodeKind& kind) const;
    void cancelSequencesByCancelTrigger(const std::function<bool(const TriggerDescriptor&)>& matches);
    bool passesKeySwipeCooldown(const GraphNode& node);
    bool debounceSequenceStart(const NodeID& node);
    void runCycleStep(const GraphNode& node, const ChainInput& input, std::unordered_set<NodeID>& actionIds);
    void publishFired(std::unordered_set<NodeID> triggers, std::unordered_set<NodeID> actions);
    void setFiredActionNodes(std::unordered_set<NodeID> actions);
    void scheduleHighlightEnd();
    void handOverScrollRotateEntries();

    GraphEngineServices services_;
    const bool editingOnly_;
    Graph graph_;
    GraphIndex index_;
    QPointer<UndoManager> undoManager_;
    bool replacingCanvas_ = false;
    bool suppressTriggerProcessing_ = false;

    std::unordered_set<NodeID> firedTriggerNodes_;
    std::unordered_set<NodeID> firedActionNodes_;
    std::unordered_map<NodeID, double> currentMagnitudes_;
    CycleIndexTable cycles_;
    std::unordered_map<NodeID, double> sequenceTriggerTimestamps_;
    std::unordered_map<NodeID, double> keySwipeGestureCooldowns_;
    std::set<SystemPermissionIssue> permissionIssues_;
    std::function<void(const GestureMessage&)> learnGestureCallback_;
    std::uint64_t learnGestureTicket_ = 0;  // of the last request set

    QString activePresetPath_;
    bool unsavedChanges_ = false;
    std::optional<QString> persistenceErrorMessage_;
    QString persistenceErrorTitle_;
    std::optional<SaveConfirmationEvent> saveConfirmation_;

    std::unique_ptr<ChainExecutor> chains_;
    std::unique_ptr<SequenceRunner> sequences_;
    std::unique_ptr<FlowPersistence> persistence_;
};

}  // namespace vantrel
