#pragma once

#include <functional>

class QWidget;

namespace vantrel {

// Makes a widget follow the colour theme: on every change of the current
// theme `restyle` runs (for palettes and fonts the widget set up front) and
// the widget and all its children repaint. Ends with the widget.
void observeTheme(QWidget* widget, std::function<void()> restyle = {});

}  // namespace vantrel
