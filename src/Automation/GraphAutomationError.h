#pragma once

#include "Automation/GraphValidationReport.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {

// Why a graph could not be inspected, validated or patched. `what()` (also
// `errorDescription()`) is the readable text.
class GraphAutomationError : public std::runtime_error {
public:
    enum class Kind {
        fileNotFound,             // detail: the path
        unsupportedPatchVersion,  // version
        invalidPatch,             // detail: what is wrong
        invalidReference,         // detail: the reference that matches nothing
        duplicateReference,       // detail: the alias already in use
        validationFailed,         // issues: the error issues of the patched graph
    };

    static GraphAutomationError fileNotFound(std::string path);
    static GraphAutomationError unsupportedPatchVersion(std::int64_t version);
    static GraphAutomationError invalidPatch(std::string message);
    static GraphAutomationError invalidReference(std::string reference);
    static GraphAutomationError duplicateReference(std::string reference);
    static GraphAutomationError validationFailed(std::vector<GraphValidationIssue> issues);

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    std::int64_t version() const { return version_; }
    const std::vector<GraphValidationIssue>& issues() const { return issues_; }
    std::string errorDescription() const { return what(); }

private:
    GraphAutomationError(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}

    Kind kind_;
    std::string detail_;
    std::int64_t version_ = 0;
    std::vector<GraphValidationIssue> issues_;
};

}  // namespace vantrel
