#pragma once

#include <chrono>

namespace vantrel {

// The monotonic clock and the blocking pauses of the key, text and mouse
// senders. Production sleeps the calling thread; tests install a virtual
// clock that only moves time on.
class SenderClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SenderClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleep(std::chrono::microseconds duration) = 0;

    // The installed clock, or the steady clock of the machine.
    static SenderClock& shared();
    // Installs a clock (not owned); nullptr restores the machine's. Returns the previous one.
    static SenderClock* install(SenderClock* clock);
};

}  // namespace vantrel
