#include "Automation/GraphPatchResult.h"

namespace vantrel {

void GraphPatchResult::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("dryRun", dryRun);
    writer.member("outputPath", outputPath);
    writer.optionalMember("backupPath", backupPath);
    writer.key("references");
    AutomationJson::writeReferences(writer, references);
    writer.member("summary", summary);
    writer.member("validation", validation);
    writer.endObject();
}

GraphPatchResult GraphPatchResult::fromJson(const json::Reader& reader)
{
    return GraphPatchResult{
        .dryRun = reader.get<bool>("dryRun"),
        .outputPath = reader.get<std::string>("outputPath"),
        .backupPath = reader.getOptional<std::string>("backupPath"),
        .references = AutomationJson::readReferences(reader["references"]),
        .summary = reader.get<GraphSummary>("summary"),
        .validation = reader.get<GraphValidationReport>("validation"),
    };
}

}  // namespace vantrel
