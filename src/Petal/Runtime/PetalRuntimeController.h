#pragma once

#include "Actions/PetalRuntime.h"

#include <functional>

namespace vantrel {

class PetalStore;

// The Petal runtime of the application: presents the Petals that show-Petal
// actions ask for. Until the overlay that draws them exists, a request loads
// the Petal from the store (so a missing or broken Petal is reported as it
// will be then), shows nothing and says so to its caller.
class PetalRuntimeController final : public PetalRuntime {
public:
    explicit PetalRuntimeController(PetalStore& store);
    // Registered as the runtime that actions reach; created on first use.
    static PetalRuntimeController& shared();

    std::optional<std::string> present(const PetalPresentationRequest& request) override;
    void handleTriggerEnded() override;

private:
    PetalStore& store_;
};

}  // namespace vantrel
