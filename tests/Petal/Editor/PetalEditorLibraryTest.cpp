#include "EditorFixture.h"

#include "Core/Json/JsonReader.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorLibrary.h"
#include "Petal/Editor/PetalLibraryNames.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class PetalEditorLibraryTest : public test::EditorTest {
protected:
    PetalEditorLibrary& library() { return editor().library(); }

    static PetalEntry entry(const std::string& name, PetalTarget target = OutputType::OpenFinderPath{"~"})
    {
        return PetalEntry{.name = name, .target = std::move(target)};
    }
    const PetalDefinition* listed(const std::string& name)
    {
        for (const PetalDefinition& petal : editor().petals())
            if (petal.name == name) return &petal;
        return nullptr;
    }
    static std::vector<PetalEntry> entriesOf(const PetalDefinition& petal)
    {
        std::vector<PetalEntry> all;
        for (const PetalLeaf& leaf : petal.leaves)
            for (const PetalEntry& e : leaf.module.entries()) all.push_back(e);
        return all;
    }
};

TEST_F(PetalEditorLibraryTest, NewPetalsGetUniqueNamesAndAreSelected)
{
    settledEditor();
    library().createPetal();
    EXPECT_EQ(status(), "Created New Petal");
    ASSERT_TRUE(editor().draft().has_value());
    EXPECT_EQ(editor().draft()->name, "New Petal");
    EXPECT_EQ(editor().draft()->leaves.size(), 6u);
    EXPECT_EQ(editor().draft()->appearance.styleName, "Aurora Bloom");  // the current flower style

    library().createPetal();
    library().createPetal();
    EXPECT_EQ(status(), "Created New Petal 3");
    EXPECT_EQ(editor().draft()->name, "New Petal 3");
    EXPECT_THAT(storedNames(), ElementsAre("Global", "New Petal", "New Petal 2", "New Petal 3"));
    EXPECT_THAT(listedNames(), ElementsAre("Global", "New Petal", "New Petal 2", "New Petal 3"));
}

TEST_F(PetalEditorLibraryTest, NewPetalNameIgnoresLetterCaseOfOthers)
{
    storePetal("NEW PETAL");
    settledEditor();
    library().createPetal();
    EXPECT_EQ(editor().draft()->name, "New Petal 2");
    EXPECT_THAT(storedNames(), ElementsAre("Global", "NEW PETAL", "New Petal 2"));
}

TEST_F(PetalEditorLibraryTest, EditsMadeJustBeforeALibraryOperationAreKept)
{
    struct Case {
        const char* operation;
        std::function<void(PetalEditorController&)> run;
    };
    const std::vector<Case> cases = {
        {"create", [](PetalEditorController& e) { e.library().createPetal(); }},
        {"duplicate", [](PetalEditorController& e) { e.library().duplicateSelected(); }},
        {"ensure Global", [](PetalEditorController& e) { e.flower().ensureGlobalWorkspace(); }},
        {"delete another", [](PetalEditorController& e) { e.library().deletePetals({0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        QDir(store.directoryPath()).removeRecursively();
        editor_.reset();
        storePetal("Aaa");
        const PetalDefinition edited = storePetal("Work");
        initialPetal = edited.id;
        PetalEditorController& e = settledEditor();

        e.flower().setDiameter(333);  // well inside the autosave's pause
        c.run(e);
        EXPECT_EQ(store.load(edited.id).layout.diameter, 333);
    }
}

TEST_F(PetalEditorLibraryTest, DuplicateGetsACopyNameNewEntryIdsAndItsOwnGraphFiles)
{
    PetalDefinition original = PetalDefinition::empty("Work", 3);
    PetalEntry notes = entry("Notes");
    notes.target = PetalTarget::Flow{notes.id, graphs.filePath(notes.id).toStdString(), "Notes"};
    PetalEntry plain = entry("Home");
    original.leaves[0].module = PetalModule::collection(PetalModule::Kind::flowCollection, {notes, plain});
    PetalEntry single = entry("Single");
    original.leaves[1].module = PetalModule::SingleAction{single};
    original.appBindings = {PetalAppBinding{Uuid::random(), "org.gnome.Terminal", "Terminal", original.id}};
    store.save(original);
    graphs.save(Graph("Notes graph", {}), notes.id);
    initialPetal = original.id;
    settledEditor();

    library().duplicateSelected();
    EXPECT_EQ(status(), "Duplicated");
    const PetalDefinition copy = *editor().draft();
    EXPECT_NE(copy.id, original.id);
    EXPECT_EQ(copy.name, "Work Copy");
    EXPECT_EQ(editor().selectedID(), copy.id);
    EXPECT_EQ(copy.appBindings, original.appBindings);  // bindings come along as they are

    const std::vector<PetalEntry> copied = entriesOf(store.load(copy.id));
    ASSERT_EQ(copied.size(), 3u);
    for (const PetalEntry& e : copied)
        for (const PetalEntry& o : entriesOf(original)) EXPECT_NE(e.id, o.id);
    // The flow entry names its new id and path, and has its own graph file.
    const auto* flow = copied[0].target.get<PetalTarget::Flow>();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->id, copied[0].id);
    EXPECT_EQ(flow->url, graphs.filePath(copied[0].id).toStdString());
    EXPECT_EQ(graphs.load(copied[0].id).name, "Notes graph");
    EXPECT_FALSE(graphs.exists(copied[1].id));  // no graph, nothing copied

    // Editing the copy's graph leaves the original's alone.
    graphs.save(Graph("Changed in the copy", {}), copied[0].id);
    EXPECT_EQ(graphs.load(notes.id).name, "Notes graph");

    // Copies of copies, and a second copy of the same Petal, stay unique.
    library().duplicateSelected();
    EXPECT_EQ(editor().draft()->name, "Work Copy Copy");
    editor().selectPetal(original.id);
    library().duplicateSelected();
    EXPECT_EQ(editor().draft()->name, "Work Copy 2");
    EXPECT_THAT(storedNames(), ElementsAre("Global", "Work", "Work Copy", "Work Copy 2", "Work Copy Copy"));
}

TEST_F(PetalEditorLibraryTest, DuplicateCopiesUnsavedEdits)
{
    settledEditor();
    editor().flower().setLeafCount(3);
    library().duplicateSelected();
    EXPECT_EQ(editor().draft()->name, "Global Copy");
    EXPECT_EQ(editor().draft()->leaves.size(), 3u);
}

TEST_F(PetalEditorLibraryTest, DuplicateOfADraftThatCannotBeWrittenDoesNothing)
{
    settledEditor();
    editor().flower().setName(" ");
    library().duplicateSelected();
    library().createPetal();
    EXPECT_EQ(error(), "Petal name is required.");
    EXPECT_THAT(storedNames(), ElementsAre("Global"));
    EXPECT_EQ(editor().draft()->name, " ");
}

TEST_F(PetalEditorLibraryTest, DeleteSelectsTheFirstPetalAndGlobalComesBack)
{
    storePetal("Beta");
    const PetalDefinition alpha = storePetal("Alpha");
    settledEditor();
    ASSERT_EQ(editor().draft()->name, "Alpha");

    library().deleteSelected();
    EXPECT_EQ(status(), "Deleted");
    EXPECT_THAT(listedNames(), ElementsAre("Beta", "Global"));
    EXPECT_EQ(editor().draft()->name, "Beta");
    EXPECT_FALSE(store.contains(alpha.id));
    EXPECT_GT(backupCount(), 0);

    editor().selectPetal(store.petalNamed("Global")->id);
    const Uuid oldGlobal = *editor().selectedID();
    library().deleteSelected();
    library().deleteSelected();  // Beta
    // The list is never empty: a fresh Global is made.
    ASSERT_THAT(listedNames(), ElementsAre("Global"));
    EXPECT_NE(editor().petals().front().id, oldGlobal);
    EXPECT_EQ(editor().selectedID(), editor().petals().front().id);
}

TEST_F(PetalEditorLibraryTest, DeleteCommandOnAnotherRowKeepsTheSelectionAndSaysNothing)
{
    storePetal("Alpha");
    const PetalDefinition beta = storePetal("Beta");
    initialPetal = beta.id;
    settledEditor();
    const std::string statusBefore = status();

    library().deletePetals({0});  // Alpha
    EXPECT_THAT(listedNames(), ElementsAre("Beta", "Global"));
    EXPECT_EQ(editor().selectedID(), beta.id);
    EXPECT_EQ(status(), statusBefore);

    library().deletePetals({0, 7, -1});  // the selected one, and rows that do not exist
    EXPECT_THAT(listedNames(), ElementsAre("Global"));
    EXPECT_EQ(editor().draft()->name, "Global");
    EXPECT_FALSE(store.contains(beta.id));  // not brought back by a save of its draft
}

TEST_F(PetalEditorLibraryTest, RenameRules)
{
    const PetalDefinition work = storePetal("Work");
    initialPetal = work.id;
    PetalEditorController& e = settledEditor();

    // Only white space: the rename ends, nothing is written.
    const int backups = backupCount();
    library().beginRename(work.id);
    EXPECT_EQ(e.renamingID(), work.id);
    EXPECT_EQ(e.renameText(), "Work");
    e.setRenameText("   \n");
    library().commitRename(work.id);
    EXPECT_EQ(e.renamingID(), std::nullopt);
    EXPECT_EQ(backupCount(), backups);

    // The same name is saved again: the file holds it already, so no copy is made.
    library().beginRename(work.id);
    library().commitRename(work.id);
    EXPECT_EQ(status(), "Saved");
    EXPECT_EQ(backupCount(), backups);

    // Trimmed, stored, shown.
    library().beginRename(work.id);
    e.setRenameText("  Desk  ");
    library().commitRename(work.id);
    EXPECT_EQ(store.load(work.id).name, "Desk");
    EXPECT_THAT(listedNames(), ElementsAre("Global", "Desk"));  // in place until the next reload

    // A name another Petal has, in any letter case, is refused.
    library().beginRename(work.id);
    e.setRenameText("gLoBaL");
    library().commitRename(work.id);
    EXPECT_EQ(error(), "Another Petal is already named “gLoBaL”. Choose another name.");
    EXPECT_EQ(store.load(work.id).name, "Desk");
    EXPECT_EQ(e.draft()->name, "Desk");
    EXPECT_EQ(store.listPetals().size(), 2u);
}

TEST_F(PetalEditorLibraryTest, RenamingARowThatIsNotSelected)
{
    const PetalDefinition work = storePetal("Work");
    PetalEditorController& e = settledEditor();
    ASSERT_NE(e.selectedID(), work.id);
    // The double click renames the selected row only.
    library().renameOnDoubleClick(work.id);
    EXPECT_EQ(e.renamingID(), std::nullopt);

    e.setRenaming(work.id, "Studio");
    library().commitRename(work.id);
    EXPECT_EQ(status(), "Renamed");
    EXPECT_EQ(store.load(work.id).name, "Studio");
    EXPECT_THAT(listedNames(), ElementsAre("Global", "Studio"));
}

TEST_F(PetalEditorLibraryTest, PickingAnotherPetalEndsARenameWithoutStoringIt)
{
    const PetalDefinition work = storePetal("Work");
    PetalEditorController& e = settledEditor();
    library().beginRename(*e.selectedID());
    e.setRenameText("Typed but dropped");
    library().pick(work.id);
    EXPECT_EQ(e.renamingID(), std::nullopt);
    EXPECT_THAT(storedNames(), ElementsAre("Global", "Work"));
    library().pick(std::nullopt);  // a click on no row
    EXPECT_EQ(e.selectedID(), work.id);
}

TEST_F(PetalEditorLibraryTest, RowMenuActsOnTheRowWhileTheDraftCannotBeWritten)
{
    const PetalDefinition work = storePetal("Work");
    PetalEditorController& e = settledEditor();
    const Uuid global = *e.selectedID();
    e.flower().setName("");  // cannot be written: kept in memory while another row is used

    library().beginRename(work.id);
    EXPECT_EQ(e.renamingID(), work.id);
    EXPECT_TRUE(e.holdsUnsavedChanges(global));
    library().remove(work.id);
    EXPECT_FALSE(store.contains(work.id));
    EXPECT_TRUE(store.contains(global));  // the edited Petal was not deleted in its place
    // The list is read again and selects the edited Petal: its changes are back.
    EXPECT_EQ(e.selectedID(), global);
    EXPECT_EQ(e.draft()->name, "");
    EXPECT_TRUE(e.isDirty());
    EXPECT_FALSE(e.holdsUnsavedChanges(global));
}

TEST_F(PetalEditorLibraryTest, DisplayNamesNumberEqualNamesInListOrder)
{
    std::vector<PetalDefinition> petals;
    for (const char* name : {"Work", "Beta", "Work", "beta", "Work"}) petals.push_back(PetalDefinition::empty(name, 1));
    std::vector<std::string> shown;
    for (const PetalDefinition& petal : petals) shown.push_back(PetalLibraryNames::uniqueDisplayName(petal, petals));
    EXPECT_THAT(shown, ElementsAre("Work (1)", "Beta", "Work (2)", "beta", "Work (3)"));

    // Canonically equivalent texts are the same name.
    const PetalDefinition composed = PetalDefinition::empty("Caf\u00e9", 1);
    const PetalDefinition decomposed = PetalDefinition::empty("Cafe\u0301", 1);
    EXPECT_EQ(PetalLibraryNames::uniqueDisplayName(decomposed, {composed, decomposed}), "Cafe\u0301 (2)");
    // A Petal not in the list counts as the first.
    EXPECT_EQ(PetalLibraryNames::uniqueDisplayName(PetalDefinition::empty("Work", 1), petals), "Work (1)");
}

TEST_F(PetalEditorLibraryTest, EnsureGlobalFindsItInAnyLetterCase)
{
    storePetal("GLOBAL");
    settledEditor();
    const std::size_t before = store.listPetals().size();
    editor().flower().ensureGlobalWorkspace();
    EXPECT_EQ(status(), "Global ready");
    EXPECT_EQ(store.listPetals().size(), before);
    EXPECT_THAT(listedNames(), ElementsAre("GLOBAL"));
}

}  // namespace
