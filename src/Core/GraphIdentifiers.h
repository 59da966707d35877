#pragma once

#include "Core/Json/JsonReader.h"
#include "Core/Uuid.h"

#include <functional>

namespace vantrel {

// An identifier of one graph element, written as {"raw": "<UUID>"}. Node and
// connection identifiers are distinct types that never compare with each other.
template <class Tag>
struct GraphIdentifier {
    Uuid raw = Uuid::random();

    GraphIdentifier() = default;
    explicit GraphIdentifier(Uuid uuid) : raw(uuid) {}

    Json toJson() const { return Json{{"raw", raw.toString()}}; }
    static GraphIdentifier fromJson(const json::Reader& reader);

    friend bool operator==(const GraphIdentifier&, const GraphIdentifier&) = default;
};

template <class Tag>
GraphIdentifier<Tag> GraphIdentifier<Tag>::fromJson(const json::Reader& reader)
{
    return GraphIdentifier(reader.get<Uuid>("raw"));
}

using NodeID = GraphIdentifier<struct NodeIDTag>;
using ConnectionID = GraphIdentifier<struct ConnectionIDTag>;

}  // namespace vantrel

template <class Tag>
struct std::hash<vantrel::GraphIdentifier<Tag>> {
    std::size_t operator()(const vantrel::GraphIdentifier<Tag>& id) const noexcept
    {
        return std::hash<vantrel::Uuid>{}(id.raw);
    }
};
