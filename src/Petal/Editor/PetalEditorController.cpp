#include "Petal/Editor/PetalEditorController.h"

#include "Actions/PetalRuntime.h"
#include "Core/CountedNoun.h"
#include "Infrastructure/NotificationHub.h"
#include "Petal/Editor/PetalEditorBindings.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalEditorLibrary.h"
#include "Petal/Editor/PetalLibraryNames.h"
#include "Petal/Editor/PetalPreviewSelection.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStoreError.h"
#include "Platform/ConsoleLog.h"

#include <QDir>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace vantrel {

namespace {

const PetalDefinition* findPetal(const std::vector<PetalDefinition>& petals, const Uuid& id)
{
    const auto found = std::find_if(petals.begin(), petals.end(), [&id](const PetalDefinition& p) { return p.id == id; });
    return found == petals.end() ? nullptr : &*found;
}

std::string duplicatesRemovedText(int count)
{
    return "Removed " + countedNoun(static_cast<std::size_t>(count), "duplicate board", "duplicate boards");
}

}  // namespace

PetalEditorController::PetalEditorController(PetalEditorServices services, std::optional<Uuid> initialPetalID,
                                             QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      initialPetalID_(initialPetalID),
      previewSelection_(PetalPreviewSelection::initial()),
      library_(std::make_unique<PetalEditorLibrary>(*this)),
      flower_(std::make_unique<PetalEditorFlower>(*this)),
      bindings_(std::make_unique<PetalEditorBindings>(*this)),
      leaves_(std::make_unique<PetalEditorLeaves>(*this)),
      entries_(std::make_unique<PetalEditorEntries>(*this))
{
    if (NotificationHub* hub = services_.notifications) {
        // Both ask the same: select this Petal. An open-editor request
        // without a Petal selects nothing.
        connect(hub, &NotificationHub::openPetalEditor, this, [this](std::optional<Uuid> petal) {
            if (petal) selectPetal(*petal);
        });
        connect(hub, &NotificationHub::selectPetalInEditor, this, [this](const Uuid& petal) { selectPetal(petal); });
    }
}

PetalEditorController::~PetalEditorController()
{
    if (autosaveTask_) autosaveTask_->cancel();
}

// Lifecycle -----------------------------------------------------------------

void PetalEditorController::appear()
{
    reload();
    if (initialPetalID_) selectPetal(*initialPetalID_);
}

void PetalEditorController::close()
{
    if (closed_) return;
    if (autosaveTask_) autosaveTask_->cancel();
    // Only changes are written: a Petal that was only looked at stays as its
    // file is, also when another program changed the file meanwhile.
    if (isDirty_ && draft_) autosaveNow("Closed — saved");
    writeHeld(true);
    closed_ = true;
    if (services_.notifications) QObject::disconnect(services_.notifications, nullptr, this, nullptr);
}

// Loading and selecting -------------------------------------------------------

void PetalEditorController::reload()
{
    // Edits not written yet go first, so that reading the store again never
    // loses them; a draft that cannot be written is kept as it is.
    bool keepDraft = false;
    if (isDirty_ && draft_) keepDraft = !autosaveNow("Autosaved");

    int removed = 0;
    std::vector<PetalDefinition> listed;
    try {
        removed = services_.store->deduplicateByName();
        listed = services_.store->listPetals();
        // The default Petal only ever needs "Global" written; with it listed
        // the folder is read no more.
        if (std::none_of(listed.begin(), listed.end(), &PetalStore::isGlobal)) {
            services_.store->ensureDefaultPetal();
            listed = services_.store->listPetals();
        }
    } catch (const std::exception& error) {
        setError(error.what());
        return;
    }

    setPetals(std::move(listed));
    if (!selectedID_ || !findPetal(petals_, *selectedID_))
        setSelectedID(petals_.empty() ? std::nullopt : std::optional<Uuid>(petals_.front().id));
    if (selectedID_ && !keepDraft) {
        if (const PetalDefinition* selected = findPetal(petals_, *selectedID_)) {
            if (!restoreHeld(*selectedID_)) takeFromFile(*selected);
            setSelectedLeafID(firstOrderedLeafID());
        }
    }
    if (!keepDraft) clearError();
    if (removed > 0) setStatus(duplicatesRemovedText(removed));
}

void PetalEditorController::selectPetal(const Uuid& id)
{
    // A Petal no one can supply changes nothing: the editor stays on what it shows.
    if (!findPetal(petals_, id) && !held_.count(id) && !services_.store->contains(id)) return;
    const bool again = draft_ && draft_->id == id;
    if (again && isDirty_ && !autosaveNow("Autosaved")) {
        // Picked again while its changes cannot be written: they stay as they are.
        emit selectedIDChanged();
        return;
    }

    // What the file holds now, not what the list showed: another program
    // may have changed it since.
    std::optional<PetalDefinition> fresh;
    std::string unreadable;
    if (!held_.count(id)) {
        try {
            fresh = services_.store->load(id);
        } catch (const PetalStoreError& error) {
            if (error.kind() != PetalStoreError::Kind::missingPetal) unreadable = error.description();
        } catch (const std::exception& error) {
            unreadable = error.what();
        }
    }
    if (!fresh && !held_.count(id) && !findPetal(petals_, id)) return;
    // Changes that cannot be written never keep the user on this Petal.
    if (!again && isDirty_ && draft_ && !autosaveNow("Autosaved")) holdDraft();

    if (renamingID_) setRenaming(std::nullopt, renameText_);
    setSelectedID(id);
    const bool unsaved = restoreHeld(id);
    if (!unsaved && fresh) {
        takeFromFile(*fresh);
        showInList(*fresh);
    } else if (!unsaved) {
        takeFromFile(*findPetal(petals_, id));
        if (!unreadable.empty()) setError(unreadable);
    }
    setSelectedLeafID(firstOrderedLeafID());
    setSelectedEntryID(std::nullopt);
    setInspectorContext(PetalInspectorContext::flower);
    setPreviewSelection(PetalPreviewSelection::initial());
    if (!unsaved) setDirty(false);
}

void PetalEditorController::takeFromFile(const PetalDefinition& petal)
{
    replaceDraft(petal);
    base_ = petal;
}

bool PetalEditorController::restoreHeld(const Uuid& id)
{
    const auto found = held_.find(id);
    if (found == held_.end()) return false;
    replaceDraft(std::move(found->second.draft));
    base_ = std::move(found->second.base);
    held_.erase(found);
    // Tried again after the usual pause.
    noteEdit();
    return true;
}

void PetalEditorController::holdDraft()
{
    // Named as the library shows it: the name its file holds.
    const std::string name = base_ ? base_->name : draft_->name;
    held_.insert_or_assign(draft_->id, Unsaved{*draft_, base_});
    setNotice("Your changes to “" + name + "” could not be saved. They are kept in this window until it closes: "
              "select “" + name + "” to go back to them. " + errorMessage_.value_or(""));
    clearError();
    setDirty(false);
}

void PetalEditorController::clearDraftAndSelection()
{
    if (autosaveTask_) autosaveTask_->cancel();
    replaceDraft(std::nullopt);
    base_.reset();
    setSelectedID(std::nullopt);
    setDirty(false);
}

// The draft -------------------------------------------------------------------

void PetalEditorController::setDraft(PetalDefinition draft)
{
    if (!draft_ || *draft_ == draft) return;
    replaceDraft(std::move(draft));
    noteEdit();
}

void PetalEditorController::editDraft(const std::function<void(PetalDefinition&)>& change)
{
    if (!draft_) return;
    PetalDefinition edited = *draft_;
    change(edited);
    setDraft(std::move(edited));
}

void PetalEditorController::noteEdit()
{
    if (!draft_) return;
    setDirty(true);
    scheduleAutosave();
}

void PetalEditorController::replaceDraft(std::optional<PetalDefinition> draft)
{
    if (draft_ == draft) return;
    draft_ = std::move(draft);
    emit draftChanged();
}

// Saving ----------------------------------------------------------------------

void PetalEditorController::scheduleAutosave()
{
    if (autosaveTask_) autosaveTask_->cancel();
    if (closed_) return;
    autosaveTask_ = services_.scheduler->schedule(autosaveDelay, this, [this] {
        autosaveTask_.reset();
        if (isDirty_) autosaveNow("Autosaved");
    });
}

bool PetalEditorController::autosaveNow(const std::string& reason)
{
    if (!draft_) return true;
    try {
        write(*draft_, base_);
    } catch (const std::exception& error) {
        saveFailed(error.what());
        return false;
    }
    base_ = draft_;
    setDirty(false);
    showInList(*draft_);
    setStatus(reason);
    clearError();
    return true;
}

void PetalEditorController::write(const PetalDefinition& draft, const std::optional<PetalDefinition>& base)
{
    // The store keeps one Petal per name and prunes the others on the next
    // reload, so a name that another Petal has is never written.
    if (PetalLibraryNames::otherPetalNamed(draft.name, services_.store->listPetals(), draft.id))
        throw std::runtime_error(PetalLibraryNames::nameTakenMessage(draft.name));
    const PetalStore::SaveOutcome outcome = services_.store->save(draft, base ? &*base : nullptr);
    if (outcome.keptAside) {
        const std::string kept = QDir(services_.store->directoryPath()).relativeFilePath(*outcome.keptAside).toStdString();
        setNotice("“" + draft.name + "” was also changed by another program. Your changes are saved; "
                  "the other version is kept as Petals/" + kept + ".");
        ConsoleLog::write("Petal editor: " + *noticeMessage_);
    }
}

bool PetalEditorController::writeHeld(bool sayWhatIsLost)
{
    bool all = true;
    for (auto it = held_.begin(); it != held_.end();) {
        try {
            write(it->second.draft, it->second.base);
            it = held_.erase(it);
        } catch (const std::exception& error) {
            all = false;
            if (sayWhatIsLost)
                ConsoleLog::write("⚠️ Petal editor: The changes to “" + it->second.draft.name
                                  + "” could not be saved and are lost: " + error.what());
            ++it;
        }
    }
    return all;
}

void PetalEditorController::showInList(const PetalDefinition& petal)
{
    const auto found = std::find_if(petals_.begin(), petals_.end(),
                                    [&petal](const PetalDefinition& p) { return p.id == petal.id; });
    if (found != petals_.end()) {
        if (*found == petal) return;
        *found = petal;
    } else {
        petals_.push_back(petal);
    }
    emit petalsChanged();
}

bool PetalEditorController::saveDraft()
{
    if (!draft_) return true;
    return autosaveNow("Saved");
}

bool PetalEditorController::saveChanges()
{
    bool saved = true;
    if (isDirty_ && draft_) {
        if (autosaveTask_) autosaveTask_->cancel();
        saved = autosaveNow("Autosaved");
    }
    return writeHeld(false) && saved;
}

void PetalEditorController::save()
{
    if (autosaveTask_) autosaveTask_->cancel();
    saveDraft();
}

void PetalEditorController::test(bool execute)
{
    saveDraft();
    if (!draft_) return;
    PetalPresentationRequest request{draft_->id,  PetalPresentationMode::latched, PetalCursorAnchor::currentCursor,
                                     true,        false,                          execute};
    request.resolveWorkspace = false;
    if (const std::optional<std::string> failure = services_.runtime->present(request)) {
        setError("The test overlay could not be shown: " + *failure);
        return;
    }
    setStatus(execute ? "Opened with execution" : "Opened test overlay");
}

// Selection, inspector and preview ---------------------------------------------

std::optional<Uuid> PetalEditorController::firstOrderedLeafID() const
{
    if (!draft_) return std::nullopt;
    const std::vector<PetalLeaf> leaves = draft_->orderedLeaves();
    return leaves.empty() ? std::nullopt : std::optional<Uuid>(leaves.front().id);
}

void PetalEditorController::setInspectorContext(PetalInspectorContext context)
{
    if (inspectorContext_ == context) return;
    inspectorContext_ = context;
    emit inspectorChanged();
}

void PetalEditorController::setShowInspector(bool show)
{
    if (showInspector_ == show) return;
    showInspector_ = show;
    emit inspectorChanged();
}

void PetalEditorController::setSelectedLeafID(std::optional<Uuid> leaf)
{
    if (selectedLeafID_ == leaf) return;
    selectedLeafID_ = leaf;
    emit leafSelectionChanged();
}

void PetalEditorController::setSelectedEntryID(std::optional<Uuid> entry)
{
    if (selectedEntryID_ == entry) return;
    selectedEntryID_ = entry;
    emit leafSelectionChanged();
}

std::optional<PetalLeaf> PetalEditorController::selectedLeaf() const
{
    if (!draft_) return std::nullopt;
    if (selectedLeafID_) {
        for (const PetalLeaf& leaf : draft_->leaves)
            if (leaf.id == *selectedLeafID_) return leaf;
    }
    const std::vector<PetalLeaf> ordered = draft_->orderedLeaves();
    return ordered.empty() ? std::nullopt : std::optional<PetalLeaf>(ordered.front());
}

void PetalEditorController::setPreviewSelection(const PetalSelectionSnapshot& selection)
{
    if (previewSelection_ == selection) return;
    previewSelection_ = selection;
    emit previewSelectionChanged();
}

void PetalEditorController::hoverLeaf(std::optional<int> index)
{
    if (!draft_) return;
    const int count = static_cast<int>(draft_->orderedLeaves().size());
    setPreviewSelection(PetalPreviewSelection::hovered(previewSelection_, index, count));
}

void PetalEditorController::clickLeaf(int index)
{
    if (!draft_) return;
    const std::vector<PetalLeaf> leaves = draft_->orderedLeaves();
    if (index < 0 || index >= static_cast<int>(leaves.size())) return;
    const PetalLeaf& leaf = leaves[static_cast<std::size_t>(index)];
    const std::vector<PetalEntry> entries = leaf.module.entries();
    setSelectedLeafID(leaf.id);
    setSelectedEntryID(entries.empty() ? std::nullopt : std::optional<Uuid>(entries.front().id));
    setPreviewSelection(PetalPreviewSelection::clicked(index));
    setInspectorContext(PetalInspectorContext::leaf);
}

std::pair<std::string, std::string> PetalEditorController::previewCenter() const
{
    return PetalPreviewSelection::center(draft_, previewSelection_);
}

// Reports and small state -------------------------------------------------------

void PetalEditorController::setStatus(std::string status)
{
    if (statusMessage_ == status) return;
    statusMessage_ = std::move(status);
    emit messagesChanged();
}

void PetalEditorController::setError(std::string error)
{
    if (errorMessage_ == error) return;
    errorMessage_ = std::move(error);
    emit messagesChanged();
}

void PetalEditorController::saveFailed(std::string error)
{
    // A status such as "Autosaved" told of an earlier write; shown beside
    // this failure it would claim the draft is on disk.
    const bool changed = statusMessage_.has_value() || errorMessage_ != error;
    statusMessage_.reset();
    errorMessage_ = std::move(error);
    if (changed) emit messagesChanged();
}

void PetalEditorController::setNotice(std::string notice)
{
    if (noticeMessage_ == notice) return;
    noticeMessage_ = std::move(notice);
    emit messagesChanged();
}

void PetalEditorController::clearNotice()
{
    if (!noticeMessage_) return;
    noticeMessage_.reset();
    emit messagesChanged();
}

void PetalEditorController::clearError()
{
    if (!errorMessage_) return;
    errorMessage_.reset();
    emit messagesChanged();
}

void PetalEditorController::setDirty(bool dirty)
{
    if (isDirty_ == dirty) return;
    isDirty_ = dirty;
    emit messagesChanged();
}

void PetalEditorController::setPetals(std::vector<PetalDefinition> petals)
{
    if (petals_ == petals) return;
    petals_ = std::move(petals);
    emit petalsChanged();
}

void PetalEditorController::setSelectedID(std::optional<Uuid> id)
{
    if (selectedID_ == id) return;
    selectedID_ = id;
    emit selectedIDChanged();
}

void PetalEditorController::setRenaming(std::optional<Uuid> petal, std::string text)
{
    if (renamingID_ == petal && renameText_ == text) return;
    renamingID_ = petal;
    renameText_ = std::move(text);
    emit renameChanged();
}

void PetalEditorController::setRenameText(std::string text)
{
    if (renameText_ == text) return;
    renameText_ = std::move(text);
    emit renameChanged();
}

}  // namespace vantrel
