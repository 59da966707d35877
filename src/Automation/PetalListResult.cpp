#include "Automation/PetalListResult.h"

#include "Automation/AutomationJson.h"

namespace vantrel {

void PetalListResult::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("petals", petals);
    writer.member("directory", directory);
    writer.endObject();
}

PetalListResult PetalListResult::fromJson(const json::Reader& reader)
{
    return PetalListResult{AutomationJson::readList<PetalSummary>(reader["petals"]),
                           reader.get<std::string>("directory")};
}

}  // namespace vantrel
