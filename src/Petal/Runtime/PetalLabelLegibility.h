#pragma once

#include "Petal/Runtime/PetalSkinRecipe.h"

#include <vector>

namespace vantrel {

// The dark halo behind leaf labels and symbols that keeps them readable on
// any leaf: three black shadows, each over everything before it.
namespace PetalLabelLegibility {
const std::vector<PetalSkinShadow>& shadows();
}

}  // namespace vantrel
