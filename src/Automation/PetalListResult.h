#pragma once

#include "Automation/PetalSummary.h"

#include <string>
#include <vector>

namespace vantrel {

// The stored Petals, in the store's order, and the folder they are in.
struct PetalListResult {
    std::vector<PetalSummary> petals;
    std::string directory;

    void write(json::Writer& writer) const;
    static PetalListResult fromJson(const json::Reader& reader);
    friend bool operator==(const PetalListResult&, const PetalListResult&) = default;
};

}  // namespace vantrel
