#pragma once

#include <string_view>

namespace vantrel {

// The names built-in colour themes and Petal looks are shown by. Two of them
// were first written into theme files and Petals under names that belong to
// another system's products; files keep those names, so that every file
// written before or elsewhere still finds its look, and on screen they go by
// names of their own.
namespace LookNames {

// "Graphite" for "Apple Dark", "Frosted Glass" for "Spotlight Glass"; any
// other name as it is.
std::string_view shown(std::string_view storedName);

}  // namespace LookNames

}  // namespace vantrel
