#pragma once

namespace vantrel {

// The feedback patterns a haptic device can play, numbered as documents and
// callers count them.
enum class HapticPattern : int { generic = 0, alignment = 1, levelChange = 2 };

// When a pattern plays relative to the next screen update.
enum class HapticPerformanceTime : int { defaultTime = 0, now = 1, drawCompleted = 2 };

// Plays haptic feedback on the device under the user's hand. Desktops
// without such a device play nothing; a request never fails.
class HapticPerformer {
public:
    virtual ~HapticPerformer() = default;

    virtual void perform(HapticPattern pattern, HapticPerformanceTime time) = 0;
};

}  // namespace vantrel
