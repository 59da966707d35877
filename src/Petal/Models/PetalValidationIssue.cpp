#include "Petal/Models/PetalValidationIssue.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"

namespace vantrel {

namespace {

using Severity = PetalValidationIssue::Severity;

constexpr EnumText<Severity, 2> severityNames{{{{Severity::error, "error"}, {Severity::warning, "warning"}}}};

}  // namespace

std::string_view PetalValidationIssue::severityName(Severity severity) { return severityNames.text(severity); }

std::optional<Severity> PetalValidationIssue::parseSeverity(std::string_view text) { return severityNames.parse(text); }

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalValidationIssue>::operator()(const vantrel::PetalValidationIssue& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, vantrel::PetalValidationIssue::severityName(value.severity));
    vantrel::hashAppend(seed, value.message);
    return seed;
}
