#include "Core/GraphConnection.h"

#include "Core/Json/JsonReader.h"

namespace vantrel {

Json GraphConnection::toJson() const
{
    Json out = Json::object();
    out["id"] = id.toJson();
    out["fromNode"] = fromNode.toJson();
    out["fromPort"] = fromPort;
    out["toNode"] = toNode.toJson();
    out["toPort"] = toPort;
    out["enabled"] = enabled;
    return out;
}

GraphConnection GraphConnection::fromJson(const json::Reader& reader)
{
    return GraphConnection(reader.get<NodeID>("fromNode"), reader.get<NodeID>("toNode"),
                           reader.get<std::string>("fromPort"), reader.get<std::string>("toPort"),
                           reader.get<bool>("enabled"), reader.get<ConnectionID>("id"));
}

}  // namespace vantrel
