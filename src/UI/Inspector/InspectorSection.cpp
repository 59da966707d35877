#include "UI/Inspector/InspectorSection.h"

namespace vantrel::InspectorSections {

std::string_view rawValue(InspectorSection section)
{
    switch (section) {
    case InspectorSection::basic: return "Basic";
    case InspectorSection::properties: return "Properties";
    case InspectorSection::actions: return "Actions";
    }
    return {};
}

std::optional<InspectorSection> fromRawValue(std::string_view text)
{
    for (InspectorSection section : allCases())
        if (rawValue(section) == text) return section;
    return std::nullopt;
}

const std::array<InspectorSection, 3>& allCases()
{
    static constexpr std::array<InspectorSection, 3> cases{InspectorSection::basic, InspectorSection::properties,
                                                          InspectorSection::actions};
    return cases;
}

std::vector<InspectorSection> moving(std::vector<InspectorSection> order, int from, int to)
{
    const int size = static_cast<int>(order.size());
    if (from < 0 || from >= size || to < 0 || to > size) return order;
    const InspectorSection moved = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + (to <= from ? to : to - 1), moved);
    return order;
}

}  // namespace vantrel::InspectorSections
