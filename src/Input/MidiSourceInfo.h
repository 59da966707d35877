#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// A MIDI source as the trigger editors list it.
struct MidiSourceInfo {
    std::uint32_t endpoint = 0;
    std::int32_t uniqueID = 0;
    std::string name;

    friend bool operator==(const MidiSourceInfo&, const MidiSourceInfo&) = default;
};

}  // namespace vantrel
