#include "TavlinTheme/Looks/ColorSpec.h"

#include "TavlinTheme/Utilities/ColorHex.h"

#include <QString>

#include <stdexcept>

namespace tavlin {

namespace {

ExactColor standardColor(StandardColor color)
{
    switch (color) {
    case StandardColor::white: return {1, 1, 1, 1};
    case StandardColor::black: return {0, 0, 0, 1};
    case StandardColor::gray: return {0.5, 0.5, 0.5, 1};
    }
    return {1, 1, 1, 1};
}

class Resolver {
public:
    explicit Resolver(const PaletteSpec& spec) : spec_(spec) {}

    ExactColor color(LookColor which)
    {
        const std::size_t index = indexOf(which);
        if (state_[index] == State::done) return colors_[index];
        if (state_[index] == State::inProgress)
            throw std::logic_error("look colours refer to each other in a circle");
        state_[index] = State::inProgress;
        const ColorSpec& spec = spec_[index];
        ExactColor base;
        switch (spec.source) {
        case ColorSpec::Source::hex:
            base = exactColorFromHex(QString::fromLatin1(spec.hex.data(), static_cast<qsizetype>(spec.hex.size())));
            break;
        case ColorSpec::Source::standard: base = standardColor(spec.standard); break;
        case ColorSpec::Source::rgb: base = {spec.red, spec.green, spec.blue, 1}; break;
        case ColorSpec::Source::sameAs: base = color(spec.sameAs); break;
        }
        colors_[index] = base.at(spec.opacity);
        state_[index] = State::done;
        return colors_[index];
    }

private:
    enum class State { pending, inProgress, done };
    const PaletteSpec& spec_;
    std::array<State, lookColorCount> state_{};
    std::array<ExactColor, lookColorCount> colors_{};
};

}  // namespace

Look::ExactPalette resolvePalette(const PaletteSpec& spec)
{
    Resolver resolver(spec);
    Look::ExactPalette palette;
    for (std::size_t i = 0; i < lookColorCount; ++i) palette[i] = resolver.color(static_cast<LookColor>(i));
    return palette;
}

}  // namespace tavlin
