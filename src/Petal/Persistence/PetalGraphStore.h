#pragma once

#include "Core/Graph.h"
#include "Core/Uuid.h"

#include <QString>

#include <optional>
#include <string>

namespace vantrel {

// Keeps the flow graph of each Petal entry that has one, as a bare graph file
// named after the entry's id in the per-user folder "PetalGraphs". Files are
// found by the entry id alone: no stored path is ever used to find or write
// one. Holds nothing in memory; there are no backups of these files.
//
// Main thread only. File operations may throw PetalGraphStoreError.
class PetalGraphStore {
public:
    // The shared store on the user's folder, looked up on each call.
    static PetalGraphStore& shared();

    // `directory` replaces the user's folder (for tests and tools).
    explicit PetalGraphStore(std::optional<QString> directory = std::nullopt);

    QString directoryPath() const;  // not created by asking
    // The entry's file: the id's canonical upper-case text + ".json".
    QString filePath(const Uuid& entryID) const;
    void ensureDirectory() const;
    bool exists(const Uuid& entryID) const;

    Graph load(const Uuid& entryID) const;
    // The stored graph (its stored name kept), or else the starting graph
    // with `name`, stored first. A file that does not decode is never
    // replaced: that fails instead.
    Graph loadOrCreate(const Uuid& entryID, const std::string& name) const;
    // Writes atomically, replacing any earlier graph of the entry.
    void save(const Graph& graph, const Uuid& entryID) const;
    // Gives entry `to` a copy of entry `from`'s graph file, byte for byte
    // (one that does not decode stays as it is); false when `from` has none.
    bool copy(const Uuid& from, const Uuid& to) const;
    // Removes the entry's graph file; an entry without one is no failure.
    void remove(const Uuid& entryID) const;

    // One enabled action node, "Petal Action", opening "~/Downloads" at (280, 180).
    static Graph templateGraph(const std::string& name);

    // Runs every enabled action node once, top to bottom then left to
    // right, through the action executor with no MIDI destination list (all
    // destinations). Connections and other node kinds play no part; a failed
    // action does not stop the rest.
    static void executeActions(const Graph& graph);

private:
    Graph readGraph(const QString& path) const;

    std::optional<QString> directory_;
};

}  // namespace vantrel
