#pragma once

#include "Petal/Models/PetalEntry.h"

#include <map>
#include <vector>

namespace vantrel {

// Where the animations of a flower stand in one frame: how far each leaf has
// grown into its highlight (0 rest, 1 highlighted; springs may overshoot),
// and the split bubbles being shown or taken away.
struct PetalFlowerFrame {
    struct Bubbles {
        int leafIndex = 0;
        double bearing = 0;                // the leaf's centre line
        std::vector<PetalEntry> entries;
        std::vector<double> appearance;    // per entry: 0 gone ... 1 fully shown
        std::vector<double> labelScale;    // per entry: 1, or grown while selected
    };

    // A leaf missing here is drawn at rest in its current state.
    std::map<int, double> highlight;
    std::vector<Bubbles> bubbles;
};

}  // namespace vantrel
