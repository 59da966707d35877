#pragma once

#include "Automation/PetalPatchTarget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace vantrel {
class PetalPatchReferences;
struct PetalDefinition;
namespace json { class Reader; }

// One step of building a Petal from a patch. Every step but `CreatePetal`
// acts on the Petal in scope (the one the last `CreatePetal` made); the
// "petal" key they carry selects nothing and is only read.
class PetalPatchOperation {
public:
    // A Petal may be asked for at most this many leaves by `SetLayout`: more
    // would only build leaves for the validator to refuse (over 12).
    static constexpr std::int64_t maxRequestedLeafCount = 100;

    struct CreatePetal {
        std::optional<std::string> reference;
        std::string name;
        std::optional<std::int64_t> leafCount;
        std::optional<std::string> templateName;  // "workspace" (any case), else an empty Petal
    };
    struct SetPetalName {
        std::optional<std::string> petal;
        std::string name;
    };
    struct SetLayout {
        std::optional<std::string> petal;
        std::optional<double> diameter;
        std::optional<double> deadZoneDiameter;
        std::optional<double> selectionStartRadius;
        std::optional<std::int64_t> leafCount;
    };
    struct SetStyle {
        std::optional<std::string> petal;
        std::optional<std::string> styleName;
        std::optional<double> hoverMagnification;
        std::optional<bool> allowOverlapFan;
        std::optional<bool> leafSeparators;
    };
    struct SetInteraction {
        std::optional<std::string> petal;
        std::optional<double> scrollDeltaThreshold;
        std::optional<std::int64_t> scrollMinIntervalMs;
        std::optional<bool> wrapEntries;
    };
    struct AddLeaf {
        std::optional<std::string> petal;
        std::optional<std::string> reference;
        std::string label;
        std::optional<std::string> symbolName;
        std::optional<std::int64_t> order;
    };
    struct SetLeafModule {
        std::optional<std::string> petal;
        std::string leaf;
        std::string module;
    };
    struct SetLeafSelectionStyle {
        std::optional<std::string> petal;
        std::string leaf;
        std::string selectionStyle;
    };
    struct AddEntry {
        std::optional<std::string> petal;
        std::string leaf;
        std::optional<std::string> reference;
        std::string name;
        PetalPatchTarget target;
    };
    struct SetEntryTarget {
        std::optional<std::string> petal;
        std::string leaf;
        std::string entry;
        PetalPatchTarget target;
    };
    struct SetAppBinding {
        std::optional<std::string> petal;
        std::string bundleIdentifier;  // stored as data: an application id or a prefix of ids
        std::optional<std::string> appName;
        std::string targetPetal;  // alias or UUID text; anything else: the Petal in scope
    };
    struct RemoveAppBinding {
        std::optional<std::string> petal;
        std::string bundleIdentifier;
    };

    using Payload = std::variant<CreatePetal, SetPetalName, SetLayout, SetStyle, SetInteraction, AddLeaf,
                                 SetLeafModule, SetLeafSelectionStyle, AddEntry, SetEntryTarget, SetAppBinding,
                                 RemoveAppBinding>;

    template <class P>
        requires std::is_constructible_v<Payload, P>
    PetalPatchOperation(P payload) : payload_(std::move(payload)) {}

    const Payload& payload() const { return payload_; }

    // One flat object: "op" names the case (exact), its keys stand beside
    // it, other keys are ignored, an optional key holding null is absent.
    // Fails with the reader's error.
    static PetalPatchOperation fromJson(const json::Reader& reader);

    // Changes the Petal in scope (or, for `CreatePetal`, replaces it) and the
    // reference table. Fails with PetalAutomationError; every check comes
    // before the first change.
    void apply(std::optional<PetalDefinition>& petal, PetalPatchReferences& references) const;

private:
    Payload payload_;
};

}  // namespace vantrel
