#include "Automation/PetalPatchReferences.h"

#include "Automation/PetalAutomationError.h"
#include "Petal/Models/PetalDefinition.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace vantrel {

namespace {

// A decimal integer: one optional sign, then digits only, within 64 bits.
std::optional<std::int64_t> decimal(std::string_view text)
{
    std::string_view number = text;
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    const std::string_view digits = !text.starts_with('+') && number.starts_with('-') ? number.substr(1) : number;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

template <class Match>
std::optional<std::size_t> firstLeaf(const PetalDefinition& petal, Match match)
{
    for (std::size_t i = 0; i < petal.leaves.size(); ++i)
        if (match(petal.leaves[i])) return i;
    return std::nullopt;
}

}  // namespace

std::optional<Uuid> PetalPatchReferences::uuidFor(std::string_view reference) const
{
    if (const auto alias = aliases_.find(reference); alias != aliases_.end()) return alias->second;
    return Uuid::parse(reference);
}

std::optional<std::size_t> PetalPatchReferences::leafIndex(std::string_view reference,
                                                           const PetalDefinition& petal) const
{
    if (const auto id = uuidFor(reference)) return firstLeaf(petal, [&](const PetalLeaf& leaf) { return leaf.id == *id; });
    if (const auto order = decimal(reference))
        return firstLeaf(petal, [&](const PetalLeaf& leaf) { return leaf.order == *order; });
    return firstLeaf(petal, [&](const PetalLeaf& leaf) { return leaf.label == reference; });
}

void PetalPatchReferences::updateEntry(std::string_view reference, PetalLeaf& leaf,
                                       const std::function<PetalEntry(PetalEntry)>& mutate) const
{
    const std::optional<Uuid> id = uuidFor(reference);
    bool matched = false;
    std::visit(
        [&](auto& module) {
            using M = std::decay_t<decltype(module)>;
            if constexpr (std::is_same_v<M, PetalModule::SingleAction>) {
                PetalEntry& entry = module.entry;
                if ((id && entry.id == *id) || entry.name == reference) {
                    entry = mutate(entry);
                    matched = true;
                }
            } else if constexpr (requires { module.entries; }) {
                if (!id) return;
                for (PetalEntry& entry : module.entries) {
                    if (entry.id != *id) continue;
                    entry = mutate(entry);
                    matched = true;
                }
            }
        },
        leaf.module.payload());
    if (!matched) throw PetalAutomationError::invalidReference(std::string(reference));
}

std::map<std::string, std::string> PetalPatchReferences::table() const
{
    std::map<std::string, std::string> out;
    for (const auto& [alias, id] : aliases_) out.emplace_hint(out.end(), alias, id.toString());
    return out;
}

}  // namespace vantrel
