#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalAppBinding.h"
#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalInteractionSettings.h"
#include "Petal/Models/PetalLayout.h"
#include "Petal/Models/PetalLeaf.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A Petal: a radial menu of leaves drawn around an anchor point, as one
// value. The Petal store keeps one file per Petal, named after `id`.
struct PetalDefinition {
    static constexpr std::int64_t currentSchemaVersion = 1;

    Uuid id;
    // Carried as read and written back unchanged; checking and migrating it
    // is the store's business.
    std::int64_t schemaVersion = currentSchemaVersion;
    std::string name;
    PetalLayout layout;
    std::vector<PetalLeaf> leaves;  // stored order
    PetalAppearance appearance;
    PetalInteractionSettings interaction;
    std::vector<PetalAppBinding> appBindings;  // stored order

    // The leaves to show: the enabled ones, stably sorted by `order`.
    std::vector<PetalLeaf> orderedLeaves() const;

    // The Petal this Petal's bindings pick while the given application is
    // frontmost: an exact binding anywhere in the list beats a prefix
    // binding, the first of several equal kinds wins, a binding with an empty
    // id never matches; with no application, or no match, this Petal's own id.
    Uuid resolvedPetalID(std::optional<std::string_view> frontmostBundleID) const;

    // A blank Petal of 1 to 9 leaves (`leafCount` is clamped), each empty,
    // labelled and given a direction symbol; new random ids at every call.
    static PetalDefinition empty(std::string name, std::int64_t leafCount = 6);
    // The seeded "Main Workspace" Petal offered when there is no Petal at all.
    static PetalDefinition workspaceTemplate();

    // JSON: all eight keys written. "appBindings" may be absent or null;
    // every other key is required, and any bad member fails the whole read.
    void write(json::Writer& writer) const;
    static PetalDefinition fromJson(const json::Reader& reader);

    friend bool operator==(const PetalDefinition&, const PetalDefinition&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalDefinition> {
    std::size_t operator()(const vantrel::PetalDefinition& value) const noexcept;
};
