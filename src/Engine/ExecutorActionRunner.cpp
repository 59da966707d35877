#include "Engine/ExecutorActionRunner.h"

#include "Actions/ActionExecutor.h"

namespace vantrel {

ActionRunner::Outcome ExecutorActionRunner::run(const ActionDefinition& action, std::uint8_t value,
                                                std::optional<double> magnitude)
{
    const auto error = ActionExecutor::execute(action.output, action.midiDestinations, value, magnitude);
    if (!error) return Outcome::performed;
    return error->kind() == ActionExecutionError::Kind::accessibilityPermissionDenied ? Outcome::accessibilityDenied
                                                                                      : Outcome::failed;
}

ExecutorActionRunner& ExecutorActionRunner::shared()
{
    static ExecutorActionRunner runner;
    return runner;
}

}  // namespace vantrel
