#include "Platform/Midi/JackCycleWaiter.h"

#include <jack/jack.h>

#include <thread>

namespace vantrel {

namespace {
void quietJackMessage(const char*) {}
}  // namespace

JackCycleWaiter::JackCycleWaiter()
{
    jack_status_t status{};
    jack_set_error_function(&quietJackMessage);
    client_ = jack_client_open("VantrelOutputSync", JackNoStartServer, &status);
    jack_set_error_function(nullptr);
}

JackCycleWaiter::~JackCycleWaiter()
{
    if (client_) jack_client_close(client_);
}

void JackCycleWaiter::waitCycles(int cycles, std::chrono::milliseconds timeout)
{
    if (!client_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    }
    const jack_nframes_t period = jack_get_buffer_size(client_);
    const jack_nframes_t start = jack_last_frame_time(client_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (jack_last_frame_time(client_) - start < period * static_cast<jack_nframes_t>(cycles) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace vantrel
