#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QColor>
#include <QString>

namespace vantrel {

// The number rules of the theme editor's colour fields.
namespace ThemeColorComponents {

using ColorRGB = ThemeConfig::ColorSet::ColorRGB;

// A component as the editor shows it: times 255, cut towards zero (0.3
// shows 76, 30/255 shows 30). Components outside 0...1 show as they are.
QString componentText(double component);
// A whole number typed into "R:", "G:" or "B:": limited to 0...255, then
// stored as a fraction of 255.
double componentFromEntered(double number);

// The opacity with two decimals.
QString opacityText(double opacity);
// A number typed into "A:", limited to 0...1.
double opacityFromEntered(double number);

// A picked colour in sRGB red, green, blue and alpha, whatever colour model
// it came in; an invalid colour gives opaque black.
ColorRGB fromPicked(const QColor& picked);

}  // namespace ThemeColorComponents

}  // namespace vantrel
