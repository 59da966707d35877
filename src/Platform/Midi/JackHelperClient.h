#pragma once

#include <string>

struct _jack_client;

namespace vantrel {

// Opens a JACK client without ports, for our own look-ups, without starting
// a server and without JACK's messages on the console; null when no server
// answers. Its name is `role` with the process id: libjack names a client's
// socket in /dev/shm after the client name alone, so two processes opening
// the same name at the same moment, even on different servers, can take
// each other's socket and fail or hang.
_jack_client* openJackHelperClient(const std::string& role);

}  // namespace vantrel
