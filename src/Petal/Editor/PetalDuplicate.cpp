#include "Petal/Editor/PetalDuplicate.h"

#include "Petal/Persistence/PetalGraphStore.h"

#include <exception>
#include <type_traits>
#include <variant>

namespace vantrel::PetalDuplicate {

namespace {

// Runs `visit` on every entry a module holds, whatever its kind.
template <class Visit>
void forEachEntry(PetalModule& module, Visit&& visit)
{
    std::visit(
        [&visit](auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, PetalModule::SingleAction>) {
                visit(payload.entry);
            } else if constexpr (requires { payload.entries; }) {
                for (PetalEntry& entry : payload.entries) visit(entry);
            }
        },
        module.payload());
}

}  // namespace

std::vector<std::pair<Uuid, Uuid>> renewEntryIDs(PetalDefinition& petal,
                                                 const std::function<std::string(const Uuid&)>& graphPath)
{
    std::vector<std::pair<Uuid, Uuid>> renewed;
    for (PetalLeaf& leaf : petal.leaves) {
        forEachEntry(leaf.module, [&](PetalEntry& entry) {
            const Uuid old = entry.id;
            entry.id = Uuid::random();
            if (auto* flow = entry.target.get<PetalTarget::Flow>()) {
                if (flow->id == old) flow->id = entry.id;
                if (flow->url && *flow->url == graphPath(old)) flow->url = graphPath(entry.id);
            }
            renewed.emplace_back(old, entry.id);
        });
    }
    return renewed;
}

PetalDefinition make(const PetalDefinition& source, std::string name, const PetalGraphStore& graphs)
{
    PetalDefinition copy = source;
    copy.id = Uuid::random();
    copy.name = std::move(name);
    const auto renewed =
        renewEntryIDs(copy, [&graphs](const Uuid& entry) { return graphs.filePath(entry).toStdString(); });

    try {
        for (const auto& [from, to] : renewed) graphs.copy(from, to);
    } catch (const std::exception&) {
        discardGraphs(copy, graphs);
        throw;
    }
    return copy;
}

void discardGraphs(const PetalDefinition& copy, const PetalGraphStore& graphs)
{
    PetalDefinition petal = copy;
    for (PetalLeaf& leaf : petal.leaves) {
        forEachEntry(leaf.module, [&graphs](PetalEntry& entry) {
            try {
                graphs.remove(entry.id);
            } catch (const std::exception&) {
                // Left under an id no Petal names; the failure that led here is the one to tell.
            }
        });
    }
}

}  // namespace vantrel::PetalDuplicate
