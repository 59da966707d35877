#pragma once

#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Runtime/PetalPicture.h"
#include "Petal/Runtime/PetalPictureCache.h"

namespace vantrel {

// The label of one split bubble: the entry's symbol (or a filled circle),
// its name, and its subtitle when it has one, sized by the bubble.
struct DirectionalSplitLeafLabel {
    struct Metrics {
        double symbolSize = 0;    // 0.22 D, at least 13
        double nameSize = 0;      // 0.16 D, at least 10
        double subtitleSize = 0;  // 0.12 D, at least 8
        double maxWidth = 0;      // 1.3 D, at least 70
        friend bool operator==(const Metrics&, const Metrics&) = default;
    };
    // Grown by this much about its centre while its bubble is selected.
    static constexpr double selectedScale = 1.08;

    PetalEntry entry;
    bool selected = false;
    PetalFlowerStyle style;
    double diameter = 0;  // the bubble's

    Metrics metrics() const;
    std::string symbolName() const;
    // The group centred on (0, 0); `selected` only scales it, which the
    // view does while drawing.
    PetalPicture picture(double devicePixelRatio, QPointF pixelPhase) const;
    PetalPictureCache::Key key(double devicePixelRatio, QPointF pixelPhase) const;
};

}  // namespace vantrel
