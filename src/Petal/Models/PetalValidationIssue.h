#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// One finding of the Petal validator: an error (the store refuses the Petal)
// or a warning (it passes). Not written to any file.
struct PetalValidationIssue {
    enum class Severity : std::uint8_t { error, warning };

    Severity severity = Severity::error;
    std::string message;

    bool isError() const { return severity == Severity::error; }

    static std::string_view severityName(Severity severity);  // "error", "warning"
    static std::optional<Severity> parseSeverity(std::string_view text);

    friend bool operator==(const PetalValidationIssue&, const PetalValidationIssue&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalValidationIssue> {
    std::size_t operator()(const vantrel::PetalValidationIssue& value) const noexcept;
};
