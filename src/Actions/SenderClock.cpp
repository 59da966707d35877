#include "Actions/SenderClock.h"

#include <thread>
#include <utility>

namespace vantrel {

namespace {

class SteadySenderClock final : public SenderClock {
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    void sleep(std::chrono::microseconds duration) override { std::this_thread::sleep_for(duration); }
};

SenderClock*& installed()
{
    static SenderClock* clock = nullptr;
    return clock;
}

}  // namespace

SenderClock& SenderClock::shared()
{
    static SteadySenderClock steady;
    SenderClock* clock = installed();
    return clock ? *clock : steady;
}

SenderClock* SenderClock::install(SenderClock* clock)
{
    return std::exchange(installed(), clock);
}

}  // namespace vantrel
