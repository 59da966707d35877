#include "Platform/Midi/JackHelperClient.h"

#include <jack/jack.h>

#include <unistd.h>

namespace vantrel {

namespace {
void quietJackMessage(const char*) {}
}  // namespace

_jack_client* openJackHelperClient(const std::string& role)
{
    const std::string name = role + "-" + std::to_string(getpid());
    jack_status_t status{};
    jack_set_error_function(&quietJackMessage);
    jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
    jack_set_error_function(nullptr);
    return client;
}

}  // namespace vantrel
