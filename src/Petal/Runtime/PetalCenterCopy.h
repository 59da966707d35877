#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <optional>
#include <string>

namespace vantrel {

// The two lines the centre of a shown Petal tells the user: what is
// selected and what to do next.
struct PetalCenterCopy {
    std::string title;
    std::string subtitle;

    static PetalCenterCopy of(const PetalDefinition& definition, const PetalSelectionSnapshot& selection, bool sticky,
                              std::optional<int> expandedSplitLeafIndex);

    friend bool operator==(const PetalCenterCopy&, const PetalCenterCopy&) = default;
};

}  // namespace vantrel
