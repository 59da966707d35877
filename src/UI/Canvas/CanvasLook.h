#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QColor>
#include <QFont>

namespace vantrel {

// The colours, effects and fonts the canvas paints with, taken from the
// application's shared styles (VTTheme) at each redraw, in one value so that
// a frame paints in one theme throughout and cached card pictures can tell
// when the theme changed. The node card's own style is VTNodeStyle.
struct CanvasLook {
    QColor background;
    QColor panel;
    QColor panelSoft;
    QColor accent;
    QColor accentSoft;
    QColor textMain;
    QColor textMuted;
    QColor borderSubtle;
    QColor success;
    QColor error;
    QColor disabled;
    ThemeConfig::EffectSet effects;

    QFont fontBody;     // node titles
    QFont iconFont;     // the emoji of a card's header
    QFont summaryFont;  // summary rows
    QFont pillFont;     // the kind badge

    // The look of a given theme (benchmarks and tests).
    static CanvasLook fromTheme(const ThemeConfig& theme);
    // The look of the application's current theme, through VTTheme.
    static CanvasLook current();

    // A label block's font at the label's size.
    QFont labelFont(double pointSize) const;
    // `colour` with its own opacity multiplied by `opacity`.
    static QColor faded(const QColor& colour, double opacity);
};

}  // namespace vantrel
