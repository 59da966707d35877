#include "Actions/ActionExecutor.h"

#include "Actions/AppLauncher.h"
#include "Actions/FinderOpener.h"
#include "Actions/KeySender.h"
#include "Actions/MidiSender.h"
#include "Actions/MouseSender.h"
#include "Actions/PetalRuntime.h"
#include "Actions/TextSender.h"
#include "Core/GestureMessage.h"
#include "Platform/InputEventPoster.h"
#include "Platform/Platform.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <set>

namespace vantrel {

namespace {

using Result = std::optional<ActionExecutionError>;

int buttonNumber(OutputType::MouseButton button)
{
    switch (button) {
    case OutputType::MouseButton::right: return MouseButtonNumber::right;
    case OutputType::MouseButton::middle: return MouseButtonNumber::center;
    case OutputType::MouseButton::left: break;
    }
    return MouseButtonNumber::left;
}

std::uint8_t storedOrDerived(std::optional<std::uint8_t> stored, std::optional<double> magnitude)
{
    if (stored) return *stored;
    if (magnitude) return ActionExecutor::midiValue(*magnitude);
    return ActionExecutor::defaultMidiValue;
}

// The selection is replaced for every MIDI action, before anything is checked.
MidiSender& midiSenderFor(const std::vector<std::uint32_t>& destinations)
{
    MidiSender& sender = MidiSender::shared();
    sender.setSelectedDestinations(std::set<std::uint32_t>(destinations.begin(), destinations.end()));
    return sender;
}

Result moveMouse(const OutputType::MouseMoveToPosition& move)
{
    InputEventPoster& poster = Platform::inputPoster();
    if (!poster.isTrusted()) return ActionExecutionError::accessibilityPermissionDenied();
    if (!poster.postMouseMove({move.x, move.y})) return ActionExecutionError::eventCreationFailed("mouseMove");
    return std::nullopt;
}

void requestPetal(const OutputType::ShowPetal& show)
{
    const PetalPresentationRequest request{show.petalID, show.mode, show.anchor, show.cancelExisting,
                                           show.allowNested, true};
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        qWarning("Petal present failed: %s", "no event loop to show the Petal on");
        return;
    }
    QMetaObject::invokeMethod(
        application, [request] { PetalRuntime::shared().present(request); }, Qt::QueuedConnection);
}

}  // namespace

std::uint8_t ActionExecutor::midiValue(double magnitude)
{
    GestureMessage gesture;
    gesture.magnitude = magnitude;
    return gesture.velocity();
}

Result ActionExecutor::execute(const OutputType& output, const std::vector<std::uint32_t>& midiDestinations,
                               std::uint8_t value, std::optional<double> magnitude)
{
    using O = OutputType;
    return std::visit(
        [&](const auto& action) -> Result {
            using A = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<A, O::Key>) {
                return KeySender::fire(action.key);
            } else if constexpr (std::is_same_v<A, O::TypeText>) {
                return TextSender::fire(action.text, action.intervalMilliseconds);
            } else if constexpr (std::is_same_v<A, O::LaunchApp>) {
                return AppLauncher::shared().switchTo(action.bundleIdentifier, action.appName);
            } else if constexpr (std::is_same_v<A, O::OpenFinderPath>) {
                return FinderOpener::open(action.path);
            } else if constexpr (std::is_same_v<A, O::MouseClick>) {
                return MouseSender::click(buttonNumber(action.button), std::nullopt, 0);
            } else if constexpr (std::is_same_v<A, O::MouseClickAtPosition>) {
                return MouseSender::click(buttonNumber(action.button), Point{action.x, action.y}, action.modifiers);
            } else if constexpr (std::is_same_v<A, O::MouseMoveToPosition>) {
                return moveMouse(action);
            } else if constexpr (std::is_same_v<A, O::MidiCC>) {
                midiSenderFor(midiDestinations)
                    .sendCC(action.channel, action.ccNumber, storedOrDerived(action.value, magnitude));
                return std::nullopt;
            } else if constexpr (std::is_same_v<A, O::MidiNoteOn>) {
                midiSenderFor(midiDestinations)
                    .sendNoteOn(action.channel, action.note, storedOrDerived(action.velocity, magnitude));
                return std::nullopt;
            } else if constexpr (std::is_same_v<A, O::MidiNoteOff>) {
                midiSenderFor(midiDestinations)
                    .sendNoteOff(action.channel, action.note, action.velocity.value_or(defaultNoteOffVelocity));
                return std::nullopt;
            } else if constexpr (std::is_same_v<A, O::MidiScrollWheelToCC> || std::is_same_v<A, O::RotateGestureToCC>) {
                midiSenderFor(midiDestinations).sendCC(action.channel, action.ccNumber, value);
                return std::nullopt;
            } else {
                static_assert(std::is_same_v<A, O::ShowPetal>);
                requestPetal(action);
                return std::nullopt;
            }
        },
        output.payload());
}

}  // namespace vantrel
