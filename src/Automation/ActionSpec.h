#pragma once

#include "Core/OutputType.h"
#include "Core/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace vantrel {
namespace json { class Reader; }

// An action as a graph patch writes it. Cases and their order are those of
// OutputType; where a case names something (a mouse button, a presentation
// mode, an anchor) it keeps the text, which only the conversion resolves.
// Only read, never written.
class ActionSpec {
public:
    struct MouseClick {
        std::string button;
    };
    struct MouseClickAtPosition {
        double x = 0;
        double y = 0;
        std::string button;
        std::uint64_t modifiers = 0;
    };
    struct ShowPetal {
        Uuid petalID;
        std::optional<std::string> mode;
        std::optional<std::string> anchor;
        std::optional<bool> cancelExisting;
        std::optional<bool> allowNested;
    };
    // Cases that need no resolving read straight into the model's payloads;
    // `OpenFinderPath` holds the path as written, before tilde expansion.
    using Payload = std::variant<OutputType::Key, OutputType::TypeText, OutputType::LaunchApp,
                                 OutputType::OpenFinderPath, MouseClick, MouseClickAtPosition,
                                 OutputType::MouseMoveToPosition, OutputType::MidiCC, OutputType::MidiNoteOn,
                                 OutputType::MidiNoteOff, OutputType::MidiScrollWheelToCC,
                                 OutputType::RotateGestureToCC, ShowPetal>;

    explicit ActionSpec(Payload payload) : payload_(std::move(payload)) {}

    const Payload& payload() const { return payload_; }

    // {"type": one of OutputType's case names, ...}; fails with the reader's
    // error like TriggerSpec::fromJson. A typing interval is clamped to 0-100.
    static ActionSpec fromJson(const json::Reader& reader);

    // Fails with GraphAutomationError::invalidPatch when a mouse button is not
    // "left", "right" or "middle". An unknown presentation mode or anchor
    // falls back to adaptive or the current cursor.
    OutputType output() const;

private:
    Payload payload_;
};

}  // namespace vantrel
