#include "Petal/Runtime/PetalLabelLegibility.h"

namespace vantrel::PetalLabelLegibility {

const std::vector<PetalSkinShadow>& shadows()
{
    static const std::vector<PetalSkinShadow> halo{{atOpacity(PetalSkinColor::black, 0.85), 3.5, 0, 0},
                                                    {atOpacity(PetalSkinColor::black, 0.9), 0.6, 0, 0.5},
                                                    {atOpacity(PetalSkinColor::black, 0.55), 1.2, 0, 1.5}};
    return halo;
}

}  // namespace vantrel::PetalLabelLegibility
