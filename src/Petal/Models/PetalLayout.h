#pragma once

#include <cstdint>
#include <functional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// The ring geometry of a Petal, in points. A value built with no arguments
// is the geometry a new Petal gets.
struct PetalLayout {
    std::int64_t leafCount = 6;         // expected to equal the number of leaves
    double diameter = 280;              // the flower's outer diameter
    double deadZoneDiameter = 64;       // the central zone that selects no leaf
    double selectionStartRadius = 42;   // distance from the centre where selection begins

    static const PetalLayout& defaults();

    // JSON: all four keys written, all four required.
    void write(json::Writer& writer) const;
    static PetalLayout fromJson(const json::Reader& reader);

    friend bool operator==(const PetalLayout&, const PetalLayout&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalLayout> {
    std::size_t operator()(const vantrel::PetalLayout& value) const noexcept;
};
