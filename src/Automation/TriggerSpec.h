#pragma once

#include "Core/KeyCombo.h"
#include "Core/MidiDescriptor.h"
#include "Core/TriggerDescriptor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace vantrel {
namespace json { class Reader; }

// A trigger as a graph patch writes it: a compact form of its own, with
// defaults for what may be left out. Only read, never written; converted
// into the model's trigger when a node is built.
class TriggerSpec {
public:
    struct Mouse {
        std::int64_t buttonNumber = 0;
        std::uint64_t modifiers = 0;
        std::optional<double> holdSeconds;
    };
    struct Gesture {
        std::string type;  // a gesture's display name, "Pinch In"
        std::uint64_t modifiers = 0;
        std::optional<double> magnitudeMin;
        std::optional<double> magnitudeMax;
    };
    // A MIDI trigger and a key combination read straight into the model's values.
    using Payload = std::variant<MidiDescriptor, KeyCombo, Mouse, Gesture>;

    explicit TriggerSpec(Payload payload) : payload_(std::move(payload)) {}

    const Payload& payload() const { return payload_; }

    // {"type": "midi" | "keyboard" | "mouse" | "gesture", ...}; fails with
    // the reader's error on a missing or unknown type, a missing required
    // key, a wrong JSON type or an integer out of range.
    static TriggerSpec fromJson(const json::Reader& reader);

    // Fails with GraphAutomationError::invalidPatch when the gesture name is
    // not one of the gesture display names.
    TriggerDescriptor descriptor() const;

private:
    Payload payload_;
};

}  // namespace vantrel
