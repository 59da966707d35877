#include "Platform/Midi/JackCycleWaiter.h"

#include "Platform/Midi/JackHelperClient.h"

#include <jack/jack.h>

#include <thread>

namespace vantrel {

JackCycleWaiter::JackCycleWaiter() : client_(openJackHelperClient("VantrelSync")) {}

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

bool JackCycleWaiter::isConnected(const std::string& port, const std::function<bool(const std::string&)>& other)
{
    if (!client_) return false;
    // Connections are read from the graph the server runs, not from the one
    // it will switch to.
    bool found = false;
    if (jack_port_t* handle = jack_port_by_name(client_, port.c_str())) {
        if (const char** connections = jack_port_get_all_connections(client_, handle)) {
            for (const char** name = connections; *name && !found; ++name) found = other(*name);
            jack_free(connections);
        }
    }
    return found;
}

bool JackCycleWaiter::waitForConnection(const std::string& port,
                                        const std::function<bool(const std::string&)>& other,
                                        std::chrono::milliseconds timeout)
{
    if (!client_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!isConnected(port, other)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void JackCycleWaiter::settle(std::chrono::milliseconds timeout)
{
    waitCycles(3, timeout);
    if (!client_) return;
    // Any request answered by the server will do; this one changes nothing.
    if (char* uuid = jack_get_uuid_for_client_name(client_, jack_get_client_name(client_))) jack_free(uuid);
}

void JackCycleWaiter::settleBeforeClosing(std::unique_ptr<JackCycleWaiter>& waiter, bool jack)
{
    if (!jack) return;
    if (!waiter) waiter = std::make_unique<JackCycleWaiter>();
    waiter->settle();
}

}  // namespace vantrel
