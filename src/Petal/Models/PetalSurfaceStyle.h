#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

// The surface skins a Petal's leaves are painted with.
enum class PetalSurfaceStyle : std::uint8_t { glass, neon, flora, neumorphic, space, dotted, minimal, vintage };

namespace PetalSurfaceStyles {
std::string_view rawValue(PetalSurfaceStyle style);     // the case name
std::string_view displayName(PetalSurfaceStyle style);  // "Glass", ...
std::string_view helpText(PetalSurfaceStyle style);     // "Frosted material fill", ...
std::optional<PetalSurfaceStyle> fromRawValue(std::string_view text);
PetalSurfaceStyle read(const json::Reader& reader);  // any other text fails
const std::array<PetalSurfaceStyle, 8>& allCases();
}  // namespace PetalSurfaceStyles

}  // namespace vantrel
