#pragma once

#include "Petal/Models/PetalEntrySelectionStyle.h"
#include "Petal/Models/PetalModule.h"
#include "Petal/Models/PetalShapeFamily.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The words a Petal patch (and the Petal templates) use for modules, leaf
// selection styles and shape families.
namespace PetalPatchVocabulary {

// Unicode lower case, as template and style words are compared.
std::string lowercased(std::string_view text);

// A new module for "empty", "singleAction", "actionCollection", "clipboard",
// "folder", "application" or "keyCommand" (exact); any other word fails
// with PetalAutomationError::invalidPatch.
PetalModule module(const std::string& word);

// "scroll" or "directionalSplit" (exact); any other word fails with invalidPatch.
PetalEntrySelectionStyle selectionStyle(const std::string& word);

// The shape family a style name selects, by its whole lower-cased text
// ("rose", "fan", "pointed leaf", ...); none leaves the family as it was.
std::optional<PetalShapeFamily> shapeFamilyForStyle(std::string_view styleName);

// An enabled entry with a fresh id and no subtitle or symbol.
PetalEntry entry(std::string name, PetalTarget target);

}  // namespace PetalPatchVocabulary

}  // namespace vantrel
