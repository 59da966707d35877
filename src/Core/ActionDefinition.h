#pragma once

#include "Core/OutputType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// An action node: what it does, its title, and the MIDI destinations its MIDI
// messages go to.
struct ActionDefinition {
    OutputType output;
    std::string name;
    std::vector<std::uint32_t> midiDestinations;

    void write(json::Writer& writer) const;
    static ActionDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
