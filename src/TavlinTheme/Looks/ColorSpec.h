#pragma once

#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Looks/LookColor.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tavlin {

enum class StandardColor : std::uint8_t { white, black, gray };

// How one colour of a look's table is made: six hexadecimal digits, a
// standard colour, sRGB components or another colour of the same look, at an
// opacity factor. Tables of these are the looks' source; they are resolved
// once into colours.
struct ColorSpec {
    enum class Source : std::uint8_t { hex, standard, rgb, sameAs };

    Source source = Source::standard;
    std::string_view hex;
    StandardColor standard = StandardColor::white;
    double red = 0;
    double green = 0;
    double blue = 0;
    LookColor sameAs = LookColor::brandPrimary;
    double opacity = 1;

    constexpr ColorSpec() = default;
    constexpr ColorSpec(const char* hexDigits, double factor = 1) : source(Source::hex), hex(hexDigits), opacity(factor) {}
    constexpr ColorSpec(StandardColor color, double factor = 1) : source(Source::standard), standard(color), opacity(factor) {}
    constexpr ColorSpec(LookColor other, double factor = 1) : source(Source::sameAs), sameAs(other), opacity(factor) {}

    // An opaque colour from sRGB components in 0...1.
    static constexpr ColorSpec rgb(double r, double g, double b)
    {
        ColorSpec spec(StandardColor::white);
        spec.source = Source::rgb;
        spec.red = r;
        spec.green = g;
        spec.blue = b;
        return spec;
    }

    // The same colour with its opacity multiplied by `factor` once more.
    constexpr ColorSpec at(double factor) const
    {
        ColorSpec spec = *this;
        spec.opacity *= factor;
        return spec;
    }
};

using PaletteSpec = std::array<ColorSpec, lookColorCount>;

// One table row: the colour it gives and how.
struct PaletteEntry {
    LookColor color;
    ColorSpec spec;
};

// Whether a table written as one row per colour lists every colour once, in
// the look's colour order.
template <std::size_t N>
constexpr bool rowsInColorOrder(const std::array<PaletteEntry, N>& rows)
{
    if (N != lookColorCount) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (indexOf(rows[i].color) != i) return false;
    return true;
}

// The colours of a table, exact; a colour given as another colour of the
// same look follows that colour wherever it stands in the table. A table
// whose colours refer to each other in a circle is a programming error
// (std::logic_error).
Look::ExactPalette resolvePalette(const PaletteSpec& spec);

}  // namespace tavlin
