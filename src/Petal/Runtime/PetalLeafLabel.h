#pragma once

#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Runtime/PetalPicture.h"
#include "Petal/Runtime/PetalPictureCache.h"

#include <QFont>

#include <string>

namespace vantrel {

struct PetalAppearance;
struct PetalFlowerStyle;
struct PetalLeaf;

// A leaf's symbol above its title, with the legibility halo: what the leaf
// shows and how large, wide and how many lines.
struct PetalLeafLabel {
    std::string symbolName;
    std::string title;
    double symbolSize = 14;
    double fontSize = 12;
    QFont::Weight weight = QFont::DemiBold;
    int maxLines = 1;
    double minimumScale = 0.85;
    double maxWidth = 72;
    PetalColorRGB color;

    // The label of leaf `index` of `count`: its symbol (or the default one)
    // and its label, or, highlighted, the name of the entry scrolled to.
    static PetalLeafLabel of(const PetalLeaf& leaf, int index, int count, bool highlighted, int entryIndex,
                             const PetalAppearance& appearance, const PetalFlowerStyle& style);

    // The group centred on (0, 0), with its halo.
    PetalPicture picture(double devicePixelRatio, QPointF pixelPhase) const;
    PetalPictureCache::Key key(double devicePixelRatio, QPointF pixelPhase) const;

    friend bool operator==(const PetalLeafLabel&, const PetalLeafLabel&) = default;
};

}  // namespace vantrel
