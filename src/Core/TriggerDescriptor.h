#pragma once

#include "Core/KeyCombo.h"
#include "Core/MagicMouseGesture.h"
#include "Core/MidiDescriptor.h"
#include "Core/MouseTrigger.h"

#include <string_view>
#include <functional>
#include <variant>

namespace vantrel {
namespace json { class Reader; class Writer; }

// Which input fires a trigger node: a MIDI message, a key combination, a
// mouse button or a gesture. Input monitors report keys and buttons in the
// same form.
class TriggerDescriptor {
public:
    enum class Type { midi, keyboard, mouse, gesture };
    using Payload = std::variant<MidiDescriptor, KeyCombo, MouseTrigger, MagicMouseGesture>;

    TriggerDescriptor(MidiDescriptor midi) : payload_(midi) {}
    TriggerDescriptor(KeyCombo key) : payload_(key) {}
    TriggerDescriptor(MouseTrigger mouse) : payload_(mouse) {}
    TriggerDescriptor(MagicMouseGesture gesture) : payload_(gesture) {}

    Type type() const { return static_cast<Type>(payload_.index()); }
    static std::string_view typeName(Type type);  // "midi", "keyboard", "mouse", "gesture"

    const Payload& payload() const { return payload_; }
    const MidiDescriptor* midi() const { return std::get_if<MidiDescriptor>(&payload_); }
    const KeyCombo* keyboard() const { return std::get_if<KeyCombo>(&payload_); }
    const MouseTrigger* mouse() const { return std::get_if<MouseTrigger>(&payload_); }
    const MagicMouseGesture* gesture() const { return std::get_if<MagicMouseGesture>(&payload_); }

    void write(json::Writer& writer) const;
    static TriggerDescriptor fromJson(const json::Reader& reader);

    friend bool operator==(const TriggerDescriptor&, const TriggerDescriptor&) = default;

private:
    Payload payload_;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::TriggerDescriptor> {
    std::size_t operator()(const vantrel::TriggerDescriptor& value) const noexcept;
};
