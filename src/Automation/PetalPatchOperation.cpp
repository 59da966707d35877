#include "Automation/PetalPatchOperation.h"

#include "Automation/PetalAutomationError.h"
#include "Automation/PetalPatchReferences.h"
#include "Automation/PetalPatchVocabulary.h"
#include "Core/EnumText.h"
#include "Core/Json/JsonReader.h"
#include "Petal/Models/PetalDefinition.h"

#include <algorithm>

namespace vantrel {

namespace {

using Op = PetalPatchOperation;

enum class Name {
    createPetal,
    setPetalName,
    setLayout,
    setStyle,
    setInteraction,
    addLeaf,
    setLeafModule,
    setLeafSelectionStyle,
    addEntry,
    setEntryTarget,
    setAppBinding,
    removeAppBinding,
};

constexpr EnumText<Name, 12> opNames{{{
    {Name::createPetal, "createPetal"},
    {Name::setPetalName, "setPetalName"},
    {Name::setLayout, "setLayout"},
    {Name::setStyle, "setStyle"},
    {Name::setInteraction, "setInteraction"},
    {Name::addLeaf, "addLeaf"},
    {Name::setLeafModule, "setLeafModule"},
    {Name::setLeafSelectionStyle, "setLeafSelectionStyle"},
    {Name::addEntry, "addEntry"},
    {Name::setEntryTarget, "setEntryTarget"},
    {Name::setAppBinding, "setAppBinding"},
    {Name::removeAppBinding, "removeAppBinding"},
}}};

constexpr std::int64_t defaultLeafCount = 6;

PetalPatchOperation readOperation(const json::Reader& r)
{
    const auto text = [&r](std::string_view key) { return r.get<std::string>(key); };
    const auto optionalText = [&r](std::string_view key) { return r.getOptional<std::string>(key); };
    const auto number = [&r](std::string_view key) { return r.getOptional<double>(key); };
    const auto integer = [&r](std::string_view key) { return r.getOptional<std::int64_t>(key); };
    const auto flag = [&r](std::string_view key) { return r.getOptional<bool>(key); };

    // Braced lists read their keys left to right, so the first fault in
    // document order is the one reported.
    switch (opNames.read(r["op"])) {
    case Name::createPetal:
        return Op::CreatePetal{optionalText("ref"), text("name"), integer("leafCount"), optionalText("template")};
    case Name::setPetalName: return Op::SetPetalName{optionalText("petal"), text("name")};
    case Name::setLayout:
        return Op::SetLayout{optionalText("petal"), number("diameter"), number("deadZoneDiameter"),
                             number("selectionStartRadius"), integer("leafCount")};
    case Name::setStyle:
        return Op::SetStyle{optionalText("petal"), optionalText("styleName"), number("hoverMagnification"),
                            flag("allowOverlapFan"), flag("leafSeparators")};
    case Name::setInteraction:
        return Op::SetInteraction{optionalText("petal"), number("scrollDeltaThreshold"), integer("scrollMinIntervalMs"),
                                  flag("wrapEntries")};
    case Name::addLeaf:
        return Op::AddLeaf{optionalText("petal"), optionalText("ref"), text("label"), optionalText("symbolName"),
                           integer("order")};
    case Name::setLeafModule: return Op::SetLeafModule{optionalText("petal"), text("leaf"), text("module")};
    case Name::setLeafSelectionStyle:
        return Op::SetLeafSelectionStyle{optionalText("petal"), text("leaf"), text("selectionStyle")};
    case Name::addEntry:
        return Op::AddEntry{optionalText("petal"), text("leaf"), optionalText("ref"), text("name"),
                            PetalPatchTarget::fromJson(r)};
    case Name::setEntryTarget:
        return Op::SetEntryTarget{optionalText("petal"), text("leaf"), text("entry"), PetalPatchTarget::fromJson(r)};
    case Name::setAppBinding:
        return Op::SetAppBinding{optionalText("petal"), text("bundleIdentifier"), optionalText("appName"),
                                 text("targetPetal")};
    case Name::removeAppBinding: return Op::RemoveAppBinding{optionalText("petal"), text("bundleIdentifier")};
    }
    r.fail("unknown operation");
}

PetalLeaf newLeaf(std::string label, std::optional<std::string> symbolName, std::int64_t order)
{
    return PetalLeaf{
        .id = Uuid::random(),
        .label = std::move(label),
        .symbolName = std::move(symbolName),
        .order = order,
        .module = PetalModule::Empty{},
        .enabled = true,
        .entrySelectionStyle = PetalEntrySelectionStyle::scroll,
        .bearingDegrees = std::nullopt,
    };
}

// Adds an entry to what the leaf holds: a single action grows into an
// action collection, a collection takes it at its end, and a nested Petal
// or an empty leaf becomes a single action.
void appendEntry(PetalEntry added, PetalLeaf& leaf)
{
    PetalModule& module = leaf.module;
    if (auto* single = module.get<PetalModule::SingleAction>()) {
        module = PetalModule::ActionCollection{{std::move(single->entry), std::move(added)}, true};
        return;
    }
    bool appended = false;
    std::visit(
        [&](auto& payload) {
            if constexpr (requires { payload.entries; }) {
                payload.entries.push_back(std::move(added));
                appended = true;
            }
        },
        module.payload());
    if (!appended) module = PetalModule::SingleAction{std::move(added)};
}

void setLeafCount(PetalDefinition& petal, std::int64_t count)
{
    petal.layout.leafCount = count;
    auto& leaves = petal.leaves;
    const auto wanted = static_cast<std::size_t>(count);
    while (leaves.size() < wanted) {
        const auto before = static_cast<std::int64_t>(leaves.size());
        leaves.push_back(newLeaf("Leaf " + std::to_string(before + 1), std::nullopt, before));
    }
    if (leaves.size() > wanted) {
        std::stable_sort(leaves.begin(), leaves.end(),
                         [](const PetalLeaf& a, const PetalLeaf& b) { return a.order < b.order; });
        leaves.resize(wanted);
    }
}

struct Apply {
    std::optional<PetalDefinition>& scope;
    PetalPatchReferences& references;

    PetalDefinition& petal() const
    {
        if (!scope) throw PetalAutomationError::invalidPatch("No petal in scope. Use createPetal first.");
        return *scope;
    }

    PetalLeaf& leaf(const std::string& reference) const
    {
        PetalDefinition& p = petal();
        const auto index = references.leafIndex(reference, p);
        if (!index) throw PetalAutomationError::invalidReference(reference);
        return p.leaves[*index];
    }

    void operator()(const Op::CreatePetal& op) const
    {
        if (op.reference && references.contains(*op.reference))
            throw PetalAutomationError::invalidPatch("Duplicate reference '" + *op.reference + "'.");
        const std::string templateWord = PetalPatchVocabulary::lowercased(op.templateName.value_or("empty"));
        PetalDefinition created = [&] {
            if (templateWord != "workspace") return PetalDefinition::empty(op.name, op.leafCount.value_or(defaultLeafCount));
            PetalDefinition workspace = PetalDefinition::workspaceTemplate();
            workspace.name = op.name;
            return workspace;
        }();
        if (op.reference) references.define(*op.reference, created.id);
        scope = std::move(created);
    }

    void operator()(const Op::SetPetalName& op) const { petal().name = op.name; }

    void operator()(const Op::SetLayout& op) const
    {
        PetalDefinition& p = petal();
        // A negative count cannot be met, and a huge one would build that
        // many leaves only for validation to refuse them.
        if (op.leafCount && (*op.leafCount < 0 || *op.leafCount > Op::maxRequestedLeafCount)) {
            throw PetalAutomationError::invalidPatch("leafCount must be between 0 and "
                                                     + std::to_string(Op::maxRequestedLeafCount) + "; got "
                                                     + std::to_string(*op.leafCount) + ".");
        }
        if (op.diameter) p.layout.diameter = *op.diameter;
        if (op.deadZoneDiameter) p.layout.deadZoneDiameter = *op.deadZoneDiameter;
        if (op.selectionStartRadius) p.layout.selectionStartRadius = *op.selectionStartRadius;
        if (op.leafCount) setLeafCount(p, *op.leafCount);
    }

    void operator()(const Op::SetStyle& op) const
    {
        PetalAppearance& appearance = petal().appearance;
        if (op.styleName) {
            appearance.styleName = *op.styleName;
            if (const auto family = PetalPatchVocabulary::shapeFamilyForStyle(*op.styleName))
                appearance.shapeFamily = *family;
        }
        if (op.hoverMagnification) appearance.hoverMagnification = *op.hoverMagnification;
        if (op.allowOverlapFan) appearance.allowOverlapFan = *op.allowOverlapFan;
        if (op.leafSeparators) appearance.leafSeparators = *op.leafSeparators;
    }

    void operator()(const Op::SetInteraction& op) const
    {
        PetalInteractionSettings& interaction = petal().interaction;
        if (op.scrollDeltaThreshold) interaction.scrollDeltaThreshold = *op.scrollDeltaThreshold;
        if (op.scrollMinIntervalMs) interaction.scrollMinIntervalMs = *op.scrollMinIntervalMs;
        if (op.wrapEntries) interaction.wrapEntries = *op.wrapEntries;
    }

    void operator()(const Op::AddLeaf& op) const
    {
        PetalDefinition& p = petal();
        PetalLeaf added = newLeaf(op.label, op.symbolName, op.order.value_or(static_cast<std::int64_t>(p.leaves.size())));
        if (op.reference) references.define(*op.reference, added.id);
        p.leaves.push_back(std::move(added));
        p.layout.leafCount = static_cast<std::int64_t>(p.leaves.size());
    }

    void operator()(const Op::SetLeafModule& op) const
    {
        PetalLeaf& target = leaf(op.leaf);
        target.module = PetalPatchVocabulary::module(op.module);
    }

    void operator()(const Op::SetLeafSelectionStyle& op) const
    {
        PetalLeaf& target = leaf(op.leaf);
        target.entrySelectionStyle = PetalPatchVocabulary::selectionStyle(op.selectionStyle);
    }

    void operator()(const Op::AddEntry& op) const
    {
        PetalLeaf& target = leaf(op.leaf);
        PetalEntry added = PetalPatchVocabulary::entry(op.name, op.target.build());
        if (op.reference) references.define(*op.reference, added.id);
        appendEntry(std::move(added), target);
    }

    void operator()(const Op::SetEntryTarget& op) const
    {
        PetalLeaf& target = leaf(op.leaf);
        const PetalTarget built = op.target.build();
        references.updateEntry(op.entry, target, [&built](PetalEntry entry) {
            entry.target = built;
            return entry;
        });
    }

    void operator()(const Op::SetAppBinding& op) const
    {
        PetalDefinition& p = petal();
        const Uuid bound = references.uuidFor(op.targetPetal).value_or(p.id);
        std::erase_if(p.appBindings, [&op](const PetalAppBinding& b) { return b.bundleIdentifier == op.bundleIdentifier; });
        p.appBindings.push_back(PetalAppBinding{Uuid::random(), op.bundleIdentifier, op.appName.value_or(""), bound});
    }

    void operator()(const Op::RemoveAppBinding& op) const
    {
        std::erase_if(petal().appBindings,
                      [&op](const PetalAppBinding& b) { return b.bundleIdentifier == op.bundleIdentifier; });
    }
};

}  // namespace

PetalPatchOperation PetalPatchOperation::fromJson(const json::Reader& reader) { return readOperation(reader); }

void PetalPatchOperation::apply(std::optional<PetalDefinition>& petal, PetalPatchReferences& references) const
{
    std::visit(Apply{petal, references}, payload_);
}

}  // namespace vantrel
