#pragma once

#include "Actions/PetalPresentationRequest.h"
#include "Actions/PetalPresentationResult.h"

namespace vantrel {

// What the services ask of the Petal runtime, which lives in the view layer:
// it implements this and registers itself at start-up. Main thread only.
class PetalRuntime {
public:
    virtual ~PetalRuntime() = default;

    // Closes an open Petal and shows the requested one. A failure goes to
    // the system log and back to the caller, which may show it.
    virtual PetalPresentationResult present(const PetalPresentationRequest& request) = 0;
    // The input holding an overlay open was released.
    virtual void handleTriggerEnded() = 0;

    // The registered runtime; before one is registered, a stand-in that shows
    // nothing and logs why.
    static PetalRuntime& shared();
    // Not owned; nullptr unregisters.
    static void registerShared(PetalRuntime* runtime);
};

}  // namespace vantrel
