#pragma once

#include <chrono>

namespace vantrel {

// Once the user's work is saved and Vantrel is on its way out, the rest of
// its ending (closing windows, connections and MIDI clients) gets `limit`:
// past it the process ends at once with `status`. A server that is itself
// ending may not answer in time: a JACK server shutting down answers a
// client's close only after ten of its client timeouts. What is not closed
// by then ends with the process, as the server expects of a client that
// goes away.
//
// The first start counts; later ones change nothing.
class QuitDeadline {
public:
    static constexpr std::chrono::seconds limit{5};

    static void start(int status, std::chrono::milliseconds within = limit);
};

}  // namespace vantrel
