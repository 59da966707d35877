#pragma once

#include "UI/Canvas/NodeCardLayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vantrel {

// Measured card layouts by node id, so that a redraw for a zoom, a pan or a
// node drag lays out no text. After the graph changes, each layout is
// checked once against what its card shows (kind, title, summary, enabled
// state, label text) and measured again only when that differs.
class NodeCardLayoutCache {
public:
    // The graph was assigned: every layout is checked again at its next use.
    void graphChanged() { ++generation_; }
    // Forgets every layout (the fonts changed).
    void clear() { entries_.clear(); }

    const NodeCardLayout& layout(const GraphNode& node, const CanvasLook& look);
    // Measures the nodes never measured before, their texts laid out
    // together (see CardTextCache::prepare): a graph's first frame.
    void measureNew(const std::vector<const GraphNode*>& nodes, const CanvasLook& look);
    // The layout last measured for the node, possibly from before the
    // graph changed; none when it was never measured. Cheap: for culling.
    const NodeCardLayout* lastLayout(const NodeID& id);

    // Drops the layouts of nodes that were not asked for since the last
    // call; keeps the cache from growing with deleted nodes.
    void sweep();

private:
    struct Entry {
        NodeCardLayout layout;
        QString fingerprint;
        std::uint64_t generation = 0;
        bool used = true;
    };

    static QStringList summaryRows(const GraphNode& node);
    static QString fingerprint(const GraphNode& node, const QStringList& rows);

    std::unordered_map<NodeID, Entry> entries_;
    std::uint64_t generation_ = 1;
};

}  // namespace vantrel
