#include "Petal/Runtime/PetalLeafPlacement.h"

#include "Petal/Runtime/PetalRingLayout.h"

namespace vantrel {

double PetalLeafPlacement::midDegrees() const
{
    return PetalRingLayout::normalizeDegrees((startDegrees + endDegrees) * 0.5);
}

}  // namespace vantrel
