#pragma once

#include <QColor>

namespace tavlin {

// A look's colour as its table defines it: sRGB components and an opacity in
// doubles. Hexadecimal digits give exactly digit value / 255 and opacity
// factors multiply exactly, so what is computed from a look (a colour at
// 0.88, then at 0.55) does not drift; QColor, with its 16-bit components,
// serves only for painting.
struct ExactColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    // The same colour with its opacity multiplied by `factor`.
    constexpr ExactColor at(double factor) const { return {red, green, blue, opacity * factor}; }

    // For painting.
    QColor toQColor() const;
    // A painting colour's components as exactly as QColor holds them: a
    // colour made from 8-bit values gives exactly value / 255.
    static ExactColor fromQColor(const QColor& color);

    friend bool operator==(const ExactColor&, const ExactColor&) = default;
};

}  // namespace tavlin
