#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

// The outline families of a Petal's leaves. `maple`, `rose` and `daisy` are
// aliases kept so older files read unchanged; whatever draws or offers
// outlines uses `resolved`.
enum class PetalShapeFamily : std::uint8_t { wedge, pointedLeaf, oval, heart, tulip, lotus, orchid, maple, blade, rose, daisy };

namespace PetalShapeFamilies {
std::string_view rawValue(PetalShapeFamily family);     // the case name
std::string_view displayName(PetalShapeFamily family);  // "Fan", "Camellia", ...
std::optional<PetalShapeFamily> fromRawValue(std::string_view text);
PetalShapeFamily resolved(PetalShapeFamily family);
const std::array<PetalShapeFamily, 11>& allCases();
const std::array<PetalShapeFamily, 8>& pickerCases();  // the families offered for choice

// A JSON string; a text that names no family reads as `wedge` (newer files
// may name families this build does not know). A non-string fails.
PetalShapeFamily read(const json::Reader& reader);

// The family a file without one gets from its style name: the whole name,
// lowercased, "lotus" gives lotus, "rose" heart, "daisy" oval, else wedge.
PetalShapeFamily derivedFromStyleName(std::string_view styleName);
}  // namespace PetalShapeFamilies

}  // namespace vantrel
