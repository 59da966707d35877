#pragma once

#include "Core/Point.h"

#include <cstdint>
#include <optional>

namespace vantrel {

// A hook in the path of the right mouse button that can hold a press back
// from the other applications and later replay it. Locations are in the
// tap's own screen coordinates; the handler only compares and hands them
// back, so their origin does not matter.
class RightButtonTap {
public:
    // Input that was held back, to be given to the other applications now.
    struct Replay {
        enum class Kind { click, drag };
        Kind kind = Kind::click;
        Point from;  // the press
        Point to;    // the release (a click: equal to `from`)
        std::uint64_t flags = 0;
    };
    // What becomes of the event the handler was given.
    struct Verdict {
        bool swallow = false;
        std::optional<Replay> replay;  // posted after the event is dealt with
    };

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual Verdict rightDown(Point location, std::uint64_t flags) = 0;
        virtual Verdict rightDrag(Point location) = 0;
        virtual Verdict rightUp(Point location) = 0;
    };

    virtual ~RightButtonTap() = default;

    // Starts watching for the handler (which must outlive the tap's use);
    // false when the tap cannot be made, and then nothing is held back.
    virtual bool start(Handler& handler) = 0;
    virtual void stop() = 0;
    // Whether right presses go through the handler at all. Off, the button
    // is left entirely alone; a press already held back still ends normally.
    virtual void setHoldingBack(bool holdBack) = 0;
};

}  // namespace vantrel
