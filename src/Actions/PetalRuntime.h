#pragma once

#include "Actions/PetalPresentationRequest.h"

#include <optional>
#include <string>

namespace vantrel {

// What the services ask of the Petal runtime, which lives in the view layer:
// it implements this and registers itself at start-up. Main thread only.
class PetalRuntime {
public:
    virtual ~PetalRuntime() = default;

    // Closes an open Petal and shows the requested one; reports failures to
    // the system log itself, and answers why nothing could be shown (none
    // when the Petal is shown), for callers that tell the user.
    virtual std::optional<std::string> present(const PetalPresentationRequest& request) = 0;
    // The input holding an overlay open was released.
    virtual void handleTriggerEnded() = 0;

    // The registered runtime; before one is registered, a stand-in that shows
    // nothing and logs why.
    static PetalRuntime& shared();
    // Not owned; nullptr unregisters.
    static void registerShared(PetalRuntime* runtime);
};

}  // namespace vantrel
