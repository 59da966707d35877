#pragma once

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Runtime/PetalSkinRecipe.h"

#include <string>

class QPainter;

namespace vantrel {

// The disc at the middle of a flower, over the dead zone: the Petal's
// surface style, its centre label, an optional subtitle and, while the Petal
// is latched open, a close symbol above the label. A value; `recipe()` and
// `paintTexts()` say what is drawn.
struct PetalCenterSkin {
    // The sizes that follow from the dead zone and label size, in points.
    struct Metrics {
        double diameter = 0;        // the dead zone, at least 16
        double labelSize = 0;       // 0.18 d capped by the label font size, at least 9
        double subtitleSize = 0;    // 0.14 d capped by the label font size - 2, at least 8
        double closeSymbolSize = 0; // 0.18 d, at least 10
        double margin = 0;          // around the texts: 0.08 d, at least 4
        double neonWideStroke = 0;  // 0.12 d, at least 4
        double neumorphicInset = 0; // 0.12 d, at least 4
        friend bool operator==(const Metrics&, const Metrics&) = default;
    };

    struct Colors {
        PetalColorRGB centerFill;
        PetalColorRGB accent;           // accent colour, else the selected fill
        PetalColorRGB secondary;        // brand secondary, else accent at 0.8
        PetalColorRGB glow;             // glow colour, else the selected stroke
        PetalColorRGB dottedStroke;     // accent colour at 0.55, else the petal stroke as it is
        PetalColorRGB dropShadowColor;  // shadow colour, else black; at the shadow opacity
        PetalColorRGB label;
        PetalColorRGB muted;
        friend bool operator==(const Colors&, const Colors&) = default;
    };

    PetalAppearance appearance;
    PetalFlowerStyle style;
    std::string centerLabel;
    std::string subtitle;
    double deadZoneDiameter = 64;
    bool showCloseHint = false;

    Metrics metrics() const;
    Colors colors() const;
    // The circles of the surface style with the glow (visible on neon only)
    // and the drop shadow around the whole centre.
    PetalSkinRecipe recipe() const;
    // The text column centred in the d x d square about (0, 0): the close
    // symbol when shown, the label, the subtitle when not empty.
    void paintTexts(QPainter& painter) const;
};

}  // namespace vantrel
