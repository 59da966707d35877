#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {

// Why a Petal patch could not be applied. `what()` (also
// `errorDescription()`) is the readable text.
class PetalAutomationError : public std::runtime_error {
public:
    enum class Kind {
        unsupportedPatchVersion,  // version
        invalidPatch,             // detail: what is wrong
        invalidReference,         // detail: the leaf or entry reference that finds nothing
        petalNotFound,            // detail: what was looked for
        validationFailed,         // messages: the validator's error messages
    };

    static PetalAutomationError unsupportedPatchVersion(std::int64_t version);
    static PetalAutomationError invalidPatch(std::string message);
    static PetalAutomationError invalidReference(std::string reference);
    static PetalAutomationError petalNotFound(std::string text);
    static PetalAutomationError validationFailed(std::vector<std::string> messages);

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    std::int64_t version() const { return version_; }
    const std::vector<std::string>& messages() const { return messages_; }
    std::string errorDescription() const { return what(); }

private:
    PetalAutomationError(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}

    Kind kind_;
    std::string detail_;
    std::int64_t version_ = 0;
    std::vector<std::string> messages_;
};

}  // namespace vantrel
