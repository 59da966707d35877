#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// Everything a flower view shows, as its host gives it: the Petal, what is
// selected, the centre's texts, the style to draw with, how the view
// behaves, and where it reports taps and hovers. Leaf indices are positions
// in the Petal's ordered leaves.
struct PetalFlowerContent {
    PetalDefinition definition;
    PetalSelectionSnapshot selection;
    std::string centerLabel;
    std::string subtitle;
    PetalFlowerStyle style;
    bool interactive = false;   // taps on leaves reach `onSelectLeaf`
    bool showBackdrop = false;  // the editor preview's card behind the flower
    bool isSticky = false;      // the centre shows the close hint; a click on it in the dead zone closes
    std::optional<int> expandedSplitLeafIndex;
    std::function<void(int)> onSelectLeaf;
    std::function<void(std::optional<int>)> onHoverLeaf;  // every pointer move, while set
    std::function<void()> onCloseSticky;

    // Drawn in the shared style manager's current style.
    static PetalFlowerContent make(PetalDefinition definition, PetalSelectionSnapshot selection, std::string centerLabel,
                                   std::string subtitle);

    // Whether leaf `index` is drawn highlighted: selected, with the pointer
    // outside the dead zone.
    bool isHighlighted(int index) const { return selection.leafIndex == index && !selection.inDeadZone; }
    // The centre's second line: the close hint while sticky in the dead zone.
    std::string centerSubtitle() const;
};

}  // namespace vantrel
