#include "Petal/Models/PetalValidator.h"

#include "Petal/Models/PetalDefinition.h"

#include <QString>

#include <string>
#include <unordered_set>
#include <utility>

namespace vantrel {

namespace {

using Severity = PetalValidationIssue::Severity;

constexpr std::int64_t minLeafCount = 1;
constexpr std::int64_t maxLeafCount = 12;
constexpr std::size_t minSplitEntries = 2;
constexpr std::size_t maxSplitEntries = 6;

// Blank means nothing but Unicode white space and line breaks.
bool isBlank(const std::string& text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}

template <class Items>
bool hasDuplicateIDs(const Items& items)
{
    std::unordered_set<Uuid> seen;
    for (const auto& item : items)
        if (!seen.insert(item.id).second) return true;
    return false;
}

}  // namespace

namespace PetalValidator {

std::vector<PetalValidationIssue> validate(const PetalDefinition& petal)
{
    std::vector<PetalValidationIssue> issues;
    auto report = [&issues](Severity severity, std::string message) {
        issues.push_back({severity, std::move(message)});
    };

    if (isBlank(petal.name)) report(Severity::error, "Petal name is required.");

    const std::int64_t declared = petal.layout.leafCount;
    if (declared < minLeafCount || declared > maxLeafCount)
        report(Severity::error, "Leaf count must be between 1 and 12.");
    if (std::cmp_not_equal(petal.leaves.size(), declared)) {
        report(Severity::warning, "Leaf array count (" + std::to_string(petal.leaves.size())
                                      + ") does not match layout.leafCount (" + std::to_string(declared) + ").");
    }
    if (hasDuplicateIDs(petal.leaves)) report(Severity::error, "Duplicate leaf IDs detected.");

    for (const auto& leaf : petal.leaves) {
        const std::vector<PetalEntry> entries = leaf.module.entries();
        if (hasDuplicateIDs(entries)) report(Severity::error, "Duplicate entry IDs in leaf '" + leaf.label + "'.");
        if (leaf.entrySelectionStyle == PetalEntrySelectionStyle::directionalSplit
            && (entries.size() < minSplitEntries || entries.size() > maxSplitEntries)) {
            report(Severity::warning, "Directional Split on leaf '" + leaf.label
                                          + "' requires 2\u20136 enabled entries; runtime will use scrolling.");
        }
        if (leaf.module.kind() == PetalModule::Kind::nestedPetal)
            report(Severity::warning, "Nested Petal on leaf '" + leaf.label + "' is deferred until Petal 1.1.");
    }
    return issues;
}

}  // namespace PetalValidator

}  // namespace vantrel
