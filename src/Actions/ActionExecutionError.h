#pragma once

#include <string>

namespace vantrel {

// Why an action could not be performed. Senders return it (optionally)
// instead of failing; two errors are equal when their kind and tag are.
class ActionExecutionError {
public:
    enum class Kind { eventCreationFailed, accessibilityPermissionDenied };

    // A system event, event source or desktop request could not be made;
    // `tag` names what ("keyDown", "mouseMove", "Path does not exist", ...).
    static ActionExecutionError eventCreationFailed(std::string tag);
    // The process may not post input, so nothing was posted.
    static ActionExecutionError accessibilityPermissionDenied();

    Kind kind() const { return kind_; }
    const std::string& tag() const { return tag_; }

    friend bool operator==(const ActionExecutionError&, const ActionExecutionError&) = default;

private:
    ActionExecutionError(Kind kind, std::string tag);

    Kind kind_;
    std::string tag_;
};

}  // namespace vantrel
