#include "Petal/Models/PetalLayoutMode.h"

#include "Core/EnumText.h"

namespace vantrel {

namespace {

using Mode = PetalLayoutMode;

constexpr EnumText<Mode, 2> names{{{{Mode::even, "even"}, {Mode::custom, "custom"}}}};
constexpr EnumText<Mode, 2> labels{{{{Mode::even, "Even"}, {Mode::custom, "Custom"}}}};

}  // namespace

namespace PetalLayoutModes {
std::string_view rawValue(Mode mode) { return names.text(mode); }
std::string_view displayName(Mode mode) { return labels.text(mode); }
std::optional<Mode> fromRawValue(std::string_view text) { return names.parse(text); }
Mode read(const json::Reader& reader) { return names.read(reader); }
const std::array<Mode, 2>& allCases()
{
    static constexpr auto cases = names.allCases();
    return cases;
}
}  // namespace PetalLayoutModes

}  // namespace vantrel
