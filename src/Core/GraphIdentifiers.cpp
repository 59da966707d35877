#include "Core/GraphIdentifiers.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

template <class Tag>
void GraphIdentifier<Tag>::write(json::Writer& writer) const
{
    writer.beginObject();
    const auto text = raw.text();
    writer.member("raw", std::string_view(text.data(), text.size()));
    writer.endObject();
}

template <class Tag>
GraphIdentifier<Tag> GraphIdentifier<Tag>::fromJson(const json::Reader& reader)
{
    return GraphIdentifier(reader.get<Uuid>("raw"));
}

template struct GraphIdentifier<NodeIDTag>;
template struct GraphIdentifier<ConnectionIDTag>;

}  // namespace vantrel
