#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

// A MIDI port's unique id: a stable 32-bit hash (FNV-1a) of its name, so the
// ids saved in documents name the same port on the next run. Never 0, which
// documents use for "any source".
namespace MidiEndpointId {
constexpr std::uint32_t fromName(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash == 0 ? 1 : hash;
}
}  // namespace MidiEndpointId

}  // namespace vantrel
