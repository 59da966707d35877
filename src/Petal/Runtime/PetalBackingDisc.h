#pragma once

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Models/PetalSurfaceStyle.h"
#include "Petal/Runtime/PetalSkinRecipe.h"

namespace vantrel {

// The disc behind the leaves of a Petal that asks for one: a circle in one
// of the eight surface styles, drawn at 0.92 opacity, without shadow or glow
// of its own. A value; `recipe()` says what is drawn.
struct PetalBackingDisc {
    struct Colors {
        PetalColorRGB centerFill;
        PetalColorRGB accent;     // accent colour, else the selected fill
        PetalColorRGB secondary;  // brand secondary, else accent at 0.7
        PetalColorRGB glow;       // glow colour, else the selected stroke
        friend bool operator==(const Colors&, const Colors&) = default;
    };

    PetalSurfaceStyle surface = PetalSurfaceStyle::glass;  // drawn instead of the appearance's own
    PetalAppearance appearance;
    PetalFlowerStyle style;
    double diameter = 0;  // used as it is; no minimum

    Colors colors() const;
    // Softened by half a point on frosted glass, else not at all.
    double blurRadius() const;
    static constexpr double opacity = 0.92;
    PetalSkinRecipe recipe() const;
};

}  // namespace vantrel
