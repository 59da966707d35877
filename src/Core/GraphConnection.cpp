#include "Core/GraphConnection.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void GraphConnection::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id);
    writer.member("fromNode", fromNode);
    writer.member("fromPort", fromPort);
    writer.member("toNode", toNode);
    writer.member("toPort", toPort);
    writer.member("enabled", enabled);
    writer.endObject();
}

GraphConnection GraphConnection::fromJson(const json::Reader& reader)
{
    return GraphConnection(reader.get<NodeID>("fromNode"), reader.get<NodeID>("toNode"),
                           reader.get<std::string>("fromPort"), reader.get<std::string>("toPort"),
                           reader.get<bool>("enabled"), reader.get<ConnectionID>("id"));
}

}  // namespace vantrel
