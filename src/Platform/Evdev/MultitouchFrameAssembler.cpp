#include "Platform/Evdev/MultitouchFrameAssembler.h"

#include <algorithm>

namespace vantrel {

MultitouchFrameAssembler::MultitouchFrameAssembler(Axis x, Axis y, int slotCount, std::int32_t idBase,
                                                   StateQuery query, FrameHandler handler)
    : xAxis_(x),
      yAxis_(y),
      idBase_(idBase),
      query_(std::move(query)),
      handler_(std::move(handler)),
      committed_(static_cast<std::size_t>(std::max(slotCount, 1))),
      pending_(committed_)
{
}

float MultitouchFrameAssembler::normalised(int value, Axis axis)
{
    if (axis.maximum <= axis.minimum) return 0;
    const double t = static_cast<double>(value - axis.minimum) / (axis.maximum - axis.minimum);
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

TouchRecord MultitouchFrameAssembler::record(int trackingId, const Slot& slot, TouchState state) const
{
    return {idBase_ + (trackingId & 0xFFFF), normalised(slot.x, xAxis_), normalised(slot.y, yAxis_), state};
}

void MultitouchFrameAssembler::feed(const input_event& event)
{
    if (event.type == EV_ABS) {
        if (event.code == ABS_MT_SLOT) {
            currentSlot_ = event.value;
            return;
        }
        if (currentSlot_ < 0 || currentSlot_ >= static_cast<int>(pending_.size())) return;
        Slot& slot = pending_[static_cast<std::size_t>(currentSlot_)];
        switch (event.code) {
        case ABS_MT_TRACKING_ID: slot.trackingId = event.value < 0 ? -1 : event.value; break;
        case ABS_MT_POSITION_X: slot.x = event.value; break;
        case ABS_MT_POSITION_Y: slot.y = event.value; break;
        default: return;
        }
        return;
    }
    if (event.type != EV_SYN) return;
    if (event.code == SYN_REPORT) {
        commit();
    } else if (event.code == SYN_DROPPED) {
        // What arrived since the last report may be incomplete: take the
        // device's own state instead.
        pending_ = committed_;
        if (query_) {
            const std::vector<SlotState> now = query_();
            for (std::size_t i = 0; i < pending_.size(); ++i) {
                const SlotState state = i < now.size() ? now[i] : SlotState{};
                pending_[i] = {state.trackingId < 0 ? -1 : state.trackingId, state.x, state.y};
            }
        } else {
            for (Slot& slot : pending_) slot.trackingId = -1;  // unknown: end them all
        }
        commit();
    }
}

void MultitouchFrameAssembler::deviceGone()
{
    pending_ = committed_;
    for (Slot& slot : pending_) slot.trackingId = -1;
    commit();
}

void MultitouchFrameAssembler::commit()
{
    TouchFrame frame;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Slot& before = committed_[i];
        const Slot& now = pending_[i];
        if (before.trackingId >= 0 && before.trackingId == now.trackingId) {
            frame.push_back(record(now.trackingId, now, TouchState::touching));
            continue;
        }
        if (before.trackingId >= 0) frame.push_back(record(before.trackingId, before, TouchState::breaking));
        if (now.trackingId >= 0) frame.push_back(record(now.trackingId, now, TouchState::starting));
    }
    committed_ = pending_;
    // Frames keep coming while touches are down (a still finger reports
    // too); with nothing down and nothing ended there is nothing to say.
    if (!frame.empty() && handler_) handler_(frame);
}

}  // namespace vantrel
