#include "Actions/MouseSender.h"

#include "Actions/SenderClock.h"
#include "Actions/SenderSpacing.h"
#include "Platform/InputEventPoster.h"
#include "Platform/Platform.h"

namespace vantrel {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds buttonHeld{80};
constexpr milliseconds afterButtonUp{20};

SenderSpacing& spacing()
{
    static SenderSpacing instance{milliseconds{50}};
    return instance;
}

int platformButton(int button)
{
    if (button == MouseButtonNumber::right || button == MouseButtonNumber::center) return button;
    return MouseButtonNumber::left;
}

}  // namespace

std::optional<ActionExecutionError> MouseSender::click(int button, std::optional<Point> at, std::uint64_t modifiers)
{
    InputEventPoster& poster = Platform::inputPoster();
    SenderClock& clock = SenderClock::shared();

    if (!poster.isTrusted()) return ActionExecutionError::accessibilityPermissionDenied();
    spacing().waitAndMark(clock);

    const Point position = at ? *at : pointerPosition();

    const int which = platformButton(button);
    if (!poster.postMouseButton({which, true, position, modifiers}))
        return ActionExecutionError::eventCreationFailed("mouseDown");
    clock.sleep(buttonHeld);
    if (!poster.postMouseButton({which, false, position, modifiers}))
        return ActionExecutionError::eventCreationFailed("mouseUp");
    clock.sleep(afterButtonUp);
    return std::nullopt;
}

Point MouseSender::pointerPosition()
{
    // The pointer is reported with the origin bottom-left; clicks go top-left.
    InputEventPoster& poster = Platform::inputPoster();
    const Point pointer = poster.pointerLocation();
    return {pointer.x, poster.mainScreenHeight().value_or(fallbackScreenHeight) - pointer.y};
}

}  // namespace vantrel
