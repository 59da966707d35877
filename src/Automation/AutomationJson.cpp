#include "Automation/AutomationJson.h"

#include "Core/Json/JsonReader.h"

namespace vantrel::AutomationJson {

void writeReferences(json::Writer& writer, const ReferenceTable& references)
{
    writer.beginObject();
    for (const auto& [alias, identifier] : references) writer.member(alias, identifier);
    writer.endObject();
}

ReferenceTable readReferences(const json::Reader& reader)
{
    ReferenceTable references;
    for (const auto& [alias, identifier] : reader.members()) references[alias] = identifier.string();
    return references;
}

}  // namespace vantrel::AutomationJson
