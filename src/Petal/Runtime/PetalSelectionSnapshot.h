#pragma once

#include <optional>

namespace vantrel {

// What a shown Petal has selected: the leaf (its position in the ordered
// leaves), the entry scrolled to on it, whether the pointer is inside the
// centre's dead zone, and the bubble chosen in an open directional split.
struct PetalSelectionSnapshot {
    std::optional<int> leafIndex;
    int entryIndex = 0;
    bool inDeadZone = false;
    std::optional<int> directionalEntryIndex;

    friend bool operator==(const PetalSelectionSnapshot&, const PetalSelectionSnapshot&) = default;
};

}  // namespace vantrel
