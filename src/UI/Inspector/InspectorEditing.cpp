#include "UI/Inspector/InspectorEditing.h"

#include "Core/Json/JsonWriter.h"
#include "Engine/GraphEngine.h"
#include "Platform/HapticFeedback.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasGraphEdits.h"
#include "UI/Canvas/Editing/CanvasSelection.h"
#include "UI/FilePanels/QtFilePanels.h"

#include <QSettings>

namespace vantrel {

namespace {

QStringList storedRecentPaths(const QSettings& userDefaults)
{
    const QVariant stored = userDefaults.value(QString::fromLatin1(InspectorEditing::recentPathsKey));
    // A one-entry list reads back as a plain string from the settings file.
    if (stored.typeId() == QMetaType::QStringList) return stored.toStringList();
    if (stored.typeId() == QMetaType::QString) return {stored.toString()};
    return {QStringLiteral("~/Documents"), QStringLiteral("~/Desktop"), QStringLiteral("~/Downloads"),
            QStringLiteral("/media"), QStringLiteral("~/Music")};
}

}  // namespace

InspectorEditing::InspectorEditing(GraphEngine& engine, CanvasState& canvas, QSettings& userDefaults)
    : engine_(engine), canvas_(canvas), userDefaults_(userDefaults), recentPaths_(storedRecentPaths(userDefaults))
{
}

Graph InspectorEditing::graph() const { return engine_.graph(); }

void InspectorEditing::assign(std::optional<Graph> graph)
{
    if (graph) engine_.setGraph(std::move(*graph));
}

std::optional<QString> InspectorEditing::validateAndRename(const NodeID& id, const QString& typed)
{
    const QString trimmed = typed.trimmed();
    std::optional<QString> shown;
    if (!trimmed.isEmpty()) {
        if (rename(id, trimmed.toStdString())) shown = trimmed;
    } else {
        for (const GraphNode& node : engine_.graph().nodes) {
            if (node.id != id) continue;
            shown = QString::fromStdString(node.kind.name());
            break;
        }
    }
    HapticFeedback::alignment();
    return shown;
}

bool InspectorEditing::rename(const NodeID& id, const std::string& name)
{
    if (canvas_.selectedNodeID() != id) return false;
    auto renamed = NodeRewrite::renaming(graph(), id, name);
    if (!renamed) return false;
    assign(std::move(renamed));
    return true;
}

void InspectorEditing::updateEnabled(const NodeID& id, bool enabled)
{
    assign(NodeRewrite::settingEnabled(graph(), id, enabled));
}

void InspectorEditing::deleteNode(const NodeID& id)
{
    engine_.cancelSequence(id);
    engine_.setGraph(CanvasGraphEdits::removingNode(graph(), id));
    CanvasSelection::removeNode(canvas_, id);
}

void InspectorEditing::updateTrigger(const NodeID& id, const std::function<TriggerDescriptor()>& build)
{
    update<TriggerDefinition>(id, [&build](TriggerDefinition definition) {
        definition.trigger = build();
        return definition;
    });
}

void InspectorEditing::updateCycleTrigger(
    const NodeID& id, const std::function<CycleTriggerDefinition(CycleTriggerDefinition)>& build)
{
    update<CycleTriggerDefinition>(id, build);
}

void InspectorEditing::updateSequenceTrigger(
    const NodeID& id, const std::function<SequenceTriggerDefinition(SequenceTriggerDefinition)>& build)
{
    update<SequenceTriggerDefinition>(id, build);
}

void InspectorEditing::restoreKind(const NodeID& id, NodeKind kind)
{
    const GraphNode* node = engine_.index().node(id);
    if (!node) return;
    kind.setName(node->kind.name());
    // Compared as stored: the kinds' own equality leaves settings out (a
    // mouse trigger's hold time).
    if (json::writeDocument(kind) == json::writeDocument(node->kind)) return;
    assign(NodeRewrite::restoringKind(graph(), id, std::move(kind)));
}

void InspectorEditing::chooseTriggerType(const NodeID& id, TriggerUIType type)
{
    HapticFeedback::selection();
    const TriggerDescriptor chosen = TriggerUITypes::defaultDescriptor(type);
    const GraphNode* node = engine_.index().node(id);
    if (!node) return;
    switch (node->kind.type()) {
    case NodeKind::Type::trigger: updateTrigger(id, [&chosen] { return chosen; }); break;
    case NodeKind::Type::cycleTrigger:
        updateCycleTrigger(id, [&chosen](CycleTriggerDefinition definition) {
            definition.trigger = chosen;
            return definition;
        });
        break;
    case NodeKind::Type::sequenceTrigger:
        updateSequenceTrigger(id, [&chosen](SequenceTriggerDefinition definition) {
            definition.trigger = chosen;
            return definition;
        });
        break;
    default: break;
    }
}

void InspectorEditing::addToRecents(const QString& path)
{
    recentPaths_.removeAll(path);
    recentPaths_.prepend(path);
    while (recentPaths_.size() > maxRecentPaths) recentPaths_.removeLast();
    userDefaults_.setValue(QString::fromLatin1(recentPathsKey), recentPaths_);
}

FilePanels& InspectorEditing::filePanels() const
{
    return filePanels_ ? *filePanels_ : QtFilePanels::shared();
}

}  // namespace vantrel
