#pragma once

#include "Platform/InputEventPoster.h"

#include <chrono>
#include <functional>
#include <variant>
#include <vector>

namespace vantrel {

// Records every posted input event instead of posting it. A test scripts the
// trust, the pointer and the screen, and which events cannot be made.
class MemoryInputPoster final : public InputEventPoster {
public:
    struct CharacterEvent {
        QString character;
        friend bool operator==(const CharacterEvent&, const CharacterEvent&) = default;
    };
    struct MoveEvent {
        Point position;
        friend bool operator==(const MoveEvent&, const MoveEvent&) = default;
    };
    using Event = std::variant<KeyEvent, CharacterEvent, MouseButtonEvent, MoveEvent>;
    struct Posted {
        Event event;
        std::chrono::nanoseconds at{0};  // from `clock`, 0 without one
    };

    bool trusted = true;
    bool sourceAvailable = true;
    Point pointer;                             // origin bottom-left
    std::optional<double> screenHeight = 1080;
    // Stamps each posted event; tests hand in their virtual clock.
    std::function<std::chrono::nanoseconds()> clock;
    // Returns true for an event that cannot be made (it is not posted).
    std::function<bool(const Event&)> refuse;

    std::vector<Posted> posted;
    std::vector<Event> events() const;

    bool isTrusted() override { return trusted; }
    bool eventSourceAvailable() override { return sourceAvailable; }
    bool postKey(const KeyEvent& event) override { return record(event); }
    bool postCharacter(const QString& character) override { return record(CharacterEvent{character}); }
    bool postMouseButton(const MouseButtonEvent& event) override { return record(event); }
    bool postMouseMove(Point position) override { return record(MoveEvent{position}); }
    Point pointerLocation() override { return pointer; }
    std::optional<double> mainScreenHeight() override { return screenHeight; }

private:
    bool record(Event event);
};

}  // namespace vantrel
