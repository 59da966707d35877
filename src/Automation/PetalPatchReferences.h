#pragma once

#include "Core/Uuid.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {
struct PetalDefinition;
struct PetalEntry;
struct PetalLeaf;

// The aliases one Petal patch gives the Petal, leaves and entries it
// creates (one table for all three), and how its operations find leaves and
// entries. Lives for one application of one patch.
class PetalPatchReferences {
public:
    bool contains(std::string_view alias) const { return aliases_.find(alias) != aliases_.end(); }
    // Maps the alias to the id, replacing an earlier mapping.
    void define(const std::string& alias, const Uuid& id) { aliases_.insert_or_assign(alias, id); }

    // The alias's id, else the reference read as UUID text (either case).
    std::optional<Uuid> uuidFor(std::string_view reference) const;

    // The index in stored order of the leaf the reference names: by alias or
    // UUID text its id (and nothing else), else by a decimal number ("2",
    // "+2", "-1") its `order`, else its label (exact). None when no leaf has it.
    std::optional<std::size_t> leafIndex(std::string_view reference, const PetalDefinition& petal) const;

    // Replaces every entry of the leaf the reference names by `mutate` of
    // it, in place. A single action's entry matches by id or else by name;
    // a collection's entries only by id; nested Petals and empty leaves hold
    // none. Fails with invalidReference when nothing matches.
    void updateEntry(std::string_view reference, PetalLeaf& leaf,
                     const std::function<PetalEntry(PetalEntry)>& mutate) const;

    // Alias -> identifier text, for the patch result.
    std::map<std::string, std::string> table() const;

private:
    std::map<std::string, Uuid, std::less<>> aliases_;
};

}  // namespace vantrel
