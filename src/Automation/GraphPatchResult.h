#pragma once

#include "Automation/AutomationJson.h"
#include "Automation/GraphSummary.h"
#include "Automation/GraphValidationReport.h"

#include <optional>
#include <string>

namespace vantrel {

// What applying one graph patch did.
struct GraphPatchResult {
    bool dryRun = false;
    std::string outputPath;                  // written, or in a dry run would have been
    std::optional<std::string> backupPath;   // none in a dry run or when no file was replaced
    AutomationJson::ReferenceTable references;  // alias -> node identifier, after the last operation
    GraphSummary summary;                    // of the patched graph
    GraphValidationReport validation;        // warnings only: errors stop a patch

    void write(json::Writer& writer) const;
    static GraphPatchResult fromJson(const json::Reader& reader);
    friend bool operator==(const GraphPatchResult&, const GraphPatchResult&) = default;
};

}  // namespace vantrel
