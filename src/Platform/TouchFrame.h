#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

// The life of one touch on a touch surface, in the order of its stages. A
// touch in one of the ending states (notTouching, breaking, lingering,
// leaving) is gone after that frame.
enum class TouchState : std::uint8_t { notTouching, starting, hovering, making, touching, breaking, lingering, leaving };

inline bool isEndingTouchState(TouchState state)
{
    return state == TouchState::notTouching || state == TouchState::breaking || state == TouchState::lingering
        || state == TouchState::leaving;
}

// One touch in a frame. Positions are normalised to the surface: 0 to 1,
// x growing to the right and y growing downwards (away from the user's side
// at the top edge, as on the screen).
struct TouchRecord {
    std::int32_t id = 0;  // the same while the finger stays down
    float x = 0;
    float y = 0;
    TouchState state = TouchState::touching;

    friend bool operator==(const TouchRecord&, const TouchRecord&) = default;
};

// The touches of one moment. Every touch reported down is later reported in
// an ending state, whatever happens to the device.
using TouchFrame = std::vector<TouchRecord>;

}  // namespace vantrel
