#pragma once

namespace tavlin {

// How a feel animates a change: an ease-in-out curve of a fixed duration, or
// a spring.
struct AnimationCurve {
    enum class Kind { easeInOut, spring };

    Kind kind = Kind::easeInOut;
    double duration = 0;         // seconds; ease-in-out only
    double response = 0;         // seconds; spring only
    double dampingFraction = 0;  // spring only
    double blendDuration = 0;    // seconds; spring only

    static AnimationCurve easeInOut(double seconds) { return {Kind::easeInOut, seconds, 0, 0, 0}; }
    static AnimationCurve spring(double response, double dampingFraction, double blendDuration)
    {
        return {Kind::spring, 0, response, dampingFraction, blendDuration};
    }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

}  // namespace tavlin
