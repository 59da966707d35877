#include "Core/GraphNode.h"

#include "Core/CountedNoun.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <array>

namespace vantrel {

void GraphNode::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id);
    writer.member("kind", kind);
    writer.member("position", std::array<double, 2>{position.x, position.y});
    writer.member("enabled", enabled);
    writer.endObject();
}

GraphNode GraphNode::fromJson(const json::Reader& reader)
{
    const json::Reader position = reader["position"];
    const auto coordinates = position.elements();
    if (coordinates.size() != 2)
        position.fail("expected an array of two numbers, found "
                      + countedNoun(coordinates.size(), "element", "elements"));
    return GraphNode(reader.get<NodeKind>("kind"), Point{coordinates[0].number(), coordinates[1].number()},
                     reader.get<bool>("enabled"), reader.get<NodeID>("id"));
}

}  // namespace vantrel
