#pragma once

#include <cstddef>
#include <functional>

class QColor;

namespace vantrel {
namespace json { class Reader; class Writer; }

// The colour of every Petal file: sRGB components and opacity, each 0...1 by
// convention. Stored values are never clamped; whatever a file holds is kept.
struct PetalColorRGB {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    constexpr PetalColorRGB() = default;
    constexpr PetalColorRGB(double red, double green, double blue, double opacity = 1)
        : red(red), green(green), blue(blue), opacity(opacity)
    {
    }
    // Takes the colour's sRGB components as they come; a colour Qt cannot
    // convert (an invalid one) gives its components unconverted.
    explicit PetalColorRGB(const QColor& color);

    // The colour for painting. Components outside 0...1 stay extended sRGB;
    // the opacity is limited to 0...1 because Qt turns any other alpha into
    // an invalid colour. Components that are not finite paint as 0.
    QColor color() const;

    // JSON: {"red", "green", "blue", "opacity"}, all four required.
    void write(json::Writer& writer) const;
    static PetalColorRGB fromJson(const json::Reader& reader);

    friend bool operator==(const PetalColorRGB&, const PetalColorRGB&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalColorRGB> {
    std::size_t operator()(const vantrel::PetalColorRGB& value) const noexcept;
};
