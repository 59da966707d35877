#pragma once

#include "Platform/Time/Scheduler.h"

#include <functional>

namespace vantrel {

// Work asked for many times between two turns of the event loop (pointer
// motion comes faster than frames) runs once, on the next turn. Owned by
// the `context` it is asked with.
class OncePerTurn {
public:
    void request(Scheduler& scheduler, QObject* context, std::function<void()> work)
    {
        if (pending_) return;
        pending_ = true;
        scheduler.schedule(0, context, [this, work = std::move(work)] {
            pending_ = false;
            work();
        });
    }

private:
    bool pending_ = false;
};

}  // namespace vantrel
