#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

// How one of a leaf's several entries is chosen: stepping through a list with
// the scroll wheel, or splitting the leaf into bubbles chosen by direction.
enum class PetalEntrySelectionStyle : std::uint8_t { scroll, directionalSplit };

namespace PetalEntrySelectionStyles {
std::string_view rawValue(PetalEntrySelectionStyle style);     // the case name
std::string_view displayName(PetalEntrySelectionStyle style);  // "Scroll List", "Directional Split"
std::optional<PetalEntrySelectionStyle> fromRawValue(std::string_view text);
PetalEntrySelectionStyle read(const json::Reader& reader);  // any other text fails
const std::array<PetalEntrySelectionStyle, 2>& allCases();
}  // namespace PetalEntrySelectionStyles

}  // namespace vantrel
