#pragma once

#include "Core/TriggerDescriptor.h"

#include <array>
#include <string_view>

namespace vantrel {

// The kinds of input a trigger can wait for, as the inspector's type pickers
// offer them (in this order). Never stored: each stands for one case of the
// trigger descriptor and has one fresh default.
enum class TriggerUIType { gesture, midi, keyboard, mouse };

namespace TriggerUITypes {

const std::array<TriggerUIType, 4>& allCases();
// "Gesture", "MIDI", "Keyboard", "Mouse".
std::string_view label(TriggerUIType type);
// The kind of a descriptor: the case of the same name.
TriggerUIType of(const TriggerDescriptor& trigger);
// What choosing the kind writes, whatever was there before: a downward swipe
// without modifiers or magnitude range; note 60 on the first channel (status
// 0x90) from any source without value range; key code 0 without modifiers;
// the right button (1) without modifiers held for the default 0.7 seconds.
TriggerDescriptor defaultDescriptor(TriggerUIType type);

}  // namespace TriggerUITypes

}  // namespace vantrel
