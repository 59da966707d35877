#pragma once

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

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

// The system font at a size in pixels, as every other view sets its text.
inline QFont font(double size, QFont::Weight weight) { return VTTheme::systemFont(size, weight); }
inline QFont header() { return VTTheme::fontHeader(); }
inline QFont label() { return VTTheme::fontLabel(); }
inline QFont body() { return VTTheme::fontBody(); }

}  // namespace LibraryPalette

}  // namespace vantrel
