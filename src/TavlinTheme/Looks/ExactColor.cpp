#include "TavlinTheme/Looks/ExactColor.h"

#include <QRgba64>

#include <algorithm>

namespace tavlin {

QColor ExactColor::toQColor() const
{
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
}

ExactColor ExactColor::fromQColor(const QColor& color)
{
    // Extended sRGB keeps half floats, beyond what the 16-bit form holds.
    if (color.spec() == QColor::ExtendedRgb) return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    const QRgba64 c = (color.spec() == QColor::Rgb || !color.isValid()) ? color.rgba64() : color.toRgb().rgba64();
    constexpr double full = 65535.0;
    return {c.red() / full, c.green() / full, c.blue() / full, c.alpha() / full};
}

}  // namespace tavlin
