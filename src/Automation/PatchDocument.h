#pragma once

#include "Automation/AutomationJson.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// A patch document: a format version and the operations to apply in order.
// Only read; the version is checked by the service that applies it.
template <class Operation>
struct PatchDocument {
    std::int64_t version = 1;
    std::vector<Operation> operations;

    // {"version": integer, "operations": [...]}; both required, other keys
    // ignored. The first operation that fails to read fails the document.
    static PatchDocument fromJson(const json::Reader& reader)
    {
        const auto version = reader.get<std::int64_t>("version");
        return PatchDocument{version, AutomationJson::readList<Operation>(reader["operations"])};
    }
};

}  // namespace vantrel
