#include "Petal/Models/PetalEntrySelectionStyle.h"

#include "Core/EnumText.h"

namespace vantrel {

namespace {

using Style = PetalEntrySelectionStyle;

constexpr EnumText<Style, 2> names{{{{Style::scroll, "scroll"}, {Style::directionalSplit, "directionalSplit"}}}};
constexpr EnumText<Style, 2> labels{{{{Style::scroll, "Scroll List"}, {Style::directionalSplit, "Directional Split"}}}};

}  // namespace

namespace PetalEntrySelectionStyles {
std::string_view rawValue(Style style) { return names.text(style); }
std::string_view displayName(Style style) { return labels.text(style); }
std::optional<Style> fromRawValue(std::string_view text) { return names.parse(text); }
Style read(const json::Reader& reader) { return names.read(reader); }
const std::array<Style, 2>& allCases()
{
    static constexpr auto cases = names.allCases();
    return cases;
}
}  // namespace PetalEntrySelectionStyles

}  // namespace vantrel
