#pragma once

#include "Platform/InputEventPoster.h"
#include "Platform/OnDemand/MadeOnFirstUse.h"

namespace vantrel {

// Posts input through a backend made on the first call of any kind (the
// trust check included).
class OnDemandInputPoster final : public InputEventPoster {
public:
    explicit OnDemandInputPoster(MadeOnFirstUse<InputEventPoster>::Make make) : backend_(std::move(make)) {}

    bool isMade() const { return backend_.isMade(); }

    bool isTrusted() override { return backend_.get().isTrusted(); }
    bool eventSourceAvailable() override { return backend_.get().eventSourceAvailable(); }
    bool postKey(const KeyEvent& event) override { return backend_.get().postKey(event); }
    bool postCharacter(const QString& character) override { return backend_.get().postCharacter(character); }
    bool postMouseButton(const MouseButtonEvent& event) override { return backend_.get().postMouseButton(event); }
    bool postMouseMove(Point position) override { return backend_.get().postMouseMove(position); }
    Point pointerLocation() override { return backend_.get().pointerLocation(); }
    std::optional<double> mainScreenHeight() override { return backend_.get().mainScreenHeight(); }

private:
    MadeOnFirstUse<InputEventPoster> backend_;
};

}  // namespace vantrel
