#include "Input/ContinuousCCTable.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vantrel {

namespace {

// Nearest integer, halves away from zero; the value is always within 0-127.
std::uint8_t rounded(double value) { return static_cast<std::uint8_t>(std::lround(value)); }

}  // namespace

std::vector<NodeID> ContinuousCCTable::update(const std::vector<ScrollRotateEntry>& entries)
{
    entries_.clear();
    std::unordered_set<NodeID> kept;
    for (const auto& entry : entries) {
        if (entry.output.kind() != kind_) continue;
        entries_.push_back(entry);
        kept.insert(entry.nodeID);
        if (!precise_.contains(entry.nodeID)) {
            const auto it = current_.find(entry.nodeID);
            const std::uint8_t value = it == current_.end() ? startValue : it->second;
            precise_[entry.nodeID] = value;
            current_[entry.nodeID] = value;
        }
    }
    std::vector<NodeID> gone;
    for (auto it = precise_.begin(); it != precise_.end();) {
        if (kept.contains(it->first)) {
            ++it;
            continue;
        }
        gone.push_back(it->first);
        current_.erase(it->first);
        it = precise_.erase(it);
    }
    return gone;
}

std::optional<std::uint8_t> ContinuousCCTable::step(const NodeID& node, double delta)
{
    const auto it = precise_.find(node);
    if (it == precise_.end() || !std::isfinite(delta)) return std::nullopt;
    const std::uint8_t oldValue = rounded(it->second);
    it->second = std::clamp(it->second + delta, 0.0, 127.0);
    const std::uint8_t newValue = rounded(it->second);
    if (newValue == oldValue) return std::nullopt;
    current_[node] = newValue;
    return newValue;
}

std::uint8_t ContinuousCCTable::currentValue(const NodeID& node) const
{
    const auto it = current_.find(node);
    return it == current_.end() ? startValue : it->second;
}

}  // namespace vantrel
