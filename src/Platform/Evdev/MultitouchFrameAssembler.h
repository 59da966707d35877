#pragma once

#include "Platform/TouchFrame.h"

#include <linux/input.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace vantrel {

// Builds touch frames from the event stream of one multitouch device (the
// slotted protocol): each SYN_REPORT that follows touch activity gives a
// frame with every touch down and every touch that ended since the last
// one. A touch ends when its slot's tracking id goes to -1 or changes to a
// new touch's id (both can happen inside one report), when the device's
// state after a SYN_DROPPED no longer has it, and when the device goes away,
// so no touch is ever left without its ending.
class MultitouchFrameAssembler {
public:
    struct Axis {
        int minimum = 0;
        int maximum = 0;
    };
    struct SlotState {
        int trackingId = -1;
        int x = 0;
        int y = 0;
    };
    // The device's slots as they are now, read after a SYN_DROPPED once the
    // events that overflowed are gone; the events that follow are fresh.
    using StateQuery = std::function<std::vector<SlotState>()>;
    using FrameHandler = std::function<void(const TouchFrame& frame)>;

    // Touch ids are `idBase` plus the device's 16-bit tracking id, so that
    // several devices never share one.
    MultitouchFrameAssembler(Axis x, Axis y, int slotCount, std::int32_t idBase, StateQuery query,
                             FrameHandler handler);

    void feed(const input_event& event);
    // The device is gone: whatever is down ends now.
    void deviceGone();

private:
    struct Slot {
        int trackingId = -1;
        int x = 0;
        int y = 0;
    };

    void commit();
    TouchRecord record(int trackingId, const Slot& slot, TouchState state) const;
    static float normalised(int value, Axis axis);

    Axis xAxis_;
    Axis yAxis_;
    std::int32_t idBase_;
    StateQuery query_;
    FrameHandler handler_;
    std::vector<Slot> committed_;  // as of the last frame
    std::vector<Slot> pending_;    // with the changes since
    int currentSlot_ = 0;
};

}  // namespace vantrel
