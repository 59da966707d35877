#include "App/QuitDeadline.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace vantrel {

void QuitDeadline::start(int status, std::chrono::milliseconds within)
{
    static std::atomic<bool> started{false};
    if (started.exchange(true)) return;
    // Nothing of it is shared: a process that ends first takes it along.
    std::thread([status, within] {
        std::this_thread::sleep_for(within);
        std::_Exit(status);
    }).detach();
}

}  // namespace vantrel
