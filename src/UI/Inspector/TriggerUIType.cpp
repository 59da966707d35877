#include "UI/Inspector/TriggerUIType.h"

namespace vantrel::TriggerUITypes {

const std::array<TriggerUIType, 4>& allCases()
{
    static constexpr std::array<TriggerUIType, 4> cases{TriggerUIType::gesture, TriggerUIType::midi,
                                                       TriggerUIType::keyboard, TriggerUIType::mouse};
    return cases;
}

std::string_view label(TriggerUIType type)
{
    switch (type) {
    case TriggerUIType::gesture: return "Gesture";
    case TriggerUIType::midi: return "MIDI";
    case TriggerUIType::keyboard: return "Keyboard";
    case TriggerUIType::mouse: return "Mouse";
    }
    return {};
}

TriggerUIType of(const TriggerDescriptor& trigger)
{
    switch (trigger.type()) {
    case TriggerDescriptor::Type::midi: return TriggerUIType::midi;
    case TriggerDescriptor::Type::keyboard: return TriggerUIType::keyboard;
    case TriggerDescriptor::Type::mouse: return TriggerUIType::mouse;
    case TriggerDescriptor::Type::gesture: return TriggerUIType::gesture;
    }
    return TriggerUIType::midi;
}

TriggerDescriptor defaultDescriptor(TriggerUIType type)
{
    switch (type) {
    case TriggerUIType::gesture: return MagicMouseGesture{MagicMouseGestureType::swipeDown, 0, {}, {}};
    case TriggerUIType::midi: return MidiDescriptor{MidiDescriptor::anySourceID, 0x90, 60, {}, {}};
    case TriggerUIType::keyboard: return KeyCombo{0, 0};
    case TriggerUIType::mouse: return MouseTrigger{1, 0, MouseTrigger::defaultHoldSeconds};
    }
    return KeyCombo{0, 0};
}

}  // namespace vantrel::TriggerUITypes
