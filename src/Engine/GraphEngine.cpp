#include "Engine/GraphEngine.h"

#include "Engine/ActionRunner.h"
#include "Engine/ChainAnalysis.h"
#include "Engine/ChainExecutor.h"
#include "Engine/FlowPersistence.h"
#include "Engine/ScrollRotateEntry.h"
#include "Engine/ScrollRotateEntryConsumer.h"
#include "Engine/SequenceRunner.h"
#include "Engine/TriggerMatcher.h"
#include "Engine/UndoManager.h"
#include "Platform/Time/Scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopedValueRollback>

#include <algorithm>

namespace vantrel {

namespace {

// A line for each change of the live canvas, for finding out what reached it
// and when (a drag, keys typed while the program was busy): enable it with
// QT_LOGGING_RULES="vantrel.canvas.debug=true".
Q_LOGGING_CATEGORY(canvasLog, "vantrel.canvas", QtInfoMsg)

// The gesture kinds whose dying motion keeps sending messages for a while.
bool isDirectional(MagicMouseGestureType type)
{
    return static_cast<int>(type) <= static_cast<int>(MagicMouseGestureType::twoFingerSwipeDown);
}

const std::optional<std::string>& appScopeOf(const NodeKind& kind)
{
    static const std::optional<std::string> none;
    if (const auto* d = kind.get<TriggerDefinition>()) return d->appScope;
    if (const auto* d = kind.get<CycleTriggerDefinition>()) return d->appScope;
    if (const auto* d = kind.get<SequenceTriggerDefinition>()) return d->appScope;
    return none;
}

std::unordered_set<NodeID> idsOf(const std::vector<const GraphNode*>& nodes)
{
    std::unordered_set<NodeID> ids;
    for (const GraphNode* node : nodes) ids.insert(node->id);
    return ids;
}

}  // namespace

GraphEngine::GraphEngine(bool enableLiveInput, GraphEngineServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      editingOnly_(!enableLiveInput),
      chains_(std::make_unique<ChainExecutor>(*this)),
      sequences_(std::make_unique<SequenceRunner>(*this)),
      persistence_(std::make_unique<FlowPersistence>(*this))
{
    // Folders that cannot be made are reported by the reads and writes later.
    QDir().mkpath(QFileInfo(persistence_->graphFile()).absolutePath());
    QDir().mkpath(persistence_->backupFolder());

    if (editingOnly_) {
        // An engine that only holds a graph for its window: it ignores input
        // and never serves the process-wide scroll and rotate monitors.
        services_.scrollRotateMonitors.clear();
        suppressTriggerProcessing_ = true;
        setGraph(Graph("Petal Graph"));
        return;
    }
    persistence_->loadAtStartUp();
    if (services_.keepWorkingGraph) persistence_->keepWorkingGraph();
    handOverScrollRotateEntries();
    refreshSystemPermissions();
}

GraphEngine::~GraphEngine() = default;

// --- The document ----------------------------------------------------------

void GraphEngine::setGraph(Graph graph)
{
    assignGraph(std::move(graph));
    if (!activePresetPath_.isEmpty()) setUnsavedChanges(true);
}

void GraphEngine::replaceGraph(Graph graph)
{
    replaceCanvas([&] { setGraph(std::move(graph)); });
}

void GraphEngine::assignGraph(Graph graph)
{
    Graph old = std::move(graph_);
    graph_ = std::move(graph);
    index_ = GraphIndex(graph_);
    if (!editingOnly_)
        qCDebug(canvasLog).nospace() << "nodes=" << graph_.nodes.size() << " disabled="
                                     << std::count_if(graph_.nodes.begin(), graph_.nodes.end(),
                                                      [](const GraphNode& node) { return !node.enabled; })
                                     << " connections=" << graph_.connections.size();
    emit graphChanged();

    if (!replacingCanvas_ && !(old == graph_) && undoManager_) registerUndo(old);

    std::unordered_set<NodeID> present;
    present.reserve(graph_.nodes.size());
    for (const auto& node : graph_.nodes) present.insert(node.id);
    sequences_->cancelMissing(present);

    if (!editingOnly_) handOverScrollRotateEntries();
}

void GraphEngine::replaceCanvas(const std::function<void()>& replace)
{
    // A replacement within one (a load that assigns through an edit) is part of it.
    if (replacingCanvas_) return replace();
    CanvasDocument before{graph_, activePresetPath_, unsavedChanges_};
    {
        const QScopedValueRollback replacing(replacingCanvas_, true);
        replace();
    }
    // Always a step, also when the name and the counts stayed: the user's
    // edits of the canvas must not go for good.
    if (!undoManager_) return;
    undoManager_->registerUndo([engine = QPointer<GraphEngine>(this), before = std::move(before)] {
        if (engine) engine->restoreCanvas(before);
    });
}

void GraphEngine::restoreCanvas(const CanvasDocument& document)
{
    // Itself a replacement: the opposite step is the redo (or the undo again).
    replaceCanvas([&] {
        assignGraph(document.graph);
        persistence_->restoreActivePreset(document.activePresetPath, document.unsavedChanges);
    });
}

void GraphEngine::setUndoManager(UndoManager* undoManager) { undoManager_ = undoManager; }

void GraphEngine::registerUndo(const Graph& from)
{
    if (!undoManager_) return;
    undoManager_->registerUndo([engine = QPointer<GraphEngine>(this), from] {
        if (engine) engine->setGraph(from);
    });
}

void GraphEngine::setSuppressTriggerProcessing(bool suppress)
{
    if (suppressTriggerProcessing_ == suppress) return;
    suppressTriggerProcessing_ = suppress;
    emit suppressTriggerProcessingChanged();
}

void GraphEngine::handOverScrollRotateEntries()
{
    if (services_.scrollRotateMonitors.empty()) return;
    const auto entries = ScrollRotateEntry::fromGraph(graph_);
    for (ScrollRotateEntryConsumer* monitor : services_.scrollRotateMonitors) monitor->updateActionNodes(entries);
}

const std::unordered_set<NodeID>& GraphEngine::runningSequenceNodeIDs() const { return sequences_->runningNodeIDs(); }

void GraphEngine::refreshSystemPermissions()
{
    permissionIssues_ = services_.probePermissions ? services_.probePermissions() : std::set<SystemPermissionIssue>{};
    emit permissionIssuesChanged();
}

// --- Files -----------------------------------------------------------------

void GraphEngine::setActivePresetPath(const QString& path)
{
    if (activePresetPath_ == path) return;
    activePresetPath_ = path;
    emit activePresetChanged();
}

void GraphEngine::setUnsavedChanges(bool unsaved)
{
    if (unsavedChanges_ == unsaved) return;
    unsavedChanges_ = unsaved;
    emit unsavedChangesChanged();
}

void GraphEngine::setPersistenceErrorMessage(std::optional<QString> message, const QString& title)
{
    const QString shownTitle = message ? title : QString();
    if (persistenceErrorMessage_ == message && persistenceErrorTitle_ == shownTitle) return;
    persistenceErrorMessage_ = std::move(message);
    persistenceErrorTitle_ = shownTitle;
    emit persistenceErrorChanged();
}

void GraphEngine::setSaveConfirmation(SaveConfirmationEvent event)
{
    saveConfirmation_ = std::move(event);
    emit saveConfirmationChanged();
}

FlowFileResult GraphEngine::loadFlow(const QString& path, bool rememberAsLastLoaded)
{
    return persistence_->loadFlow(path, rememberAsLastLoaded);
}

FlowFileResult GraphEngine::saveFlow(const QString& path, bool rememberAsLastLoaded)
{
    return persistence_->saveFlow(path, rememberAsLastLoaded);
}

FlowFileResult GraphEngine::keepCanvasIn(const QString& path) { return persistence_->keepCanvasIn(path); }

FlowFileResult GraphEngine::revertToSaved() { return persistence_->revertToSaved(); }

void GraphEngine::save() { persistence_->save(); }

std::optional<QString> GraphEngine::saveWorkingGraphNow() { return persistence_->saveWorkingGraphNow(); }

QString GraphEngine::workingGraphFile() const { return persistence_->graphFile(); }

void GraphEngine::importPellorCSV(const QString& path) { persistence_->importPellorCSV(path); }

void GraphEngine::clearPersistenceError() { setPersistenceErrorMessage(std::nullopt); }

void GraphEngine::clearActivePreset()
{
    setActivePresetPath(QString());
    setUnsavedChanges(false);
}

void GraphEngine::presetMoved(const QString& from, const QString& to) { persistence_->presetMoved(from, to); }

// --- Highlights ------------------------------------------------------------

void GraphEngine::publishFired(std::unordered_set<NodeID> triggers, std::unordered_set<NodeID> actions)
{
    firedTriggerNodes_ = std::move(triggers);
    firedActionNodes_ = std::move(actions);
    emit firedNodesChanged();
}

void GraphEngine::setFiredActionNodes(std::unordered_set<NodeID> actions)
{
    firedActionNodes_ = std::move(actions);
    emit firedNodesChanged();
}

void GraphEngine::scheduleHighlightEnd()
{
    // Clears both sets whole, also ids that a later dispatch put there.
    services_.scheduler->schedule(highlightSeconds, this, [this] { publishFired({}, {}); });
}

// --- Dispatch --------------------------------------------------------------

bool GraphEngine::passesAppScope(const NodeKind& kind) const
{
    const auto& scope = appScopeOf(kind);
    if (!scope) return true;
    const auto frontmost = services_.frontmostApplicationId ? services_.frontmostApplicationId() : std::nullopt;
    // A window without a class gives an application without an id: like no
    // application in front, it holds no scoped node back.
    return !frontmost || frontmost->empty() || *frontmost == *scope;
}

void GraphEngine::cancelSequencesByCancelTrigger(const std::function<bool(const TriggerDescriptor&)>& matches)
{
    const std::unordered_set<NodeID> running = sequences_->runningNodeIDs();
    for (const NodeID& id : running) {
        const GraphNode* node = index_.node(id);
        if (!node) continue;
        const auto* definition = node->kind.get<SequenceTriggerDefinition>();
        if (!definition || !definition->cancelTrigger) continue;
        if (matches(*definition->cancelTrigger)) cancelSequence(id);
    }
}

bool GraphEngine::debounceSequenceStart(const NodeID& node)
{
    const double now = services_.scheduler->now();
    const auto it = sequenceTriggerTimestamps_.find(node);
    if (it != sequenceTriggerTimestamps_.end() && now - it->second < sequenceDebounceInterval) return false;
    sequenceTriggerTimestamps_[node] = now;
    return true;
}

bool GraphEngine::passesKeySwipeCooldown(const GraphNode& node)
{
    const TriggerDescriptor* trigger = TriggerMatcher::triggerOf(node.kind);
    const MagicMouseGesture* gesture = trigger ? trigger->gesture() : nullptr;
    if (!gesture || !isDirectional(gesture->gestureType) || gesture->magnitudeMin || gesture->magnitudeMax) return true;
    if (!ChainAnalysis::leadsToKeyAction(index_, node.id)) return true;
    const double now = services_.scheduler->now();
    const auto it = keySwipeGestureCooldowns_.find(node.id);
    if (it != keySwipeGestureCooldowns_.end() && now - it->second < keySwipeInertiaInterval) return false;
    keySwipeGestureCooldowns_[node.id] = now;
    return true;
}

void GraphEngine::runCycleStep(const GraphNode& node, const ChainInput& input, std::unordered_set<NodeID>& actionIds)
{
    const std::vector<GraphNode> actions = index_.actionNodesConnectedInOrder(node.id);
    if (actions.empty()) return;
    const auto count = static_cast<std::int64_t>(actions.size());
    const std::int64_t index = getCycleIndex(node.id, count);
    advanceCycleIndex(node.id, count, node.kind.get<CycleTriggerDefinition>()->direction);
    chains_->execute({actions[static_cast<std::size_t>(index)]}, input, actionIds);
}

std::vector<GraphNode> GraphEngine::takeFired(std::vector<const GraphNode*> matched)
{
    std::erase_if(matched, [](const GraphNode* n) { return !n->enabled; });
    if (matched.empty()) return {};
    // Chains may change the graph (an action can open a window that edits
    // it), so dispatch works on copies of the fired nodes.
    std::vector<GraphNode> fired;
    fired.reserve(matched.size());
    for (const GraphNode* n : matched) fired.push_back(*n);
    publishFired(idsOf(matched), firedActionNodes_);
    return fired;
}

void GraphEngine::processTrigger(const TriggerDescriptor& trigger, std::uint8_t value,
                                 const std::vector<NodeID>& echoOf)
{
    if (suppressTriggerProcessing_) return;
    cancelSequencesByCancelTrigger(
        [&](const TriggerDescriptor& cancel) { return TriggerMatcher::matches(cancel, trigger, value); });

    auto matched = index_.matchingTriggers(trigger, value);
    if (!echoOf.empty())
        std::erase_if(matched, [&echoOf](const GraphNode* n) {
            return std::find(echoOf.begin(), echoOf.end(), n->id) != echoOf.end();
        });
    const std::vector<GraphNode> fired = takeFired(std::move(matched));
    if (fired.empty()) return;

    std::unordered_set<NodeID> actionIds;
    for (const GraphNode& node : fired) {
        if (!passesAppScope(node.kind)) continue;
        ChainInput input{value, std::nullopt, echoOf};
        input.cause.push_back(node.id);
        switch (node.kind.type()) {
        case NodeKind::Type::cycleTrigger: runCycleStep(node, input, actionIds); break;
        case NodeKind::Type::sequenceTrigger:
            if (debounceSequenceStart(node.id)) sequences_->start(node, std::move(input));
            break;
        default: chains_->execute(index_.nodesConnected(node.id), input, actionIds); break;
        }
    }
    setFiredActionNodes(std::move(actionIds));
    scheduleHighlightEnd();
}

void GraphEngine::processGestureMessage(const GestureMessage& message)
{
    if (suppressTriggerProcessing_) return;
    cancelSequencesByCancelTrigger(
        [&](const TriggerDescriptor& cancel) { return TriggerMatcher::matches(cancel, message); });

    if (learnGestureCallback_) {
        auto callback = std::move(learnGestureCallback_);
        learnGestureCallback_ = nullptr;
        callback(message);
        emit learnGestureChanged();
    }

    const std::vector<GraphNode> fired = takeFired(index_.matchingTriggers(message));
    if (fired.empty()) return;

    std::unordered_set<NodeID> actionIds;
    bool magnitudesChanged = false;
    for (const GraphNode& node : fired) {
        if (!passesAppScope(node.kind)) continue;
        switch (node.kind.type()) {
        case NodeKind::Type::cycleTrigger:
            if (passesKeySwipeCooldown(node)) runCycleStep(node, {0, message.magnitude, {node.id}}, actionIds);
            break;
        case NodeKind::Type::sequenceTrigger:
            currentMagnitudes_[node.id] = message.magnitude;
            magnitudesChanged = true;
            if (debounceSequenceStart(node.id)) sequences_->start(node, {0, message.magnitude, {node.id}});
            break;
        default:
            if (!passesKeySwipeCooldown(node)) break;
            currentMagnitudes_[node.id] = message.magnitude;
            magnitudesChanged = true;
            chains_->execute(index_.nodesConnected(node.id), {0, message.magnitude, {node.id}}, actionIds);
            break;
        }
    }
    if (magnitudesChanged) emit currentMagnitudesChanged();
    setFiredActionNodes(std::move(actionIds));
    scheduleHighlightEnd();
}

void GraphEngine::runScrollRotateEntry(const NodeID& nodeID, std::uint8_t currentValue)
{
    const GraphNode* node = index_.node(nodeID);
    if (!node) return;
    const auto* action = node->kind.get<ActionDefinition>();
    if (!action) return;
    const ActionDefinition definition = *action;
    if (services_.actions->run(definition, currentValue, std::nullopt) == ActionRunner::Outcome::accessibilityDenied)
        refreshSystemPermissions();
    firedActionNodes_.insert(nodeID);
    emit firedNodesChanged();
    services_.scheduler->schedule(highlightSeconds, this, [this, nodeID] {
        if (firedActionNodes_.erase(nodeID) > 0) emit firedNodesChanged();
    });
}

std::uint64_t GraphEngine::setLearnGestureCallback(std::function<void(const GestureMessage&)> callback)
{
    learnGestureCallback_ = std::move(callback);
    ++learnGestureTicket_;
    emit learnGestureChanged();
    return learnGestureTicket_;
}

void GraphEngine::cancelLearnGesture(std::uint64_t ticket)
{
    if (ticket == 0 || ticket != learnGestureTicket()) return;
    learnGestureCallback_ = nullptr;
    emit learnGestureChanged();
}

// --- Cycles and sequences --------------------------------------------------

std::int64_t GraphEngine::getCycleIndex(const NodeID& node, std::int64_t totalActions) const
{
    return cycles_.index(node, totalActions);
}

void GraphEngine::advanceCycleIndex(const NodeID& node, std::int64_t totalActions,
                                    CycleTriggerDefinition::CycleDirection direction)
{
    if (totalActions <= 0) return;
    cycles_.advance(node, totalActions, direction);
    emit cycleIndicesChanged();
}

void GraphEngine::resetCycleIndex(const NodeID& node)
{
    cycles_.reset(node);
    emit cycleIndicesChanged();
}

void GraphEngine::cancelSequence(const NodeID& node) { sequences_->cancel(node); }

void GraphEngine::cancelAllSequences() { sequences_->cancelAll(); }

}  // namespace vantrel
