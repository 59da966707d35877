#pragma once

#include "TavlinTheme/Theme/TavlinVariant.h"
#include "TavlinTheme/Theme/Theme.h"

class QWidget;

namespace tavlin {

// The theme a widget and everything beneath it draw with: set on a widget,
// found by walking up from any descendant; Theme::tavlin() where no widget
// above sets one.
namespace ThemeEnvironment {

void setTheme(QWidget* widget, const Theme& theme);
// The variant switch: minimal, enhanced or neumorphic for the widgets beneath.
void setVariant(QWidget* widget, TavlinVariant variant);
Theme theme(const QWidget* widget);

}  // namespace ThemeEnvironment

}  // namespace tavlin
