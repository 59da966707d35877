#pragma once

#include "Core/OutputType.h"
#include "Engine/ScrollRotateEntry.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vantrel {

// The control-change streams of one kind of action node (scroll-to-CC or
// rotate-to-CC): each listed node keeps a precise value within 0-127 that
// starts at 64 and moves with the motion; only changes of its rounded value
// are reported.
class ContinuousCCTable {
public:
    static constexpr std::uint8_t startValue = 64;

    explicit ContinuousCCTable(OutputType::Case kind) : kind_(kind) {}

    // Keeps the entries of this table's kind, in order. Nodes that stay keep
    // their values; new nodes start at 64; nodes that left are forgotten.
    // Returns the ids that left.
    std::vector<NodeID> update(const std::vector<ScrollRotateEntry>& entries);

    // Moves the node's precise value by `delta` within 0-127; the new rounded
    // value when it changed, none otherwise (or when the node is not listed).
    std::optional<std::uint8_t> step(const NodeID& node, double delta);

    std::uint8_t currentValue(const NodeID& node) const;
    const std::vector<ScrollRotateEntry>& entries() const { return entries_; }

private:
    OutputType::Case kind_;
    std::vector<ScrollRotateEntry> entries_;
    std::unordered_map<NodeID, double> precise_;
    std::unordered_map<NodeID, std::uint8_t> current_;
};

}  // namespace vantrel
