#pragma once

#include "Petal/Models/PetalDefinition.h"

#include <string>
#include <string_view>

namespace vantrel {

// The named starting points a Petal can be built from: "workspace" (or
// "default"), "finder", "logic", "ableton"; any other word gives an empty
// Petal of six leaves. Words are compared in lower case.
namespace PetalPresetTemplates {

inline constexpr std::string_view logicFirstLeafLabel = "Transport";

// A new Petal (new identifiers throughout) with the given name. A "finder"
// Petal's one binding names the Petal's own id; whoever changes that id
// afterwards rebinds it with `bindToSelf`.
PetalDefinition build(const std::string& name, std::string_view templateWord);

// Points every binding that named `previous` at the Petal's current id.
void bindToSelf(PetalDefinition& petal, const Uuid& previous);

}  // namespace PetalPresetTemplates

}  // namespace vantrel
