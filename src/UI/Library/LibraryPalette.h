#pragma once

#include "UI/Theme/ThemeManager.h"

#include <QColor>
#include <QFont>

namespace vantrel {

// The colours and fonts the library panel draws with, read from the current
// theme at every call so a theme change shows at the next repaint.
namespace LibraryPalette {

inline QColor color(const ThemeConfig::ColorSet::ColorRGB& c, double opacity = 1.0)
{
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue),
                            static_cast<float>(c.opacity * opacity));
}

inline const ThemeConfig::ColorSet& colors() { return ThemeManager::shared().currentTheme().colors; }

inline QFont font(double pointSize, QFont::Weight weight)
{
    QFont f;
    f.setPointSizeF(pointSize);
    f.setWeight(weight);
    return f;
}
inline QFont header() { return font(15, QFont::Bold); }
inline QFont label() { return font(11, QFont::DemiBold); }
inline QFont body() { return font(13, QFont::Normal); }

}  // namespace LibraryPalette

}  // namespace vantrel
