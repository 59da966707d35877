#include "Petal/Editor/PetalEditorLibrary.h"

#include "Petal/Editor/PetalDuplicate.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalLibraryNames.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"

#include <QString>

#include <algorithm>
#include <exception>
#include <set>

namespace vantrel {

std::string PetalEditorLibrary::uniqueDisplayName(const PetalDefinition& petal) const
{
    return PetalLibraryNames::uniqueDisplayName(petal, editor_.petals());
}

const PetalDefinition* PetalEditorLibrary::listed(const Uuid& petal) const
{
    for (const PetalDefinition& p : editor_.petals())
        if (p.id == petal) return &p;
    return nullptr;
}

bool PetalEditorLibrary::settleDraft()
{
    if (!editor_.isDirty() || !editor_.draft()) return true;
    return editor_.autosaveNow("Autosaved");
}

bool PetalEditorLibrary::selectRow(const Uuid& petal)
{
    editor_.selectPetal(petal);
    return editor_.selectedID() == petal;
}

void PetalEditorLibrary::pick(std::optional<Uuid> petal)
{
    if (!petal || petal == editor_.selectedID()) return;
    editor_.clearNotice();
    editor_.selectPetal(*petal);
}

void PetalEditorLibrary::createPetal()
{
    if (!settleDraft()) return;
    const PetalEditorServices& services = editor_.services();
    PetalDefinition petal;
    try {
        petal = PetalDefinition::empty(PetalLibraryNames::freeName("New Petal", services.store->listPetals()), 6);
        if (services.currentStyleName) petal.appearance.styleName = services.currentStyleName();
        services.store->save(petal);
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    editor_.reload();
    editor_.selectPetal(petal.id);
    editor_.setStatus("Created " + petal.name);
}

void PetalEditorLibrary::duplicateSelected()
{
    if (!editor_.draft() || !settleDraft()) return;
    const PetalEditorServices& services = editor_.services();
    const PetalDefinition& original = *editor_.draft();
    PetalDefinition copy;
    try {
        const std::string name = PetalLibraryNames::freeName(original.name + " Copy", services.store->listPetals());
        copy = PetalDuplicate::make(original, name, *services.graphs);
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    try {
        services.store->save(copy);
    } catch (const std::exception& error) {
        PetalDuplicate::discardGraphs(copy, *services.graphs);
        editor_.setError(error.what());
        return;
    }
    editor_.reload();
    editor_.selectPetal(copy.id);
    editor_.setStatus("Duplicated");
}

void PetalEditorLibrary::deleteSelected()
{
    const std::optional<Uuid> selected = editor_.selectedID();
    if (!selected) return;
    // Written first, so the backup the store keeps holds the last edits too.
    if (editor_.draft() && editor_.draft()->id == *selected) settleDraft();
    try {
        editor_.services().store->remove(*selected);
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    editor_.dropUnsavedChanges(*selected);
    editor_.clearDraftAndSelection();
    editor_.reload();
    editor_.setStatus("Deleted");
}

void PetalEditorLibrary::deletePetals(const std::vector<int>& rows)
{
    const std::vector<PetalDefinition> petals = editor_.petals();
    const std::set<int> ordered(rows.begin(), rows.end());
    bool draftDeleted = false;
    for (const int row : ordered) {
        if (row < 0 || row >= static_cast<int>(petals.size())) continue;
        const Uuid id = petals[static_cast<std::size_t>(row)].id;
        try {
            editor_.services().store->remove(id);
        } catch (const std::exception&) {
            continue;
        }
        editor_.dropUnsavedChanges(id);
        if (editor_.draft() && editor_.draft()->id == id) draftDeleted = true;
    }
    // The reload writes a dirty draft first: a deleted Petal's must not come back.
    if (draftDeleted) editor_.clearDraftAndSelection();
    editor_.reload();
}

void PetalEditorLibrary::beginRename(const Uuid& petal)
{
    if (!selectRow(petal)) return;
    if (const PetalDefinition* row = listed(petal)) editor_.setRenaming(petal, row->name);
}

void PetalEditorLibrary::renameOnDoubleClick(const Uuid& petal)
{
    if (editor_.selectedID() != petal || editor_.renamingID() == petal) return;
    if (const PetalDefinition* row = listed(petal)) editor_.setRenaming(petal, row->name);
}

void PetalEditorLibrary::commitRename(const Uuid& petal)
{
    const std::string name = QString::fromStdString(editor_.renameText()).trimmed().toStdString();
    editor_.setRenaming(std::nullopt, editor_.renameText());
    if (name.empty()) return;

    PetalStore& store = *editor_.services().store;
    try {
        if (PetalLibraryNames::otherPetalNamed(name, store.listPetals(), petal)) {
            editor_.setError(PetalLibraryNames::nameTakenMessage(name));
            return;
        }
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }

    if (editor_.selectedID() == petal) {
        editor_.editDraft([&name](PetalDefinition& draft) { draft.name = name; });
        editor_.saveDraft();
        return;
    }
    if (!listed(petal)) return;
    try {
        // The file as it is now gets the new name, not the copy listed earlier.
        const PetalDefinition current = store.load(petal);
        PetalDefinition renamed = current;
        renamed.name = name;
        store.save(renamed, &current);
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    editor_.reload();
    editor_.setStatus("Renamed");
}

void PetalEditorLibrary::duplicate(const Uuid& petal)
{
    if (selectRow(petal)) duplicateSelected();
}

void PetalEditorLibrary::remove(const Uuid& petal)
{
    if (selectRow(petal)) deleteSelected();
}

}  // namespace vantrel
