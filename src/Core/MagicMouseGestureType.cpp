#include "Core/MagicMouseGestureType.h"

#include "Core/EnumText.h"

namespace vantrel::MagicMouseGestureTypes {

namespace {

using T = MagicMouseGestureType;

constexpr EnumText<T, 20> names{{{
    {T::swipeLeft, "Swipe Left"},
    {T::swipeRight, "Swipe Right"},
    {T::swipeUp, "Swipe Up"},
    {T::swipeDown, "Swipe Down"},
    {T::oneFingerScrollLeft, "1-Finger Scroll Left"},
    {T::oneFingerScrollRight, "1-Finger Scroll Right"},
    {T::oneFingerScrollUp, "1-Finger Scroll Up"},
    {T::oneFingerScrollDown, "1-Finger Scroll Down"},
    {T::twoFingerSwipeLeft, "2-Finger Swipe Left"},
    {T::twoFingerSwipeRight, "2-Finger Swipe Right"},
    {T::twoFingerSwipeUp, "2-Finger Swipe Up"},
    {T::twoFingerSwipeDown, "2-Finger Swipe Down"},
    {T::smartZoom, "Smart Zoom"},
    {T::pinchIn, "Pinch In"},
    {T::pinchOut, "Pinch Out"},
    {T::launchpad, "Launchpad"},
    {T::showDesktop, "Show Desktop"},
    {T::rotateLeft, "Rotate Left"},
    {T::rotateRight, "Rotate Right"},
    {T::forceClick, "Force Click"},
}}};

}  // namespace

std::string_view rawValue(MagicMouseGestureType type) { return names.text(type); }

std::string_view displayName(MagicMouseGestureType type)
{
    switch (type) {
    case T::launchpad: return "Strong Pinch In";
    case T::forceClick: return "Hard Press";
    default: return rawValue(type);
    }
}

std::optional<MagicMouseGestureType> fromRawValue(std::string_view text) { return names.parse(text); }

MagicMouseGestureType read(const json::Reader& reader) { return names.read(reader); }

const std::array<MagicMouseGestureType, 20>& allCases()
{
    static constexpr auto cases = names.allCases();
    return cases;
}

const std::array<MagicMouseGestureType, 16>& pickerCases()
{
    static constexpr std::array<MagicMouseGestureType, 16> cases{
        T::swipeLeft, T::swipeRight, T::swipeUp, T::swipeDown,
        T::twoFingerSwipeLeft, T::twoFingerSwipeRight, T::twoFingerSwipeUp, T::twoFingerSwipeDown,
        T::smartZoom, T::pinchIn, T::pinchOut, T::launchpad, T::showDesktop,
        T::rotateLeft, T::rotateRight, T::forceClick};
    return cases;
}

}  // namespace vantrel::MagicMouseGestureTypes
