#pragma once

#include "Engine/ActionRunner.h"

namespace vantrel {

// Performs action nodes through the action executor and its senders.
class ExecutorActionRunner final : public ActionRunner {
public:
    Outcome run(const ActionDefinition& action, std::uint8_t value, std::optional<double> magnitude) override;

    static ExecutorActionRunner& shared();
};

}  // namespace vantrel
