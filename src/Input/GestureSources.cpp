#include "Input/GestureSources.h"

namespace vantrel::GestureSources {

bool hasSource(MagicMouseGestureType type) { return type != MagicMouseGestureType::forceClick; }

std::vector<MagicMouseGestureType> offered(std::span<const MagicMouseGestureType> types)
{
    std::vector<MagicMouseGestureType> kept;
    for (MagicMouseGestureType type : types)
        if (hasSource(type)) kept.push_back(type);
    return kept;
}

std::string shownName(MagicMouseGestureType type)
{
    std::string name(MagicMouseGestureTypes::displayName(type));
    if (!hasSource(type)) name += " (not on Linux)";
    return name;
}

}  // namespace vantrel::GestureSources
