#include "UI/ReadableInk.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ReadableInk {

namespace {

double linear(float component)
{
    const double c = std::clamp(static_cast<double>(component), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor composite(const QColor& fill, const QColor& backdrop)
{
    const QColor top = fill.toRgb();
    const QColor under = backdrop.toRgb();
    const float a = std::clamp(top.alphaF(), 0.0f, 1.0f);
    const auto mix = [a](float over, float below) { return over * a + below * (1 - a); };
    return QColor::fromRgbF(mix(top.redF(), under.redF()), mix(top.greenF(), under.greenF()),
                            mix(top.blueF(), under.blueF()));
}

QColor on(const QColor& fill, const QColor& backdrop)
{
    const QColor seen = composite(fill, backdrop);
    const QColor light(Qt::white);
    const QColor dark(Qt::black);
    return contrast(light, seen) >= contrast(dark, seen) ? light : dark;
}

}  // namespace vantrel::ReadableInk
