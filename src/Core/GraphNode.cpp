#include "Core/GraphNode.h"

#include "Core/Json/JsonReader.h"

namespace vantrel {

Json GraphNode::toJson() const
{
    Json out = Json::object();
    out["id"] = id.toJson();
    out["kind"] = kind.toJson();
    out["position"] = Json::array({position.x, position.y});
    out["enabled"] = enabled;
    return out;
}

GraphNode GraphNode::fromJson(const json::Reader& reader)
{
    const json::Reader position = reader["position"];
    const auto coordinates = position.elements();
    if (coordinates.size() != 2)
        position.fail("expected an array of two numbers, found " + std::to_string(coordinates.size()) + " elements");
    return GraphNode(reader.get<NodeKind>("kind"), Point{coordinates[0].number(), coordinates[1].number()},
                     reader.get<bool>("enabled"), reader.get<NodeID>("id"));
}

}  // namespace vantrel
