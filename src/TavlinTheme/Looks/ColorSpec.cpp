#include "TavlinTheme/Looks/ColorSpec.h"

#include "TavlinTheme/Utilities/ColorHex.h"

#include <QString>

#include <stdexcept>

namespace tavlin {

namespace {

QColor standardColor(StandardColor color)
{
    switch (color) {
    case StandardColor::white: return QColor::fromRgbF(1, 1, 1);
    case StandardColor::black: return QColor::fromRgbF(0, 0, 0);
    case StandardColor::gray: return QColor::fromRgbF(0.5, 0.5, 0.5);
    }
    return QColor::fromRgbF(1, 1, 1);
}

// A colour and its opacity, the opacity kept at full precision until the end
// so that factors applied in steps (0.9, then 0.8) give the same colour as
// their product.
struct Shade {
    QColor color;
    double opacity = 1;
};

class Resolver {
public:
    explicit Resolver(const PaletteSpec& spec) : spec_(spec) {}

    Shade shade(LookColor which)
    {
        const std::size_t index = indexOf(which);
        if (state_[index] == State::done) return shades_[index];
        if (state_[index] == State::inProgress)
            throw std::logic_error("look colours refer to each other in a circle");
        state_[index] = State::inProgress;
        const ColorSpec& spec = spec_[index];
        Shade base;
        switch (spec.source) {
        case ColorSpec::Source::hex: {
            const QColor parsed = colorFromHex(QString::fromLatin1(spec.hex.data(), static_cast<qsizetype>(spec.hex.size())));
            base = {parsed, parsed.alphaF()};
            break;
        }
        case ColorSpec::Source::standard: base = {standardColor(spec.standard), 1}; break;
        case ColorSpec::Source::rgb: base = {QColor::fromRgbF(spec.red, spec.green, spec.blue), 1}; break;
        case ColorSpec::Source::sameAs: base = shade(spec.sameAs); break;
        }
        shades_[index] = {base.color, base.opacity * spec.opacity};
        state_[index] = State::done;
        return shades_[index];
    }

private:
    enum class State { pending, inProgress, done };
    const PaletteSpec& spec_;
    std::array<State, lookColorCount> state_{};
    std::array<Shade, lookColorCount> shades_{};
};

}  // namespace

Look::Palette resolvePalette(const PaletteSpec& spec)
{
    Resolver resolver(spec);
    Look::Palette palette;
    for (std::size_t i = 0; i < lookColorCount; ++i) {
        const Shade shade = resolver.shade(static_cast<LookColor>(i));
        QColor color = shade.color;
        color.setAlphaF(static_cast<float>(shade.opacity));
        palette[i] = color;
    }
    return palette;
}

}  // namespace tavlin
