#include "Engine/GraphIndex.h"

#include "Core/HashCombine.h"
#include "Engine/TriggerMatcher.h"

#include <algorithm>

namespace vantrel {

namespace {

int passOf(NodeKind::Type type)
{
    switch (type) {
    case NodeKind::Type::trigger: return 0;
    case NodeKind::Type::cycleTrigger: return 1;
    case NodeKind::Type::sequenceTrigger: return 2;
    default: return -1;
    }
}

}  // namespace

std::size_t GraphIndex::KeyHash::operator()(const Key& k) const noexcept
{
    std::size_t seed = k.type;
    hashAppend(seed, k.a);
    hashAppend(seed, k.b);
    return seed;
}

// MIDI triggers are keyed without their source (0 means any) and bounds; the
// full rule is applied to the few candidates.
GraphIndex::Key GraphIndex::keyOf(const TriggerDescriptor& trigger)
{
    const auto type = static_cast<std::uint8_t>(trigger.type());
    if (const auto* midi = trigger.midi()) return {type, midi->status, midi->data1};
    if (const auto* key = trigger.keyboard()) return {type, key->keyCode, key->modifiers};
    if (const auto* mouse = trigger.mouse()) return {type, static_cast<std::uint64_t>(mouse->buttonNumber), mouse->modifiers};
    const auto* gesture = trigger.gesture();
    return {type, static_cast<std::uint64_t>(gesture->gestureType), gesture->modifiers};
}

GraphIndex::GraphIndex(const Graph& graph) : graph_(&graph)
{
    nodes_.reserve(graph.nodes.size());
    for (std::size_t pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
            const GraphNode& node = graph.nodes[i];
            if (pass == 0) nodes_.emplace(node.id, &node);  // keeps the first of repeated ids
            if (passOf(node.kind.type()) != static_cast<int>(pass)) continue;
            triggers_[keyOf(*TriggerMatcher::triggerOf(node.kind))].push_back(i);
        }
    }
    for (const auto& c : graph.connections)
        if (c.enabled) outgoing_[c.fromNode].push_back(c.toNode);
}

std::vector<const GraphNode*> GraphIndex::collect(const Key& key, const auto& matches) const
{
    std::vector<const GraphNode*> out;
    const auto it = triggers_.find(key);
    if (it == triggers_.end()) return out;
    for (const std::size_t i : it->second) {
        const GraphNode& node = graph_->nodes[i];
        if (matches(*TriggerMatcher::triggerOf(node.kind))) out.push_back(&node);
    }
    return out;
}

std::vector<const GraphNode*> GraphIndex::matchingTriggers(const TriggerDescriptor& input, std::uint8_t value) const
{
    return collect(keyOf(input),
                   [&](const TriggerDescriptor& trigger) { return TriggerMatcher::matches(trigger, input, value); });
}

std::vector<const GraphNode*> GraphIndex::matchingTriggers(const GestureMessage& message) const
{
    const Key key{static_cast<std::uint8_t>(TriggerDescriptor::Type::gesture),
                  static_cast<std::uint64_t>(message.gesture.gestureType), message.gesture.modifiers};
    return collect(key, [&](const TriggerDescriptor& trigger) { return TriggerMatcher::matches(trigger, message); });
}

const GraphNode* GraphIndex::node(const NodeID& id) const
{
    const auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second;
}

std::vector<GraphNode> GraphIndex::nodesConnected(const NodeID& from) const
{
    std::vector<GraphNode> out;
    const auto it = outgoing_.find(from);
    if (it == outgoing_.end()) return out;
    for (const NodeID& target : it->second)
        if (const GraphNode* n = node(target)) out.push_back(*n);
    return out;
}

std::vector<GraphNode> GraphIndex::actionNodesConnectedInOrder(const NodeID& from) const
{
    std::vector<GraphNode> out = nodesConnected(from);
    std::erase_if(out, [](const GraphNode& n) { return n.kind.type() != NodeKind::Type::action; });
    return out;
}

}  // namespace vantrel
