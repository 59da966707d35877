#include "Automation/PetalPatchResult.h"

namespace vantrel {

void PetalPatchResult::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("dryRun", dryRun);
    writer.member("petalID", petalID);
    writer.key("references");
    AutomationJson::writeReferences(writer, references);
    writer.member("summary", summary);
    writer.endObject();
}

PetalPatchResult PetalPatchResult::fromJson(const json::Reader& reader)
{
    return PetalPatchResult{
        .dryRun = reader.get<bool>("dryRun"),
        .petalID = reader.get<std::string>("petalID"),
        .references = AutomationJson::readReferences(reader["references"]),
        .summary = reader.get<PetalSummary>("summary"),
    };
}

}  // namespace vantrel
