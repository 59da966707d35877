#include "UI/Settings/ThemeColorComponents.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ThemeColorComponents {

QString componentText(double component)
{
    // Adding zero turns a negative zero into zero, so -0.001 shows "0".
    return QString::number(std::trunc(component * 255) + 0.0, 'f', 0);
}

double componentFromEntered(double number) { return std::clamp(number, 0.0, 255.0) / 255; }

QString opacityText(double opacity) { return QString::asprintf("%.2f", opacity); }

double opacityFromEntered(double number) { return std::clamp(number, 0.0, 1.0); }

ColorRGB fromPicked(const QColor& picked)
{
    if (!picked.isValid()) return ColorRGB{0, 0, 0, 1};
    // HSV, HSL, CMYK and extended colours all become plain sRGB components
    // in 0...1 before anything is stored.
    const QColor rgb = picked.toRgb();
    return ColorRGB{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

}  // namespace vantrel::ThemeColorComponents
