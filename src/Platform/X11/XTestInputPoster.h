#pragma once

#include "Platform/Time/Scheduler.h"
#include "Platform/InputEventPoster.h"

#include <QString>

#include <memory>

namespace vantrel {

class X11CharacterTyper;
class X11Connection;

// Posts input on an X11 display through the XTEST extension, on a
// connection of its own. Trusted exactly when the server offers XTEST.
// Keys are placed by physical position (the shared key map); modifier flags
// on a click press and release the modifier keys around it.
class XTestInputPoster final : public InputEventPoster {
public:
    // `displayName` empty: $DISPLAY. Without a display nothing is trusted.
    // The scheduler times how long typed characters keep their keys.
    explicit XTestInputPoster(const QString& displayName = {}, Scheduler& scheduler = Scheduler::system());
    ~XTestInputPoster() override;

    bool isTrusted() override { return trusted_; }
    bool eventSourceAvailable() override { return connection_ != nullptr; }
    bool postKey(const KeyEvent& event) override;
    bool postCharacter(const QString& character) override;
    bool postMouseButton(const MouseButtonEvent& event) override;
    bool postMouseMove(Point position) override;
    Point pointerLocation() override;
    std::optional<double> mainScreenHeight() override;

private:
    bool postModifierKeys(std::uint64_t flags, bool down);

    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<X11CharacterTyper> typer_;
    bool trusted_ = false;
};

}  // namespace vantrel
