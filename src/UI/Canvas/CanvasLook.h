#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QColor>
#include <QFont>

namespace vantrel {

// The colours, effects and fonts the canvas paints with, taken from the
// current colour theme at each redraw. This is the canvas's one door to the
// theme: the cards, cables and backdrop read nothing else.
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

    static CanvasLook fromTheme(const ThemeConfig& theme);
    // The look of the application's current theme.
    static CanvasLook current();

    // A label block's font at the label's size.
    QFont labelFont(double pointSize) const;
    // `colour` with its own opacity multiplied by `opacity`.
    static QColor faded(const QColor& colour, double opacity);
};

}  // namespace vantrel
