#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

// The inspector's three section cards, in their default order. The raw value
// is the card's title and its identity.
enum class InspectorSection { basic, properties, actions };

namespace InspectorSections {

// "Basic", "Properties", "Actions".
std::string_view rawValue(InspectorSection section);
// Exactly one of the three titles (whole text, case-sensitive); none otherwise.
std::optional<InspectorSection> fromRawValue(std::string_view text);
const std::array<InspectorSection, 3>& allCases();

// `order` with the section at `from` taken out and put back before the
// section that stood at `to` before it was taken out: `to` counts positions
// in the order as it was, so `to` equal to `from` or `from + 1` changes
// nothing and `to` equal to the size moves the section to the end. Positions
// outside the order change nothing.
std::vector<InspectorSection> moving(std::vector<InspectorSection> order, int from, int to);

}  // namespace InspectorSections

}  // namespace vantrel
