#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorLeaves.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

PetalEntry folder(std::string name, bool enabled = true)
{
    return PetalEntry{.name = name, .target = PetalTarget::Folder{"~/" + name}, .enabled = enabled};
}

class PetalEditorLeavesTest : public test::EditorTest {
protected:
    PetalEditorLeaves& leaves() { return editor().leaves(); }
    const PetalLeaf& leafAt(std::size_t i) { return editor().draft()->leaves[i]; }
    // Gives the first leaf a module, as if it had been stored with it.
    Uuid firstLeafHolding(PetalModule module)
    {
        settledEditor().editDraft([&](PetalDefinition& p) { p.leaves[0].module = std::move(module); });
        return leafAt(0).id;
    }
    std::vector<std::string> storedNames(const PetalModule& module)
    {
        std::vector<std::string> out;
        if (const auto* entries = module.collectionEntries())
            for (const PetalEntry& entry : *entries) out.push_back(entry.name);
        return out;
    }
};

TEST_F(PetalEditorLeavesTest, BasicFieldsAreStoredAsGiven)
{
    settledEditor();
    const Uuid leaf = leafAt(1).id;
    leaves().setLabel(leaf, "  ");
    EXPECT_EQ(leafAt(1).label, "  ");
    leaves().setLabel(leaf, "");
    EXPECT_EQ(leafAt(1).label, "");
    leaves().setSymbolName(leaf, "star.fill");
    EXPECT_EQ(leafAt(1).symbolName, "star.fill");
    leaves().setSymbolName(leaf, "");
    EXPECT_EQ(leafAt(1).symbolName, std::nullopt);
    leaves().setEnabled(leaf, false);
    EXPECT_FALSE(leafAt(1).enabled);
    leaves().setBearing(leaf, 315);
    EXPECT_EQ(leafAt(1).bearingDegrees, 315);
    leaves().setBearingFromSlider(leaf, 360);
    EXPECT_EQ(leafAt(1).bearingDegrees, 0);
    EXPECT_TRUE(editor().isDirty());

    // Each edit changes the leaf as stored, so edits in a row all stay.
    EXPECT_EQ(leafAt(1).label, "");
    // An edit of a leaf that is gone changes nothing.
    const PetalDefinition before = *editor().draft();
    leaves().setLabel(Uuid::random(), "Nowhere");
    EXPECT_EQ(*editor().draft(), before);
}

TEST_F(PetalEditorLeavesTest, TheDirectionalSplitIsRefusedOutsideTwoToSixEnabledEntries)
{
    using Style = PetalEntrySelectionStyle;
    const Uuid leaf = firstLeafHolding(PetalModule::FolderCollection{
        {folder("A"), folder("B"), folder("C"), folder("D"), folder("E"), folder("x", false), folder("y", false)},
        true});
    leaves().setSelectionStyle(leaf, Style::directionalSplit);  // five enabled of seven
    EXPECT_EQ(leafAt(0).entrySelectionStyle, Style::directionalSplit);
    leaves().setSelectionStyle(leaf, Style::scroll);
    EXPECT_EQ(leafAt(0).entrySelectionStyle, Style::scroll);

    editor().editDraft([](PetalDefinition& p) { p.leaves[0].module = PetalModule::SingleAction{folder("One")}; });
    leaves().setSelectionStyle(leaf, Style::directionalSplit);
    EXPECT_EQ(leafAt(0).entrySelectionStyle, Style::scroll);
}

TEST_F(PetalEditorLeavesTest, ChoosingAKindReplacesTheModuleAndSelectsItsFirstEntry)
{
    const PetalEntry a = folder("A"), hidden = folder("Hidden", false), b = folder("B");
    const Uuid leaf = firstLeafHolding(PetalModule::FolderCollection{{a, hidden, b}, false});

    leaves().setModuleKind(leaf, ModuleKindUI::application);
    EXPECT_EQ(leafAt(0).module, PetalModule(PetalModule::ApplicationCollection{{a, b}, true}));
    EXPECT_EQ(editor().selectedEntryID(), a.id);

    leaves().setModuleKind(leaf, ModuleKindUI::cursorHighlight);
    const PetalEntry ring = leafAt(0).module.get<PetalModule::SingleAction>()->entry;
    EXPECT_EQ(ring.name, "Cursor Highlight");
    EXPECT_EQ(editor().selectedEntryID(), ring.id);

    leaves().setModuleKind(leaf, ModuleKindUI::empty);
    EXPECT_EQ(leafAt(0).module, PetalModule());
    EXPECT_EQ(editor().selectedEntryID(), std::nullopt);
}

TEST_F(PetalEditorLeavesTest, AddingSelectsTheNewEntryAndDeletingClearsTheSelection)
{
    const PetalEntry a = folder("A"), b = folder("B");
    const Uuid leaf = firstLeafHolding(PetalModule::FolderCollection{{a, b}, true});
    leaves().addEntry(leaf);
    EXPECT_THAT(storedNames(leafAt(0).module), ElementsAre("A", "B", "New Entry"));
    const PetalEntry added = leafAt(0).module.collectionEntries()->back();
    EXPECT_EQ(added.target, PetalTarget(PetalTarget::Folder{"~/Documents"}));
    EXPECT_EQ(editor().selectedEntryID(), added.id);

    leaves().deleteEntry(leaf, added.id);
    EXPECT_THAT(storedNames(leafAt(0).module), ElementsAre("A", "B"));
    EXPECT_EQ(editor().selectedEntryID(), std::nullopt);

    // A move keeps the selection.
    leaves().selectEntry(b.id);
    leaves().moveEntries(leaf, {1}, 0);
    EXPECT_THAT(storedNames(leafAt(0).module), ElementsAre("B", "A"));
    EXPECT_EQ(editor().selectedEntryID(), b.id);

    // An empty leaf takes a single action; a deletion without a draft's leaf
    // still clears the selection.
    const Uuid second = leafAt(1).id;
    leaves().addEntry(second);
    EXPECT_EQ(leafAt(1).module.kind(), PetalModule::Kind::singleAction);
    leaves().deleteEntry(Uuid::random(), Uuid::random());
    EXPECT_EQ(editor().selectedEntryID(), std::nullopt);
}

// An entry added to a folder collection reaches the Petal's file with the
// autosave after the pause.
TEST_F(PetalEditorLeavesTest, AnAddedEntryIsInTheAutosavedFile)
{
    const Uuid leaf = firstLeafHolding(PetalModule::FolderCollection{{folder("Music")}, true});
    scheduler.advance(1);
    const Uuid petal = editor().draft()->id;
    leaves().addEntry(leaf);
    EXPECT_EQ(store.load(petal).leaves[0].module.entries().size(), 1u);  // not yet
    scheduler.advance(PetalEditorController::autosaveDelay + 0.01);
    EXPECT_EQ(status(), "Autosaved");
    const PetalModule saved = store.load(petal).leaves[0].module;
    ASSERT_EQ(saved.kind(), PetalModule::Kind::folderCollection);
    EXPECT_THAT(storedNames(saved), ElementsAre("Music", "New Entry"));
    EXPECT_EQ(saved.collectionEntries()->back().id, *editor().selectedEntryID());
}

TEST_F(PetalEditorLeavesTest, DeletingALeafRenumbersTheRestDownToThree)
{
    settledEditor().editDraft([](PetalDefinition& p) {
        p.leaves.resize(4);
        p.layout.leafCount = 4;
        const std::int64_t orders[] = {2, 0, 1, 3};
        for (std::size_t i = 0; i < 4; ++i) p.leaves[i].order = orders[i];
    });
    editor().setSelectedEntryID(Uuid::random());
    const std::vector<PetalLeaf> before = editor().draft()->leaves;
    ASSERT_TRUE(leaves().canDeleteLeaf());

    leaves().deleteLeaf(before[1].id);
    const PetalDefinition& after = *editor().draft();
    ASSERT_EQ(after.leaves.size(), 3u);
    EXPECT_EQ(after.layout.leafCount, 3);
    EXPECT_EQ(after.leaves[0].id, before[0].id);  // former orders 2, 1, 3
    EXPECT_EQ(after.leaves[1].id, before[2].id);
    EXPECT_EQ(after.leaves[2].id, before[3].id);
    std::vector<std::int64_t> orders;
    for (const PetalLeaf& leaf : after.leaves) orders.push_back(leaf.order);
    EXPECT_THAT(orders, ElementsAre(0, 1, 2));
    EXPECT_EQ(editor().selectedLeafID(), after.leaves[0].id);
    EXPECT_EQ(editor().selectedEntryID(), std::nullopt);

    // Three leaves stay.
    EXPECT_FALSE(leaves().canDeleteLeaf());
    leaves().deleteLeaf(after.leaves[0].id);
    EXPECT_EQ(editor().draft()->leaves.size(), 3u);
}

TEST_F(PetalEditorLeavesTest, DeletingWithAnUnknownIdStillRenumbersAndResetsTheSelection)
{
    settledEditor().editDraft([](PetalDefinition& p) {
        for (std::size_t i = 0; i < p.leaves.size(); ++i) p.leaves[i].order = 10 - static_cast<std::int64_t>(i);
        for (std::size_t i = 1; i < p.leaves.size(); ++i) p.leaves[i].enabled = false;
        p.leaves[0].enabled = false;
    });
    leaves().deleteLeaf(Uuid::random());
    EXPECT_EQ(editor().draft()->leaves.size(), 6u);
    EXPECT_EQ(editor().draft()->leaves[5].order, 5);
    EXPECT_EQ(editor().selectedLeafID(), std::nullopt);  // no enabled leaf remains
}

}  // namespace
