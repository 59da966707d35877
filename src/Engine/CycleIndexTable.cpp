#include "Engine/CycleIndexTable.h"

namespace vantrel {

namespace {

template <class Map>
std::int64_t valueOr(const Map& map, const NodeID& node, std::int64_t fallback)
{
    const auto it = map.find(node);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

std::int64_t CycleIndexTable::index(const NodeID& node, std::int64_t totalActions) const
{
    if (totalActions <= 0) return 0;
    return valueOr(indices_, node, 0) % totalActions;
}

void CycleIndexTable::advance(const NodeID& node, std::int64_t n, CycleTriggerDefinition::CycleDirection direction)
{
    if (n <= 0) return;
    using D = CycleTriggerDefinition::CycleDirection;
    const std::int64_t current = valueOr(indices_, node, 0) % n;
    std::int64_t next = 0;
    switch (direction) {
    case D::forward: next = (current + 1) % n; break;
    case D::backward: next = (current - 1 + n) % n; break;
    case D::alternate: {
        if (n == 1) {
            directions_[node] = 1;
            break;
        }
        const std::int64_t step = valueOr(directions_, node, 1);
        next = current + step;
        if (next >= n) {
            next = n - 2;
            directions_[node] = -1;
        } else if (next < 0) {
            next = 1;
            directions_[node] = 1;
        } else {
            directions_[node] = step;
        }
        break;
    }
    }
    indices_[node] = next;
}

void CycleIndexTable::reset(const NodeID& node)
{
    indices_[node] = 0;
    directions_[node] = 1;
}

void CycleIndexTable::clear()
{
    indices_.clear();
    directions_.clear();
}

}  // namespace vantrel
