#pragma once

#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalLeaf.h"

#include <string>
#include <utility>
#include <vector>

namespace vantrel::test {

inline Uuid uuid(const char* text) { return *Uuid::parse(text); }

inline PetalEntry folderEntry(std::string name, bool enabled = true)
{
    return PetalEntry{.name = std::move(name), .target = PetalTarget::Folder{"/tmp"}, .enabled = enabled};
}

inline PetalLeaf leaf(std::string label, std::int64_t order, PetalModule module = {})
{
    return PetalLeaf{.label = std::move(label), .order = order, .module = std::move(module)};
}

}  // namespace vantrel::test
