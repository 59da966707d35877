#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalFlowerContent.h"

#include <string>
#include <vector>

namespace vantrel::test {

// A Petal of `count` enabled leaves labelled by `labels` (or "Leaf n"), in
// the default appearance.
inline PetalDefinition petalWithLeaves(int count, std::vector<std::string> labels = {})
{
    PetalDefinition petal;
    petal.id = Uuid::random();
    petal.name = "Test Petal";
    petal.layout.leafCount = count;
    for (int i = 0; i < count; ++i) {
        PetalLeaf leaf;
        leaf.label = i < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(i)] : "Leaf " + std::to_string(i + 1);
        leaf.order = i;
        petal.leaves.push_back(leaf);
    }
    return petal;
}

inline PetalEntry entryNamed(std::string name, std::optional<std::string> symbol = std::nullopt,
                             std::optional<std::string> subtitle = std::nullopt)
{
    return PetalEntry{.name = std::move(name),
                      .subtitle = std::move(subtitle),
                      .symbolName = std::move(symbol),
                      .target = PetalTarget::Folder{"~/Documents"}};
}

// A flower view's content for a Petal in the given style, nothing selected.
inline PetalFlowerContent contentFor(PetalDefinition petal, const PetalFlowerStyle& style)
{
    PetalFlowerContent content;
    content.definition = std::move(petal);
    content.style = style;
    content.centerLabel = content.definition.name;
    return content;
}

}  // namespace vantrel::test
