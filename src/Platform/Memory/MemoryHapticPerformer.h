#pragma once

#include "Platform/HapticPerformer.h"

#include <vector>

namespace vantrel {

// Records every pattern it is asked to play, in order.
class MemoryHapticPerformer final : public HapticPerformer {
public:
    struct Played {
        HapticPattern pattern;
        HapticPerformanceTime time;
        friend bool operator==(const Played&, const Played&) = default;
    };

    std::vector<Played> played;

    void perform(HapticPattern pattern, HapticPerformanceTime time) override { played.push_back({pattern, time}); }
};

}  // namespace vantrel
