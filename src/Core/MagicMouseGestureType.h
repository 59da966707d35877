#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// The gestures a trigger can wait for. The text of each is its file form;
// `displayName` is the name it is shown by.
enum class MagicMouseGestureType : std::uint8_t {
    swipeLeft,
    swipeRight,
    swipeUp,
    swipeDown,
    oneFingerScrollLeft,
    oneFingerScrollRight,
    oneFingerScrollUp,
    oneFingerScrollDown,
    twoFingerSwipeLeft,
    twoFingerSwipeRight,
    twoFingerSwipeUp,
    twoFingerSwipeDown,
    smartZoom,
    pinchIn,
    pinchOut,
    launchpad,
    showDesktop,
    rotateLeft,
    rotateRight,
    forceClick,
};

namespace MagicMouseGestureTypes {
std::string_view rawValue(MagicMouseGestureType type);
// The raw value, but for the two gestures whose file form names another
// system's feature: launchpad is "Strong Pinch In" (the strong pinch it is
// made with here), forceClick "Hard Press".
std::string_view displayName(MagicMouseGestureType type);
std::optional<MagicMouseGestureType> fromRawValue(std::string_view text);
// Reads the text form; any other text fails the read.
MagicMouseGestureType read(const json::Reader& reader);
// All twenty, in declaration order.
const std::array<MagicMouseGestureType, 20>& allCases();
// The sixteen that trigger pickers offer: all but the one-finger scrolls.
const std::array<MagicMouseGestureType, 16>& pickerCases();
}  // namespace MagicMouseGestureTypes

}  // namespace vantrel
