#include "Automation/TriggerSpec.h"

#include "Automation/GraphAutomationError.h"
#include "Core/EnumText.h"
#include "Core/Json/JsonReader.h"
#include "Core/MagicMouseGestureType.h"

namespace vantrel {

namespace {

enum class Kind { midi, keyboard, mouse, gesture };

constexpr EnumText<Kind, 4> kindNames{{{
    {Kind::midi, "midi"},
    {Kind::keyboard, "keyboard"},
    {Kind::mouse, "mouse"},
    {Kind::gesture, "gesture"},
}}};

std::uint64_t modifiersOf(const json::Reader& reader)
{
    return reader.getOptional<std::uint64_t>("modifiers").value_or(0);
}

}  // namespace

TriggerSpec TriggerSpec::fromJson(const json::Reader& reader)
{
    switch (kindNames.read(reader["type"])) {
    case Kind::midi:
        return TriggerSpec(MidiDescriptor{
            .sourceID = reader.getOptional<std::int32_t>("sourceID").value_or(MidiDescriptor::anySourceID),
            .status = reader.get<std::uint8_t>("status"),
            .data1 = reader.get<std::uint8_t>("data1"),
            .valueMin = reader.getOptional<std::uint8_t>("valueMin"),
            .valueMax = reader.getOptional<std::uint8_t>("valueMax"),
        });
    case Kind::keyboard:
        return TriggerSpec(KeyCombo{reader.get<std::uint16_t>("keyCode"), modifiersOf(reader)});
    case Kind::mouse:
        return TriggerSpec(Mouse{reader.get<std::int64_t>("buttonNumber"), modifiersOf(reader),
                                 reader.getOptional<double>("holdSeconds")});
    case Kind::gesture:
        return TriggerSpec(Gesture{reader.get<std::string>("gestureType"), modifiersOf(reader),
                                   reader.getOptional<double>("magnitudeMin"),
                                   reader.getOptional<double>("magnitudeMax")});
    }
    reader.fail("unknown trigger type");
}

TriggerDescriptor TriggerSpec::descriptor() const
{
    struct Convert {
        TriggerDescriptor operator()(const MidiDescriptor& midi) const { return midi; }
        TriggerDescriptor operator()(const KeyCombo& key) const { return key; }
        TriggerDescriptor operator()(const Mouse& mouse) const
        {
            // Not clamped here: 0 is a press trigger, and the hold time of a
            // hold trigger is clamped where it is used.
            return MouseTrigger{mouse.buttonNumber, mouse.modifiers, mouse.holdSeconds.value_or(0)};
        }
        TriggerDescriptor operator()(const Gesture& gesture) const
        {
            const auto type = MagicMouseGestureTypes::fromRawValue(gesture.type);
            if (!type) throw GraphAutomationError::invalidPatch("Unknown gesture type '" + gesture.type + "'.");
            return MagicMouseGesture{*type, gesture.modifiers, gesture.magnitudeMin, gesture.magnitudeMax};
        }
    };
    return std::visit(Convert{}, payload_);
}

}  // namespace vantrel
