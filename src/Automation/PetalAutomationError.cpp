#include "Automation/PetalAutomationError.h"

namespace vantrel {

PetalAutomationError PetalAutomationError::unsupportedPatchVersion(std::int64_t version)
{
    PetalAutomationError error(Kind::unsupportedPatchVersion,
                               "Unsupported petal patch version " + std::to_string(version) + ".");
    error.version_ = version;
    return error;
}

PetalAutomationError PetalAutomationError::invalidPatch(std::string message)
{
    PetalAutomationError error(Kind::invalidPatch, "Invalid petal patch: " + message);
    error.detail_ = std::move(message);
    return error;
}

PetalAutomationError PetalAutomationError::invalidReference(std::string reference)
{
    PetalAutomationError error(Kind::invalidReference, "No petal object matches reference '" + reference + "'.");
    error.detail_ = std::move(reference);
    return error;
}

PetalAutomationError PetalAutomationError::petalNotFound(std::string text)
{
    PetalAutomationError error(Kind::petalNotFound, "Petal not found: " + text);
    error.detail_ = std::move(text);
    return error;
}

PetalAutomationError PetalAutomationError::validationFailed(std::vector<std::string> messages)
{
    std::string text = "Petal validation failed: ";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) text += "; ";
        text += messages[i];
    }
    PetalAutomationError error(Kind::validationFailed, text);
    error.messages_ = std::move(messages);
    return error;
}

}  // namespace vantrel
