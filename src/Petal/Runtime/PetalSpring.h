#pragma once

#include "UI/Animation/Spring.h"

namespace vantrel {

// The flower's animations use the application's one spring.
using PetalSpring = Spring;

}  // namespace vantrel
