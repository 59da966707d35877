#pragma once

#include "Platform/GlobalInputSource.h"

namespace vantrel {

// Global input in memory: a test injects presses, releases, motion and
// scrolling, and scripts whether watching is possible.
class MemoryGlobalInputSource final : public GlobalInputSource {
public:
    bool monitoring = true;
    bool keysMayBeWatched = true;
    std::uint64_t modifiers = 0;
    bool pointerOverOwn = false;

    void injectKey(const KeyPress& event) { deliverKey(event); }
    void injectButton(const ButtonPress& event) { deliverButton(event); }
    void injectScroll(const Scroll& event) { deliverScroll(event); }
    void injectButtonRelease(const ButtonPress& event) { deliverButtonRelease(event); }
    void injectPointerMotion() { deliverPointerMotion(); }

    bool isMonitoring() const override { return monitoring; }
    bool canMonitorKeys() override { return keysMayBeWatched; }
    std::uint64_t heldModifiers() const override { return modifiers; }
    bool pointerOverOwnWindow() override { return pointerOverOwn; }
};

}  // namespace vantrel
