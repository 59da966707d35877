#pragma once

#include "Core/Uuid.h"
#include "Petal/Editor/ModuleKindUI.h"
#include "Petal/Models/PetalEntrySelectionStyle.h"
#include "Petal/Models/PetalLeaf.h"

#include <optional>
#include <set>
#include <string>

namespace vantrel {

class PetalEditorController;

// The leaf page's operations on the draft: the leaf's label, symbol,
// enabled flag and bearing, its module kind and selection style, its
// entries (add, delete, move, select) and deleting the leaf. A leaf is
// found by id, the first one with it; each edit changes the leaf as the
// draft holds it at that moment, so edits in a row all take effect.
// Without a draft, or once the leaf is gone, an edit changes nothing.
class PetalEditorLeaves {
public:
    // A Petal keeps at least this many leaves.
    static constexpr std::size_t minimumLeafCount = 3;

    explicit PetalEditorLeaves(PetalEditorController& editor) : editor_(editor) {}

    // The leaf as the draft holds it.
    std::optional<PetalLeaf> leaf(const Uuid& leafID) const;

    // As typed, spaces and all; an empty label is stored empty.
    void setLabel(const Uuid& leafID, const std::string& label);
    // An empty name removes the symbol.
    void setSymbolName(const Uuid& leafID, const std::string& symbolName);
    void setEnabled(const Uuid& leafID, bool enabled);
    // A compass point's bearing, stored as it is.
    void setBearing(const Uuid& leafID, double degrees);
    // The angle slider's value, stored in [0, 360).
    void setBearingFromSlider(const Uuid& leafID, double sliderValue);
    // The directional split is refused (silently) for a leaf that does not
    // offer 2 to 6 entries.
    void setSelectionStyle(const Uuid& leafID, PetalEntrySelectionStyle style);

    // Replaces the module with one of the chosen kind made of the leaf's
    // current entries, then selects its first entry.
    void setModuleKind(const Uuid& leafID, ModuleKindUI kind);
    // Adds an entry fitting the leaf's kind and selects the last listed entry.
    void addEntry(const Uuid& leafID);
    // Removes the entry (every stored entry with its id); the selection is cleared.
    void deleteEntry(const Uuid& leafID, const Uuid& entryID);
    // Moves entries by their places in the list the user sees.
    void moveEntries(const Uuid& leafID, const std::set<int>& sources, int destination);
    void selectEntry(const Uuid& entryID);

    // Whether a leaf may be deleted: the draft has more than the minimum.
    bool canDeleteLeaf() const;
    // Removes every leaf with the id, numbers the rest in stored order and
    // selects the first ordered leaf; refused at the minimum.
    void deleteLeaf(const Uuid& leafID);

private:
    template <class Change>
    void editLeaf(const Uuid& leafID, Change&& change);
    // The id of the first or last entry the leaf lists, as the draft holds it.
    std::optional<Uuid> listedEntryID(const Uuid& leafID, bool last) const;

    PetalEditorController& editor_;
};

}  // namespace vantrel
