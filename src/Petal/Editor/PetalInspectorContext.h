#pragma once

#include <array>
#include <string_view>

namespace vantrel {

// Which page the Petal editor's inspector shows: the Petal as a whole, or
// the leaf picked in the preview.
enum class PetalInspectorContext { flower, leaf };

namespace PetalInspectorContexts {

constexpr std::array<PetalInspectorContext, 2> allCases{PetalInspectorContext::flower, PetalInspectorContext::leaf};

constexpr std::string_view rawValue(PetalInspectorContext context)
{
    return context == PetalInspectorContext::flower ? "flower" : "leaf";
}

// The page's title in the inspector's page switch.
constexpr std::string_view title(PetalInspectorContext context)
{
    return context == PetalInspectorContext::flower ? "Flower" : "Selected Leaf";
}

}  // namespace PetalInspectorContexts

}  // namespace vantrel
