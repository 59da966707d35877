#pragma once

#include "Core/Uuid.h"

#include <functional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// An identifier of one graph element, written as {"raw": "<UUID>"}. Node and
// connection identifiers are distinct types that never compare with each other.
template <class Tag>
struct GraphIdentifier {
    Uuid raw = Uuid::random();

    GraphIdentifier() = default;
    explicit GraphIdentifier(Uuid uuid) : raw(uuid) {}

    void write(json::Writer& writer) const;
    static GraphIdentifier fromJson(const json::Reader& reader);

    friend bool operator==(const GraphIdentifier&, const GraphIdentifier&) = default;
};

struct NodeIDTag;
struct ConnectionIDTag;
using NodeID = GraphIdentifier<NodeIDTag>;
using ConnectionID = GraphIdentifier<ConnectionIDTag>;

extern template struct GraphIdentifier<NodeIDTag>;
extern template struct GraphIdentifier<ConnectionIDTag>;

}  // namespace vantrel

template <class Tag>
struct std::hash<vantrel::GraphIdentifier<Tag>> {
    std::size_t operator()(const vantrel::GraphIdentifier<Tag>& id) const noexcept
    {
        return std::hash<vantrel::Uuid>{}(id.raw);
    }
};
