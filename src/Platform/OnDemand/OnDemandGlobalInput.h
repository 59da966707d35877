#pragma once

#include "Platform/GlobalInputSource.h"
#include "Platform/OnDemand/MadeOnFirstUse.h"

namespace vantrel {

// Global input from a backend made when the first listener comes or a
// question is first asked. It listens to that backend for what its own
// listeners want together and hands each event on, in the backend's order.
class OnDemandGlobalInput final : public GlobalInputSource, private GlobalInputSource::Listener {
public:
    explicit OnDemandGlobalInput(MadeOnFirstUse<GlobalInputSource>::Make make);
    ~OnDemandGlobalInput() override;

    bool isMade() const { return backend_.isMade(); }

    bool isMonitoring() const override { return backend().isMonitoring(); }
    bool canMonitorKeys() override { return backend().canMonitorKeys(); }
    std::uint64_t heldModifiers() const override { return backend().heldModifiers(); }
    bool pointerOverOwnWindow() override { return backend().pointerOverOwnWindow(); }

private:
    GlobalInputSource& backend() const { return backend_.get(); }
    void wantedInterestsChanged() override;

    void keyPressed(const KeyPress& event) override { deliverKey(event); }
    void buttonPressed(const ButtonPress& event) override { deliverButton(event); }
    void buttonReleased(const ButtonPress& event) override { deliverButtonRelease(event); }
    void pointerMoved() override { deliverPointerMotion(); }
    void scrolled(const Scroll& event) override { deliverScroll(event); }

    // Made on a question asked of a const source too.
    mutable MadeOnFirstUse<GlobalInputSource> backend_;
};

}  // namespace vantrel
