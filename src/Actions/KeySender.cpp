#include "Actions/KeySender.h"

#include "Actions/SenderClock.h"
#include "Actions/SenderSpacing.h"
#include "Core/ModifierFlags.h"
#include "Platform/ConsoleLog.h"
#include "Platform/InputEventPoster.h"
#include "Platform/KeyMap.h"
#include "Platform/Platform.h"

#include <array>
#include <string>
#include <utility>

namespace vantrel {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds modifierPause{8};
constexpr milliseconds keyHeld{30};
constexpr milliseconds afterKeyUp{8};
constexpr milliseconds finalPause{10};

constexpr std::array<std::pair<std::uint64_t, std::uint16_t>, 4> modifierKeys{{
    {ModifierFlags::control, KeyMap::control},
    {ModifierFlags::option, KeyMap::option},
    {ModifierFlags::shift, KeyMap::shift},
    {ModifierFlags::command, KeyMap::command},
}};

SenderSpacing& spacing()
{
    static SenderSpacing instance{std::chrono::milliseconds{50}};
    return instance;
}

// Lets go of the modifier keys a failed combination has pressed, last first,
// so none stays down system-wide.
void releaseModifiers(InputEventPoster& poster, SenderClock& clock, const std::vector<std::uint16_t>& pressed)
{
    for (auto code = pressed.rbegin(); code != pressed.rend(); ++code) {
        if (poster.postKey({*code, false, 0})) clock.sleep(modifierPause);
    }
}

}  // namespace

std::uint64_t KeySender::eventFlags(std::uint64_t modifiers)
{
    return modifiers & (ModifierFlags::control | ModifierFlags::option | ModifierFlags::shift | ModifierFlags::command |
                        ModifierFlags::function);
}

std::vector<std::uint16_t> KeySender::modifierKeyCodes(std::uint64_t modifiers)
{
    std::vector<std::uint16_t> codes;
    for (const auto& [flag, code] : modifierKeys)
        if (modifiers & flag) codes.push_back(code);
    return codes;
}

std::optional<ActionExecutionError> KeySender::fire(const KeyCombo& combo)
{
    InputEventPoster& poster = Platform::inputPoster();
    SenderClock& clock = SenderClock::shared();

    if (!poster.isTrusted()) {
        ConsoleLog::write("❌ KeySender: Input cannot be sent: XTEST is not available");
        return ActionExecutionError::accessibilityPermissionDenied();
    }
    spacing().waitAndMark(clock);
    ConsoleLog::write("🎹 KeySender: Sending key combo - Code: " + std::to_string(combo.keyCode) +
                      ", Modifiers: " + std::to_string(combo.modifiers));
    if (!poster.eventSourceAvailable()) {
        ConsoleLog::write("❌ KeySender: No X connection to send input through");
        return ActionExecutionError::eventCreationFailed("eventSource");
    }

    const std::uint64_t flags = eventFlags(combo.modifiers);
    const std::vector<std::uint16_t> codes = modifierKeyCodes(combo.modifiers);
    std::vector<std::uint16_t> pressed;

    for (const std::uint16_t code : codes) {
        if (!poster.postKey({code, true, flags})) {
            ConsoleLog::write("❌ KeySender: Failed to create modifier keyDown " + std::to_string(code));
            releaseModifiers(poster, clock, pressed);
            return ActionExecutionError::eventCreationFailed("modifierDown");
        }
        pressed.push_back(code);
        clock.sleep(modifierPause);
    }

    if (!poster.postKey({combo.keyCode, true, flags})) {
        ConsoleLog::write("❌ KeySender: Failed to create key down event");
        releaseModifiers(poster, clock, pressed);
        return ActionExecutionError::eventCreationFailed("keyDown");
    }
    clock.sleep(keyHeld);
    if (!poster.postKey({combo.keyCode, false, flags})) {
        ConsoleLog::write("❌ KeySender: Failed to create key up event");
        releaseModifiers(poster, clock, pressed);
        return ActionExecutionError::eventCreationFailed("keyUp");
    }
    clock.sleep(afterKeyUp);

    while (!pressed.empty()) {
        const std::uint16_t code = pressed.back();
        if (!poster.postKey({code, false, 0})) {
            ConsoleLog::write("❌ KeySender: Failed to create modifier keyUp " + std::to_string(code));
            pressed.pop_back();
            releaseModifiers(poster, clock, pressed);
            return ActionExecutionError::eventCreationFailed("modifierUp");
        }
        pressed.pop_back();
        clock.sleep(modifierPause);
    }

    clock.sleep(finalPause);
    ConsoleLog::write("✅ KeySender: Key combo sent successfully");
    return std::nullopt;
}

}  // namespace vantrel
