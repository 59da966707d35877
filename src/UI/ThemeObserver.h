#pragma once

#include <functional>

class QAbstractScrollArea;
class QWidget;

namespace vantrel {

// Makes a widget follow the colour theme: on every change of the current
// theme `restyle` runs (for palettes and fonts the widget set up front) and
// the widget and all its children repaint. Ends with the widget.
void observeTheme(QWidget* widget, std::function<void()> restyle = {});

// Gives a scroll area a thin scroll bar in the theme's `borderSubtle` on a
// clear track, in place of the platform's light one, and keeps it in the
// current theme's colours.
void themeScrollBars(QAbstractScrollArea* area);

}  // namespace vantrel
