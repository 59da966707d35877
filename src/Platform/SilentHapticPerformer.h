#pragma once

#include "Platform/HapticPerformer.h"

namespace vantrel {

// Linux desktops offer no haptic device to the application: every pattern is
// accepted and nothing plays.
class SilentHapticPerformer final : public HapticPerformer {
public:
    void perform(HapticPattern, HapticPerformanceTime) override {}
};

}  // namespace vantrel
