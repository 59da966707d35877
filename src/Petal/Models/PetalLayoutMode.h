#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

// How leaves are placed on the ring: evenly spaced, or each at its own bearing.
enum class PetalLayoutMode : std::uint8_t { even, custom };

namespace PetalLayoutModes {
std::string_view rawValue(PetalLayoutMode mode);     // the case name
std::string_view displayName(PetalLayoutMode mode);  // "Even", "Custom"
std::optional<PetalLayoutMode> fromRawValue(std::string_view text);
PetalLayoutMode read(const json::Reader& reader);  // any other text fails
const std::array<PetalLayoutMode, 2>& allCases();
}  // namespace PetalLayoutModes

}  // namespace vantrel
