#pragma once

#include "Core/Point.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

// One key going down or up. `keyCode` is the documents' virtual key code;
// `flags` the modifier flag word the event carries (a backend that cannot
// attach flags to an event relies on the modifier keys posted around it).
struct KeyEvent {
    std::uint16_t keyCode = 0;
    bool down = true;
    std::uint64_t flags = 0;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Mouse button numbers as documents count them: 0 left, 1 right, 2 centre.
namespace MouseButtonNumber {
inline constexpr int left = 0;
inline constexpr int right = 1;
inline constexpr int center = 2;
}  // namespace MouseButtonNumber

// One mouse button going down or up at a position (global coordinates,
// origin top-left of the primary screen, y growing downwards).
struct MouseButtonEvent {
    int button = MouseButtonNumber::left;
    bool down = true;
    Point position;
    std::uint64_t flags = 0;

    friend bool operator==(const MouseButtonEvent&, const MouseButtonEvent&) = default;
};

// Posts synthetic input into the desktop's input stream, as if the user had
// typed or clicked. Every call happens on the main thread.
class InputEventPoster {
public:
    virtual ~InputEventPoster() = default;

    // May this process post input at all?
    virtual bool isTrusted() = 0;
    // Is there a connection to post through?
    virtual bool eventSourceAvailable() = 0;

    // Each returns false when the event cannot be made; nothing is posted then.
    virtual bool postKey(const KeyEvent& event) = 0;
    // Types one user-perceived character (a base with its combining marks, or
    // an emoji sequence): its press and release, whatever the keyboard layout.
    virtual bool postCharacter(const QString& character) = 0;
    virtual bool postMouseButton(const MouseButtonEvent& event) = 0;
    virtual bool postMouseMove(Point position) = 0;

    // The pointer, origin bottom-left of the primary screen, y growing upwards.
    virtual Point pointerLocation() = 0;
    // Height of the primary screen; none when there is no screen.
    virtual std::optional<double> mainScreenHeight() = 0;
};

}  // namespace vantrel
