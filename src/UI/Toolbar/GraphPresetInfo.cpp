#include "UI/Toolbar/GraphPresetInfo.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Storage/AtomicFile.h"
#include "Engine/VantrelPresetDocument.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

// The graph of a preset document or, failing that, of a bare graph file.
std::optional<Graph> graphIn(const std::string& text)
{
    try {
        return json::decodeDocument<VantrelPresetDocument>(text).graph;
    } catch (const json::DecodeError&) {
    }
    try {
        return json::decodeDocument<Graph>(text);
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

QString GraphPresetInfo::standardized(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::optional<GraphPresetInfo> GraphPresetInfo::fromFile(const QString& path)
{
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    if (!modified.isValid()) return std::nullopt;
    const auto bytes = AtomicFile::read(path);
    if (!bytes) return std::nullopt;
    const auto graph = graphIn(bytes->toStdString());
    if (!graph) return std::nullopt;

    GraphPresetInfo info;
    info.id = standardized(path);
    info.name = file.completeBaseName();
    info.graphName = QString::fromStdString(graph->name);
    info.path = path;
    info.modifiedDate = modified;
    info.nodeCount = static_cast<int>(graph->nodes.size());
    info.connectionCount = static_cast<int>(graph->connections.size());
    for (const GraphNode& node : graph->nodes) {
        switch (node.kind.type()) {
        case NodeKind::Type::trigger:
        case NodeKind::Type::cycleTrigger:
        case NodeKind::Type::sequenceTrigger: ++info.triggerCount; break;
        case NodeKind::Type::action: ++info.actionCount; break;
        default: break;
        }
    }
    return info;
}

}  // namespace vantrel
