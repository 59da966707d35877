#include "Automation/GraphAutomationError.h"

namespace vantrel {

GraphAutomationError GraphAutomationError::fileNotFound(std::string path)
{
    GraphAutomationError error(Kind::fileNotFound, "No Vantrel graph exists at " + path + ".");
    error.detail_ = std::move(path);
    return error;
}

GraphAutomationError GraphAutomationError::unsupportedPatchVersion(std::int64_t version)
{
    GraphAutomationError error(Kind::unsupportedPatchVersion,
                               "Unsupported graph patch version " + std::to_string(version) + ".");
    error.version_ = version;
    return error;
}

GraphAutomationError GraphAutomationError::invalidPatch(std::string message)
{
    GraphAutomationError error(Kind::invalidPatch, "Invalid graph patch: " + message);
    error.detail_ = std::move(message);
    return error;
}

GraphAutomationError GraphAutomationError::invalidReference(std::string reference)
{
    GraphAutomationError error(Kind::invalidReference, "No graph object matches reference '" + reference + "'.");
    error.detail_ = std::move(reference);
    return error;
}

GraphAutomationError GraphAutomationError::duplicateReference(std::string reference)
{
    GraphAutomationError error(Kind::duplicateReference,
                               "The patch reference '" + reference + "' is already in use.");
    error.detail_ = std::move(reference);
    return error;
}

GraphAutomationError GraphAutomationError::validationFailed(std::vector<GraphValidationIssue> issues)
{
    std::string text = "Graph validation failed: ";
    bool first = true;
    for (const GraphValidationIssue& issue : issues) {
        if (!issue.isError()) continue;
        if (!first) text += "; ";
        text += issue.message;
        first = false;
    }
    GraphAutomationError error(Kind::validationFailed, text);
    error.issues_ = std::move(issues);
    return error;
}

}  // namespace vantrel
