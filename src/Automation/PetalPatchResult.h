#pragma once

#include "Automation/AutomationJson.h"
#include "Automation/PetalSummary.h"

#include <string>

namespace vantrel {

// What applying one Petal patch built.
struct PetalPatchResult {
    bool dryRun = false;
    std::string petalID;
    AutomationJson::ReferenceTable references;  // alias -> Petal, leaf or entry identifier
    PetalSummary summary;

    void write(json::Writer& writer) const;
    static PetalPatchResult fromJson(const json::Reader& reader);
    friend bool operator==(const PetalPatchResult&, const PetalPatchResult&) = default;
};

}  // namespace vantrel
