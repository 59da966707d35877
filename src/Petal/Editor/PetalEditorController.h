#pragma once

#include "Core/Uuid.h"
#include "Platform/Time/Scheduler.h"
#include "Petal/Editor/PetalInspectorContext.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class NotificationHub;
class PetalEditorBindings;
class PetalEditorEntries;
class PetalEditorFlower;
class PetalEditorLeaves;
class PetalEditorLibrary;
class PetalGraphStore;
class PetalRuntime;
class PetalStore;

// What the Petal editor works with.
struct PetalEditorServices {
    PetalStore* store = nullptr;         // required
    PetalGraphStore* graphs = nullptr;   // required: entries' graph files follow duplicated Petals
    Scheduler* scheduler = nullptr;      // required: the autosave timer
    PetalRuntime* runtime = nullptr;     // required: the test buttons' overlays
    // Listened to while the editor lives ("open" and "select" a Petal); none: no listening.
    NotificationHub* notifications = nullptr;
    // The flower style a new Petal starts with; none: the appearance's default.
    std::function<std::string()> currentStyleName;
};

// The Petal editor without its widgets: the Petals of the store, the one
// being edited as a draft, what is selected in the library, the preview and
// the inspector, and the status, notice and error texts. A Petal loaded or
// selected is read from its file as it is now and is not an edit: nothing is
// written until the user changes the draft. Every edit replaces the draft; a
// changed draft is written through the store 0.7 s after the last change,
// before another Petal is picked, before the list is read again and when the
// editor closes; Save writes it whether changed or not (a file that holds it
// already is left as it is). A draft that cannot be written stays, with its
// changes, and the error says why; the status is cleared then, so it never
// tells of a save that the failure undid. Picking another Petal then keeps
// those changes in memory (the notice says so) until the Petal is picked
// again, deleted, or the editor closes.
//
// The draft remembers the version of its file it was made from. When its
// file holds another version by the time the draft is written (another
// program changed it meanwhile), the store keeps that version in the
// backups for good and the notice names it: neither is lost.
//
// The views only show this state and call its operations; each change is
// announced by the signal of the part that changed, so views refresh in
// place. The operations of the library, the flower page, the workspace
// bindings, the leaf page and its entries live in `library()`, `flower()`,
// `bindings()`, `leaves()` and `entries()`.
//
// Main thread only.
class PetalEditorController : public QObject {
    Q_OBJECT

public:
    static constexpr double autosaveDelay = 0.7;

    explicit PetalEditorController(PetalEditorServices services, std::optional<Uuid> initialPetalID = std::nullopt,
                                   QObject* parent = nullptr);
    ~PetalEditorController() override;

    // State.
    const std::vector<PetalDefinition>& petals() const { return petals_; }
    const std::optional<Uuid>& selectedID() const { return selectedID_; }
    const std::optional<PetalDefinition>& draft() const { return draft_; }
    const std::optional<Uuid>& selectedLeafID() const { return selectedLeafID_; }
    const std::optional<Uuid>& selectedEntryID() const { return selectedEntryID_; }
    PetalInspectorContext inspectorContext() const { return inspectorContext_; }
    bool showInspector() const { return showInspector_; }
    const PetalSelectionSnapshot& previewSelection() const { return previewSelection_; }
    bool isDirty() const { return isDirty_; }
    const std::optional<std::string>& statusMessage() const { return statusMessage_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // What the editor did to keep work that could not go where it belonged;
    // it stays until the user picks a Petal in the library.
    const std::optional<std::string>& noticeMessage() const { return noticeMessage_; }
    // Petals whose changes could not be written and are kept in memory.
    bool holdsUnsavedChanges(const Uuid& petal) const { return held_.count(petal) > 0; }
    const std::optional<Uuid>& renamingID() const { return renamingID_; }
    const std::string& renameText() const { return renameText_; }
    bool isAutosavePending() const { return autosaveTask_ && !autosaveTask_->isCancelled(); }

    PetalEditorLibrary& library() { return *library_; }
    PetalEditorFlower& flower() { return *flower_; }
    PetalEditorBindings& bindings() { return *bindings_; }
    PetalEditorLeaves& leaves() { return *leaves_; }
    PetalEditorEntries& entries() { return *entries_; }
    const PetalEditorServices& services() const { return services_; }

    // Lifecycle: the window came on screen (reads the store, then selects the
    // initial Petal), and the window closes (writes changes not written yet,
    // with "Closed — saved"; the console names any it cannot keep; later
    // calls do nothing).
    void appear();
    void close();
    bool isClosed() const { return closed_; }

    // Reads the store again (after writing a dirty draft): removes Petals
    // whose names repeat, makes sure a default Petal exists, lists them, and
    // repairs the selection. A draft that could not be written is kept.
    void reload();
    // Writes a dirty draft (kept in memory when it cannot be written), then
    // makes the Petal with this id the draft: its changes kept in memory, else
    // its file as it is now, else the listed copy when the file cannot be
    // read (the error says why). Nothing changes when no one can supply it.
    void selectPetal(const Uuid& id);

    // The draft contract: an edit replaces the draft with a changed copy.
    // Without a draft, or with an equal value, nothing happens; otherwise the
    // draft is dirty and the autosave restarts.
    void setDraft(PetalDefinition draft);
    void editDraft(const std::function<void(PetalDefinition&)>& change);
    // Marks a present draft dirty and restarts the autosave even when an
    // edit left its value as it was (choosing the layout mode it already has).
    void noteEdit();
    // No draft and no selection (the selected Petal was deleted); nothing
    // is written.
    void clearDraftAndSelection();

    void scheduleAutosave();
    // Writes the draft now; on success `reason` becomes the status. A name
    // another Petal has is refused like any failed write. False on failure.
    bool autosaveNow(const std::string& reason);
    // Writes the draft now with the status "Saved" (nothing without a draft);
    // false when it could not be written.
    bool saveDraft();
    // Writes a draft whose changes are not written yet, now, instead of at
    // the pending autosave ("Autosaved"), and the changes kept in memory of
    // other Petals; false when any could not be written.
    bool saveChanges();
    // The Petal was deleted: its changes kept in memory go with it.
    void dropUnsavedChanges(const Uuid& petal) { held_.erase(petal); }
    // The Save button and Ctrl+S: the pending autosave is dropped, then saveDraft().
    void save();
    // The test buttons: saves, then asks the runtime to show exactly this
    // Petal at the pointer (latched), running the chosen target only with
    // `execute`. A runtime that shows nothing makes the error say why.
    void test(bool execute);

    // Selection and the inspector.
    void setInspectorContext(PetalInspectorContext context);
    void setShowInspector(bool show);
    void setSelectedLeafID(std::optional<Uuid> leaf);
    void setSelectedEntryID(std::optional<Uuid> entry);
    // The leaf the "Selected Leaf" page shows: the selected one (even when
    // disabled), else the first ordered leaf; none without a draft or leaves.
    std::optional<PetalLeaf> selectedLeaf() const;

    // The live preview: the pointer over leaf `index` of the ordered leaves
    // (none: off the leaves), a click on one, and the centre's two texts.
    void hoverLeaf(std::optional<int> index);
    void clickLeaf(int index);
    std::pair<std::string, std::string> previewCenter() const;

    // Reports, for the library, flower and binding operations.
    void setStatus(std::string status);
    void setError(std::string error);
    void clearError();
    // A failed write: the error says why, and no status claims a save.
    void saveFailed(std::string error);
    void setNotice(std::string notice);
    void clearNotice();

    // The library's inline rename.
    void setRenaming(std::optional<Uuid> petal, std::string text);
    void setRenameText(std::string text);

signals:
    void petalsChanged();
    void selectedIDChanged();
    void draftChanged();
    void leafSelectionChanged();   // selectedLeafID or selectedEntryID
    void inspectorChanged();       // the page, or whether the inspector is shown
    void previewSelectionChanged();
    void messagesChanged();        // status, notice, error or the dirty flag
    void renameChanged();

private:
    // Changes that could not be written, with the version of the file they
    // were made from.
    struct Unsaved {
        PetalDefinition draft;
        std::optional<PetalDefinition> base;
    };

    void replaceDraft(std::optional<PetalDefinition> draft);
    // The draft becomes this Petal as its file holds it: no edit.
    void takeFromFile(const PetalDefinition& petal);
    // Writes `draft` made from `base`; the notice names a version of the
    // file kept aside. Throws what the store throws.
    void write(const PetalDefinition& draft, const std::optional<PetalDefinition>& base);
    // The dirty draft could not be written and another Petal is picked.
    void holdDraft();
    // The draft becomes the changes kept in memory of this Petal, if any.
    bool restoreHeld(const Uuid& id);
    // Writes the changes kept in memory; false when any could not be.
    bool writeHeld(bool sayWhatIsLost);
    void setDirty(bool dirty);
    void setPetals(std::vector<PetalDefinition> petals);
    void setSelectedID(std::optional<Uuid> id);
    void setPreviewSelection(const PetalSelectionSnapshot& selection);
    // The library's row of this Petal shows it (appended when missing).
    void showInList(const PetalDefinition& petal);
    std::optional<Uuid> firstOrderedLeafID() const;

    PetalEditorServices services_;
    std::optional<Uuid> initialPetalID_;

    std::vector<PetalDefinition> petals_;
    std::optional<Uuid> selectedID_;
    std::optional<Uuid> selectedLeafID_;
    std::optional<Uuid> selectedEntryID_;
    std::optional<PetalDefinition> draft_;
    std::optional<PetalDefinition> base_;  // the draft's file as last read or written
    std::map<Uuid, Unsaved> held_;
    std::optional<std::string> errorMessage_;
    std::optional<std::string> noticeMessage_;
    std::optional<std::string> statusMessage_;
    std::optional<Uuid> renamingID_;
    std::string renameText_;
    PetalSelectionSnapshot previewSelection_;
    PetalInspectorContext inspectorContext_ = PetalInspectorContext::flower;
    bool showInspector_ = true;
    std::optional<ScheduledTask> autosaveTask_;
    bool isDirty_ = false;
    bool closed_ = false;

    std::unique_ptr<PetalEditorLibrary> library_;
    std::unique_ptr<PetalEditorFlower> flower_;
    std::unique_ptr<PetalEditorBindings> bindings_;
    std::unique_ptr<PetalEditorLeaves> leaves_;
    std::unique_ptr<PetalEditorEntries> entries_;
};

}  // namespace vantrel
