#include "Actions/ActionExecutionError.h"

#include <utility>

namespace vantrel {

ActionExecutionError::ActionExecutionError(Kind kind, std::string tag) : kind_(kind), tag_(std::move(tag)) {}

ActionExecutionError ActionExecutionError::eventCreationFailed(std::string tag)
{
    return ActionExecutionError(Kind::eventCreationFailed, std::move(tag));
}

ActionExecutionError ActionExecutionError::accessibilityPermissionDenied()
{
    return ActionExecutionError(Kind::accessibilityPermissionDenied, {});
}

}  // namespace vantrel
