#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorLibrary.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using namespace vantrel;
using testing::ElementsAre;

namespace {

using PetalEditorControllerTest = test::EditorTest;

TEST_F(PetalEditorControllerTest, FirstOpenCreatesAndSelectsGlobalAndWritesNothingMore)
{
    PetalEditorController& e = editor();

    EXPECT_THAT(listedNames(), ElementsAre("Global"));
    ASSERT_TRUE(e.draft().has_value());
    EXPECT_EQ(e.selectedID(), e.draft()->id);
    EXPECT_EQ(e.draft()->name, "Global");
    EXPECT_EQ(e.selectedLeafID(), e.draft()->orderedLeaves().front().id);
    // Loading a Petal is no edit: nothing to write.
    EXPECT_FALSE(e.isDirty());
    EXPECT_FALSE(e.isAutosavePending());
    const QByteArray written = [&] {
        QFile file(store.filePath(*e.selectedID()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(written.isEmpty());

    scheduler.advance(10);
    EXPECT_EQ(backupCount(), 0);
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(e.isDirty());
}

TEST_F(PetalEditorControllerTest, TwoEditsHalfASecondApartGiveOneWrite)
{
    PetalEditorController& e = settledEditor();
    const int before = backupCount();

    e.flower().setName("Work");
    scheduler.advance(0.5);
    e.flower().setName("Workbench");
    EXPECT_TRUE(e.isDirty());
    scheduler.advance(0.69);
    EXPECT_EQ(backupCount(), before);
    scheduler.advance(0.02);
    EXPECT_EQ(backupCount(), before + 1);
    EXPECT_EQ(store.load(e.draft()->id).name, "Workbench");
    EXPECT_EQ(e.petals().front().name, "Workbench");  // the list shows what was saved

    scheduler.advance(10);
    EXPECT_EQ(backupCount(), before + 1);
}

TEST_F(PetalEditorControllerTest, AnEqualValueIsNoChange)
{
    PetalEditorController& e = settledEditor();
    e.setDraft(*e.draft());
    e.flower().setName(e.draft()->name);
    EXPECT_FALSE(e.isDirty());
    EXPECT_FALSE(e.isAutosavePending());
}

TEST_F(PetalEditorControllerTest, ClosingWithAPendingChangeWritesOnceWithTheClosingStatus)
{
    PetalEditorController& e = settledEditor();
    const int before = backupCount();
    e.flower().setName("Closing");
    ASSERT_TRUE(e.isAutosavePending());

    e.close();
    EXPECT_EQ(backupCount(), before + 1);
    EXPECT_EQ(store.load(e.draft()->id).name, "Closing");
    EXPECT_EQ(status(), "Closed — saved");
    EXPECT_FALSE(e.isDirty());

    scheduler.advance(10);  // the pending autosave was called off
    e.close();              // and a second close writes nothing
    EXPECT_EQ(backupCount(), before + 1);
}

TEST_F(PetalEditorControllerTest, ClosingWithoutChangesWritesNothing)
{
    PetalEditorController& e = settledEditor();
    const int before = backupCount();
    ASSERT_FALSE(e.isDirty());
    e.close();
    EXPECT_EQ(backupCount(), before);
    EXPECT_EQ(status(), "");
}

TEST_F(PetalEditorControllerTest, ClosedEditorNoLongerFollowsNotifications)
{
    PetalEditorController& e = settledEditor();
    const PetalDefinition other = storePetal("Other");
    e.close();
    hub.postSelectPetalInEditor(other.id);
    EXPECT_NE(e.selectedID(), other.id);
}

TEST_F(PetalEditorControllerTest, DuplicateRemovalReportsHowManyBoardsWereRemoved)
{
    struct Case {
        int copies;
        const char* status;
    };
    for (const Case c : {Case{1, "Removed 1 duplicate board"}, Case{2, "Removed 2 duplicate boards"}}) {
        SCOPED_TRACE(c.copies);
        QDir(store.directoryPath()).removeRecursively();
        editor_.reset();
        storePetal("Work");
        for (int i = 0; i < c.copies; ++i) storePetal(i % 2 ? "WORK" : "work");

        editor();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(listedNames().size(), 2u);  // Global and the one Work kept
        EXPECT_EQ(store.listPetals().size(), 2u);
    }
}

TEST_F(PetalEditorControllerTest, NotificationsSelectThePetalTheyName)
{
    PetalEditorController& e = settledEditor();
    const PetalDefinition work = storePetal("Work");
    const PetalDefinition home = storePetal("Home");

    hub.postOpenPetalEditor(work.id);  // not listed yet: read from the store
    EXPECT_EQ(e.selectedID(), work.id);
    EXPECT_EQ(e.draft()->name, "Work");
    hub.postSelectPetalInEditor(home.id);
    EXPECT_EQ(e.selectedID(), home.id);
    EXPECT_EQ(e.draft()->name, "Home");
}

TEST_F(PetalEditorControllerTest, NotificationsWithoutAPetalIdChangeNothing)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("Unsaved");
    e.clickLeaf(1);
    const auto draft = e.draft();
    const auto selected = e.selectedID();
    const auto leaf = e.selectedLeafID();
    const auto preview = e.previewSelection();
    const auto petals = e.petals();
    const auto statusBefore = e.statusMessage();
    const int backups = backupCount();

    hub.postOpenPetalEditor(std::nullopt);
    hub.postOpenPetalEditor(Uuid::random());
    hub.postSelectPetalInEditor(Uuid::random());

    EXPECT_EQ(e.draft(), draft);
    EXPECT_EQ(e.selectedID(), selected);
    EXPECT_EQ(e.selectedLeafID(), leaf);
    EXPECT_EQ(e.previewSelection(), preview);
    EXPECT_EQ(e.inspectorContext(), PetalInspectorContext::leaf);
    EXPECT_EQ(e.petals(), petals);
    EXPECT_EQ(e.statusMessage(), statusBefore);
    EXPECT_TRUE(e.isDirty());
    EXPECT_EQ(backupCount(), backups);
}

TEST_F(PetalEditorControllerTest, FailingSaveKeepsTheDraftDirtyWithItsError)
{
    PetalEditorController& e = settledEditor();
    const PetalDefinition other = storePetal("Other");
    const Uuid global = *e.selectedID();

    e.flower().setName("   ");
    scheduler.advance(1);
    EXPECT_EQ(error(), "Petal name is required.");
    EXPECT_TRUE(e.isDirty());
    EXPECT_EQ(e.draft()->name, "   ");
    EXPECT_EQ(status(), "") << "no status tells of a save that failed";
    EXPECT_EQ(store.load(global).name, "Global");

    // Picked again, it stays as it is; picking another Petal tries once
    // more and, failing, keeps the changes in memory and moves on.
    e.selectPetal(global);
    EXPECT_EQ(e.draft()->name, "   ");
    EXPECT_TRUE(e.isDirty());
    e.selectPetal(other.id);
    EXPECT_EQ(e.selectedID(), other.id);
    EXPECT_EQ(e.draft()->name, "Other");
    EXPECT_EQ(error(), "");
    EXPECT_EQ(e.noticeMessage(), "Your changes to “Global” could not be saved. They are kept in this window until it "
                                 "closes: select “Global” to go back to them. Petal name is required.");
    e.selectPetal(global);
    EXPECT_EQ(e.draft()->name, "   ");
    EXPECT_TRUE(e.isDirty());

    // Save and the test buttons fail the same way; nothing else is lost.
    e.save();
    EXPECT_TRUE(e.isDirty());
    EXPECT_EQ(error(), "Petal name is required.");

    EXPECT_EQ(status(), "");

    e.flower().setName("Global 2");
    scheduler.advance(1);
    EXPECT_FALSE(e.isDirty());
    EXPECT_EQ(error(), "");
    EXPECT_EQ(status(), "Autosaved");
    EXPECT_EQ(store.load(global).name, "Global 2");
}

TEST_F(PetalEditorControllerTest, AFailedAutosaveAfterASaveLeavesNoStatusClaimingIt)
{
    PetalEditorController& e = settledEditor();
    storePetal("Taken");
    struct Case {
        const char* what;
        std::function<void()> save;
        const char* status;
    };
    const std::vector<Case> cases{
        {"autosave", [this] { scheduler.advance(1); }, "Autosaved"},
        {"Save", [&e] { e.save(); }, "Saved"},
    };
    for (const Case& c : cases) {
        e.flower().setName(std::string("Fine ") + c.what);
        c.save();
        EXPECT_EQ(status(), c.status) << c.what;
        e.flower().setName("Taken");  // another Petal has the name: the write is refused
        c.save();
        EXPECT_EQ(status(), "") << c.what;
        EXPECT_FALSE(error().empty()) << c.what;
        EXPECT_TRUE(e.isDirty()) << c.what;
    }
}

TEST_F(PetalEditorControllerTest, NameOfAnotherPetalIsNeverWritten)
{
    PetalEditorController& e = settledEditor();
    const PetalDefinition work = storePetal("Work");
    e.flower().setName("WORK");
    scheduler.advance(1);
    EXPECT_EQ(error(), "Another Petal is already named “WORK”. Choose another name.");
    EXPECT_TRUE(e.isDirty());
    // The next reload prunes same-named Petals: nothing was lost.
    e.reload();
    EXPECT_EQ(store.load(work.id).name, "Work");
    EXPECT_EQ(e.draft()->name, "WORK");
}

TEST_F(PetalEditorControllerTest, ReloadWritesUnsavedEditsFirst)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("Fresh edit");
    ASSERT_TRUE(e.isAutosavePending());
    e.reload();
    EXPECT_EQ(store.load(*e.selectedID()).name, "Fresh edit");
    EXPECT_EQ(e.draft()->name, "Fresh edit");
}

TEST_F(PetalEditorControllerTest, ReloadKeepsADraftThatCannotBeWritten)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("");
    e.reload();
    EXPECT_EQ(e.draft()->name, "");
    EXPECT_TRUE(e.isDirty());
    EXPECT_EQ(error(), "Petal name is required.");
}

TEST_F(PetalEditorControllerTest, SelectingWritesTheOldDraftAndResetsTheSelection)
{
    PetalEditorController& e = settledEditor();
    const Uuid global = *e.selectedID();
    const PetalDefinition work = storePetal("Work", 3);
    e.reload();
    scheduler.advance(1);
    e.flower().setName("Global edited");
    e.clickLeaf(2);
    e.hoverLeaf(1);
    ASSERT_EQ(e.inspectorContext(), PetalInspectorContext::leaf);

    e.selectPetal(work.id);
    EXPECT_EQ(store.load(global).name, "Global edited");
    EXPECT_EQ(status(), "Autosaved");
    EXPECT_EQ(e.draft()->id, work.id);
    EXPECT_EQ(e.selectedLeafID(), work.orderedLeaves().front().id);
    EXPECT_EQ(e.selectedEntryID(), std::nullopt);
    EXPECT_EQ(e.inspectorContext(), PetalInspectorContext::flower);
    EXPECT_EQ(e.previewSelection(), PetalSelectionSnapshot({std::nullopt, 0, true, std::nullopt}));
}

TEST_F(PetalEditorControllerTest, ReselectingTheSelectedPetalWritesItAndTakesItAgain)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("Again");
    e.clickLeaf(3);
    e.selectPetal(*e.selectedID());
    EXPECT_EQ(store.load(*e.selectedID()).name, "Again");
    EXPECT_EQ(e.draft()->name, "Again");
    EXPECT_EQ(e.selectedLeafID(), e.draft()->orderedLeaves().front().id);
    EXPECT_EQ(e.inspectorContext(), PetalInspectorContext::flower);
}

TEST_F(PetalEditorControllerTest, AStoreThatCannotListShowsItsErrorAndWritesNothingOnClose)
{
    // A file where the Petal folder should be.
    QFile blocker(store.directoryPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    PetalEditorController& e = editor();
    EXPECT_FALSE(error().empty());
    EXPECT_TRUE(e.petals().empty());
    EXPECT_FALSE(e.draft().has_value());
    EXPECT_FALSE(e.selectedID().has_value());
    e.close();
    EXPECT_EQ(status(), "");
}

TEST_F(PetalEditorControllerTest, PetalRemovedOutsideTheEditorIsReplacedOnReload)
{
    const PetalDefinition alpha = storePetal("Alpha");
    const PetalDefinition beta = storePetal("Beta");
    initialPetal = beta.id;
    PetalEditorController& e = settledEditor();
    ASSERT_EQ(e.selectedID(), beta.id);

    store.remove(beta.id);
    e.reload();
    EXPECT_EQ(e.selectedID(), alpha.id);
    EXPECT_EQ(e.draft()->name, "Alpha");
}

TEST_F(PetalEditorControllerTest, InitialPetalIsSelectedAfterTheFirstLoad)
{
    const PetalDefinition work = storePetal("Work");
    initialPetal = work.id;
    EXPECT_EQ(editor().selectedID(), work.id);

    // One the store does not know leaves the editor on the first listed Petal.
    editor_.reset();
    initialPetal = Uuid::random();
    EXPECT_EQ(editor().draft()->name, "Global");
    EXPECT_EQ(editor().selectedID(), editor().draft()->id);
}

TEST_F(PetalEditorControllerTest, TestButtonsSaveThenAskForExactlyTheEditedPetal)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("Tested");

    e.test(false);
    EXPECT_EQ(store.load(*e.selectedID()).name, "Tested");
    ASSERT_EQ(runtime.requests.size(), 1u);
    PetalPresentationRequest expected{*e.selectedID(), PetalPresentationMode::latched,
                                      PetalCursorAnchor::currentCursor, true, false, false};
    expected.resolveWorkspace = false;
    EXPECT_EQ(runtime.requests[0], expected);
    EXPECT_EQ(status(), "Opened test overlay");
    EXPECT_EQ(error(), "");

    e.test(true);
    expected.executeActions = true;
    ASSERT_EQ(runtime.requests.size(), 2u);
    EXPECT_EQ(runtime.requests[1], expected);
    EXPECT_EQ(status(), "Opened with execution");
}

TEST_F(PetalEditorControllerTest, TestThatShowsNothingSaysSo)
{
    PetalEditorController& e = settledEditor();
    runtime.failure = "The Petal overlay is not available yet.";
    e.test(false);
    EXPECT_EQ(error(), "The test overlay could not be shown: The Petal overlay is not available yet.");
    EXPECT_EQ(status(), "Saved");  // the save before the test succeeded; no "Opened" claim
}

TEST_F(PetalEditorControllerTest, TestAfterAFailedSaveStillAsksAndKeepsTheSaveError)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName(" ");
    e.test(false);
    EXPECT_EQ(runtime.requests.size(), 1u);
    EXPECT_EQ(error(), "Petal name is required.");
    EXPECT_EQ(status(), "Opened test overlay");
    EXPECT_TRUE(e.isDirty());
}

TEST_F(PetalEditorControllerTest, SaveWithNothingChangedSaysSavedAndAddsNoCopy)
{
    PetalEditorController& e = settledEditor();
    const int before = backupCount();
    e.save();
    EXPECT_EQ(backupCount(), before);
    EXPECT_EQ(status(), "Saved");
    EXPECT_FALSE(e.isDirty());
}

TEST_F(PetalEditorControllerTest, SaveDropsThePendingAutosave)
{
    PetalEditorController& e = settledEditor();
    e.flower().setName("Now");
    e.save();
    EXPECT_FALSE(e.isAutosavePending());
    const int after = backupCount();
    scheduler.advance(1);
    EXPECT_EQ(backupCount(), after);
}

TEST_F(PetalEditorControllerTest, PreviewClickRoutesToTheSelectedLeafPage)
{
    PetalEditorController& e = settledEditor();
    PetalDefinition petal = *e.draft();
    const PetalEntry first{.name = "Copy", .target = OutputType::TypeText{"c", 0}};
    const PetalEntry second{.name = "Paste", .target = OutputType::TypeText{"v", 0}};
    petal.leaves[1].module = PetalModule::collection(PetalModule::Kind::actionCollection, {first, second});
    e.setDraft(petal);

    e.clickLeaf(1);
    EXPECT_EQ(e.inspectorContext(), PetalInspectorContext::leaf);
    EXPECT_EQ(e.selectedLeafID(), petal.leaves[1].id);
    EXPECT_EQ(e.selectedEntryID(), first.id);
    EXPECT_EQ(e.previewSelection(), PetalSelectionSnapshot({1, 0, false, std::nullopt}));
    EXPECT_EQ(e.previewCenter(), (std::pair<std::string, std::string>{"Copy", "1 of 2"}));

    e.clickLeaf(0);  // no entries: the entry selection is cleared
    EXPECT_EQ(e.selectedLeafID(), petal.leaves[0].id);
    EXPECT_EQ(e.selectedEntryID(), std::nullopt);

    e.clickLeaf(6);  // beyond the leaves: ignored
    EXPECT_EQ(e.selectedLeafID(), petal.leaves[0].id);

    // Hovering moves only the highlight.
    e.hoverLeaf(3);
    EXPECT_EQ(e.selectedLeafID(), petal.leaves[0].id);
    EXPECT_EQ(e.previewSelection().leafIndex, 3);
}

TEST_F(PetalEditorControllerTest, SelectedLeafFallsBackToTheFirstEnabledLeaf)
{
    PetalEditorController& e = settledEditor();
    PetalDefinition petal = *e.draft();
    petal.leaves[0].enabled = false;
    petal.leaves[2].order = -1;  // now first by order
    e.setDraft(petal);

    e.setSelectedLeafID(std::nullopt);
    EXPECT_EQ(e.selectedLeaf()->id, petal.leaves[2].id);
    e.setSelectedLeafID(petal.leaves[0].id);  // a disabled leaf chosen on purpose is shown
    EXPECT_EQ(e.selectedLeaf()->id, petal.leaves[0].id);
    const Uuid stale = Uuid::random();
    e.setSelectedLeafID(stale);
    EXPECT_EQ(e.selectedLeaf()->id, petal.leaves[2].id);
    EXPECT_EQ(e.selectedLeafID(), stale);  // asking does not repair the selection

    for (PetalLeaf& leaf : petal.leaves) leaf.enabled = false;
    e.setDraft(petal);
    e.setSelectedLeafID(std::nullopt);
    EXPECT_FALSE(e.selectedLeaf().has_value());
}

TEST_F(PetalEditorControllerTest, ChangesAreAnnouncedByThePartThatChanged)
{
    PetalEditorController& e = settledEditor();
    QSignalSpy draft(&e, &PetalEditorController::draftChanged);
    QSignalSpy petals(&e, &PetalEditorController::petalsChanged);
    QSignalSpy preview(&e, &PetalEditorController::previewSelectionChanged);

    e.hoverLeaf(2);
    EXPECT_EQ(preview.count(), 1);
    EXPECT_EQ(draft.count(), 0);
    e.flower().setDiameter(300);
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(petals.count(), 0);  // the list changes when the draft is saved
    scheduler.advance(1);
    EXPECT_EQ(petals.count(), 1);
}

}  // namespace
