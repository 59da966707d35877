#pragma once

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Models/PetalSurfaceStyle.h"
#include "Petal/Runtime/PetalLeafShape.h"
#include "Petal/Runtime/PetalSkinRecipe.h"

namespace vantrel {

// How one leaf (or split bubble) is painted: its outline in one of the
// eight surface styles, in the colours of the flower style and appearance,
// selected or not. A value; `recipe()` says layer by layer what is drawn,
// and the skin painter turns that into a picture.
struct PetalLeafSkin {
    // The seven colours every surface paints with, derived on each use.
    struct Colors {
        PetalColorRGB fill;             // selected fill, else petal fill
        PetalColorRGB stroke;           // selected stroke, else petal stroke
        PetalColorRGB accent;           // accent colour, else the selected fill (unselected leaves too)
        PetalColorRGB secondary;        // brand secondary, else accent at 0.85
        PetalColorRGB tertiary;         // brand tertiary, else secondary at 0.75
        PetalColorRGB glow;             // glow colour, else the selected stroke
        PetalColorRGB dropShadowColor;  // shadow colour, else black; at the shadow opacity
        friend bool operator==(const Colors&, const Colors&) = default;
    };

    PetalLeafShape shape;
    PetalSurfaceStyle surface = PetalSurfaceStyle::glass;
    PetalFlowerStyle style;
    PetalAppearance appearance;
    bool selected = false;

    Colors colors() const;
    // The chosen surface's layers and outer shadows.
    PetalSkinRecipe recipe() const;
    // The drop shadow every surface ends with (halved on minimal).
    PetalSkinShadow dropShadow() const;
};

}  // namespace vantrel
