#include "Petal/Persistence/PetalGraphStore.h"

#include "Actions/ActionExecutor.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Petal/Persistence/PetalGraphStoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <vector>

namespace vantrel {

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

}  // namespace

PetalGraphStore& PetalGraphStore::shared()
{
    static PetalGraphStore store;
    return store;
}

PetalGraphStore::PetalGraphStore(std::optional<QString> directory) : directory_(std::move(directory)) {}

QString PetalGraphStore::directoryPath() const
{
    return directory_ ? *directory_ : AppPaths::supportSubdirectory(QStringLiteral("PetalGraphs"));
}

QString PetalGraphStore::filePath(const Uuid& entryID) const
{
    return QDir(directoryPath()).filePath(QString::fromStdString(entryID.toString()) + QStringLiteral(".json"));
}

void PetalGraphStore::ensureDirectory() const
{
    const QString folder = directoryPath();
    if (!QDir().mkpath(folder)) throw PetalGraphStoreError::io("Cannot create the folder " + text(folder) + ".");
}

bool PetalGraphStore::exists(const Uuid& entryID) const
{
    return QFileInfo::exists(filePath(entryID));
}

Graph PetalGraphStore::readGraph(const QString& path) const
{
    QString failure;
    const std::optional<QByteArray> bytes = AtomicFile::read(path, failure);
    if (!bytes) throw PetalGraphStoreError::io("Cannot read the Petal graph file " + text(path) + ": " + text(failure));
    try {
        return json::decodeDocument<Graph>(std::string_view(bytes->constData(), bytes->size()));
    } catch (const json::DecodeError&) {
        throw PetalGraphStoreError::decodeFailed();
    } catch (const std::bad_alloc&) {
        throw PetalGraphStoreError::io("There is not enough memory to read the Petal graph file " + text(path) + ".");
    }
}

Graph PetalGraphStore::load(const Uuid& entryID) const
{
    const QString path = filePath(entryID);
    if (!QFileInfo::exists(path)) throw PetalGraphStoreError::notFound(entryID);
    return readGraph(path);
}

Graph PetalGraphStore::loadOrCreate(const Uuid& entryID, const std::string& name) const
{
    ensureDirectory();
    const QString path = filePath(entryID);
    if (QFileInfo::exists(path)) return readGraph(path);
    Graph graph = templateGraph(name);
    save(graph, entryID);
    return graph;
}

void PetalGraphStore::save(const Graph& graph, const Uuid& entryID) const
{
    ensureDirectory();
    const QString path = filePath(entryID);
    std::string encoded;
    try {
        // A graph is saved again and again over its own file, at about its size.
        encoded = json::writeDocument(graph, {.pretty = true, .sortKeys = true}, AtomicFile::sizeHint(path));
    } catch (const json::EncodeError&) {
        throw PetalGraphStoreError::encodeFailed();
    }
    if (auto failure = AtomicFile::write(path, encoded))
        throw PetalGraphStoreError::io("Cannot write the Petal graph file " + text(path) + ": " + text(*failure));
}

bool PetalGraphStore::copy(const Uuid& from, const Uuid& to) const
{
    const QString source = filePath(from);
    if (!QFileInfo::exists(source)) return false;
    QString failure;
    const std::optional<QByteArray> bytes = AtomicFile::read(source, failure);
    if (!bytes)
        throw PetalGraphStoreError::io("Cannot read the Petal graph file " + text(source) + ": " + text(failure));
    ensureDirectory();
    const QString target = filePath(to);
    if (auto failure = AtomicFile::write(target, *bytes))
        throw PetalGraphStoreError::io("Cannot write the Petal graph file " + text(target) + ": " + text(*failure));
    return true;
}

void PetalGraphStore::remove(const Uuid& entryID) const
{
    QFile file(filePath(entryID));
    if (file.exists() && !file.remove())
        throw PetalGraphStoreError::io("Cannot delete the Petal graph file " + text(file.fileName()) + ": "
                                       + text(file.errorString()));
}

Graph PetalGraphStore::templateGraph(const std::string& name)
{
    ActionDefinition action{.output = OutputType::OpenFinderPath{"~/Downloads"}, .name = "Petal Action",
                            .midiDestinations = {}};
    return Graph(name, {GraphNode(std::move(action), Point{280, 180}, true, NodeID())});
}

void PetalGraphStore::executeActions(const Graph& graph)
{
    std::vector<GraphNode> nodes;
    for (GraphNode& node : graph.actionNodes())
        if (node.enabled) nodes.push_back(std::move(node));
    std::stable_sort(nodes.begin(), nodes.end(), [](const GraphNode& a, const GraphNode& b) {
        if (a.position.y != b.position.y) return a.position.y < b.position.y;
        return a.position.x < b.position.x;
    });
    for (const GraphNode& node : nodes) {
        // The node's own destinations are not used: an entry's graph sends
        // its MIDI to every destination.
        if (const auto* action = node.kind.get<ActionDefinition>())
            (void)ActionExecutor::execute(action->output, {}, 0, std::nullopt);
    }
}

}  // namespace vantrel
