#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// How a shown Petal behaves between opening and closing.
enum class PetalPresentationMode : std::uint8_t { followTrigger, momentary, latched, adaptive, toggle, sticky };

// Where a shown Petal opens.
enum class PetalCursorAnchor : std::uint8_t { currentCursor, mainDisplayCenter, savedPosition };

namespace PetalPresentationModes {
std::string_view rawValue(PetalPresentationMode mode);  // the case name
std::string_view displayName(PetalPresentationMode mode);  // "Follow Trigger", ...
std::optional<PetalPresentationMode> fromRawValue(std::string_view text);
PetalPresentationMode read(const json::Reader& reader);
const std::array<PetalPresentationMode, 6>& allCases();
}  // namespace PetalPresentationModes

namespace PetalCursorAnchors {
std::string_view rawValue(PetalCursorAnchor anchor);
std::string_view displayName(PetalCursorAnchor anchor);  // "Current Cursor", ...
std::optional<PetalCursorAnchor> fromRawValue(std::string_view text);
PetalCursorAnchor read(const json::Reader& reader);
const std::array<PetalCursorAnchor, 3>& allCases();
}  // namespace PetalCursorAnchors

}  // namespace vantrel
