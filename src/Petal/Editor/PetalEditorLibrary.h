#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class PetalEditorController;

// The Petal library's operations: picking, creating, renaming, duplicating
// and deleting Petals. Names stay unique (letter case ignored): a new Petal
// is "New Petal", then "New Petal 2"...; a copy of X is "X Copy", then
// "X Copy 2"...; a rename to a name another Petal has is refused. Edits not
// yet written are written before the list changes, and an operation that
// would switch Petals stops when they cannot be.
class PetalEditorLibrary {
public:
    explicit PetalEditorLibrary(PetalEditorController& editor) : editor_(editor) {}

    // The row text: the name, numbered " (k)" among equal names.
    std::string uniqueDisplayName(const PetalDefinition& petal) const;

    // The list's selection was set by the user; none (a click on no row) is ignored.
    void pick(std::optional<Uuid> petal);

    void createPetal();
    void duplicateSelected();
    void deleteSelected();
    // The list's delete command: removes the Petals at these rows, reporting
    // nothing; a Petal that cannot be removed stays.
    void deletePetals(const std::vector<int>& rows);

    // The inline rename: "Rename" in a row's menu selects the row's Petal and
    // starts it; a double click starts it on the selected row only.
    void beginRename(const Uuid& petal);
    void renameOnDoubleClick(const Uuid& petal);
    // Return in the name field: stores the trimmed text as the new name.
    void commitRename(const Uuid& petal);
    // The row menu's "Duplicate" and "Delete": the row's Petal is selected first.
    void duplicate(const Uuid& petal);
    void remove(const Uuid& petal);

private:
    // Writes edits not written yet; false (error shown) when they cannot be.
    bool settleDraft();
    const PetalDefinition* listed(const Uuid& petal) const;
    bool selectRow(const Uuid& petal);

    PetalEditorController& editor_;
};

}  // namespace vantrel
