#pragma once


#include <cstdint>
#include <functional>
#include <optional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A MIDI channel message as a trigger describes it, or as the MIDI input
// reports it (bounds none). `status` is the whole status byte: message kind
// in the high nibble, channel 0-15 in the low nibble.
struct MidiDescriptor {
    static constexpr std::int32_t anySourceID = 0;

    std::int32_t sourceID = anySourceID;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::optional<std::uint8_t> valueMin;  // inclusive; none: no lower bound
    std::optional<std::uint8_t> valueMax;  // inclusive; none: no upper bound

    // Second names of the value bounds, as note triggers call them.
    std::optional<std::uint8_t> velocityMin() const { return valueMin; }
    std::optional<std::uint8_t> velocityMax() const { return valueMax; }
    void setVelocityMin(std::optional<std::uint8_t> bound) { valueMin = bound; }
    void setVelocityMax(std::optional<std::uint8_t> bound) { valueMax = bound; }

    bool matches(std::uint8_t value) const;

    void write(json::Writer& writer) const;
    static MidiDescriptor fromJson(const json::Reader& reader);

    friend bool operator==(const MidiDescriptor&, const MidiDescriptor&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::MidiDescriptor> {
    std::size_t operator()(const vantrel::MidiDescriptor& value) const noexcept;
};
