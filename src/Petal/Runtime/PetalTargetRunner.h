#pragma once

#include "Petal/Models/PetalEntry.h"

namespace vantrel {

class Clipboard;
class PetalGraphStore;
class PetalScreenTools;

// Runs what a chosen Petal entry stands for, through the backend of its
// kind: actions through the action executor (its errors are the senders'
// to report), the entry's own flow graph from the graph store, the
// clipboard, folders and applications as actions, the screen tools through
// their shared controllers. Main thread only.
class PetalTargetRunner {
public:
    PetalTargetRunner(PetalGraphStore& graphs, Clipboard& clipboard, PetalScreenTools& tools);

    void run(const PetalEntry& entry) const;

    // A key combination waits until the overlay has gone, so that it
    // reaches the application the user works in.
    static bool runsAfterTeardown(const PetalTarget& target);

private:
    void runFlow(const PetalEntry& entry) const;

    PetalGraphStore& graphs_;
    Clipboard& clipboard_;
    PetalScreenTools& tools_;
};

}  // namespace vantrel
