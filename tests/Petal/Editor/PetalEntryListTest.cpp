#include "Petal/Editor/PetalEntryList.h"
#include "Petal/Persistence/PetalGraphStore.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

const PetalGraphStore graphs(QStringLiteral("/graphs"));

PetalEntry folder(std::string name, bool enabled = true)
{
    return PetalEntry{.name = name, .target = PetalTarget::Folder{"~/" + name}, .enabled = enabled};
}

std::vector<std::string> names(const PetalModule& module)
{
    std::vector<std::string> out;
    if (const auto* entries = module.collectionEntries())
        for (const PetalEntry& entry : *entries) out.push_back(entry.name);
    return out;
}

std::string graphFile(const Uuid& id) { return "/graphs/" + id.toString() + ".json"; }

TEST(PetalEntryListTest, TheListTellsHowManyEntriesItShowsAndHowTall)
{
    EXPECT_EQ(PetalEntryList::countText(0), "0 actions");
    EXPECT_EQ(PetalEntryList::countText(1), "1 action");
    EXPECT_EQ(PetalEntryList::countText(3), "3 actions");
    const std::pair<std::size_t, int> heights[] = {{0, 82}, {1, 82}, {2, 108}, {3, 162}, {4, 216}, {5, 240}, {9, 240}};
    for (const auto& [count, height] : heights) EXPECT_EQ(PetalEntryList::listHeight(count), height) << count;
    for (ModuleKindUI kind : ModuleKindsUI::allCases)
        EXPECT_EQ(PetalEntryList::canAddEntry(kind),
                  kind != ModuleKindUI::empty && kind != ModuleKindUI::cursorHighlight)
            << ModuleKindsUI::rawValue(kind);
}

TEST(PetalEntryListTest, EachTargetHasAOneLineSummary)
{
    const std::string fifty(50, 'x');
    const struct {
        PetalTarget target;
        std::string summary;
    } cases[] = {
        {OutputType(OutputType::Key{KeyCombo{1, 0x100000 | 0x20000}}), "Ctrl+Shift+S"},
        {OutputType(OutputType::Key{}), "A"},
        {OutputType(OutputType::MouseClick{}), "Vantrel action"},
        {OutputType(OutputType::OpenFinderPath{"~/x"}), "Vantrel action"},
        {PetalTarget::Flow{Uuid::random(), std::nullopt, "Mixer"}, "Mixer"},
        {PetalTarget::Petal{Uuid::random()}, "Nested Petal"},
        {PetalTarget::Clipboard{fifty, true}, std::string(40, 'x')},
        {PetalTarget::Clipboard{"short", false}, "short"},
        // Forty characters as a reader counts them, whatever their bytes.
        {PetalTarget::Clipboard{std::string(39, 'a') + "é👍🏽tail", false}, std::string(39, 'a') + "é"},
        {PetalTarget::Folder{"~/Music"}, "~/Music"},
        {PetalTarget::Application{"org.gnome.Terminal", "Terminal"}, "Terminal"},
        {PetalTarget::Application{"org.gnome.Terminal", ""}, "App"},
        {PetalCursorHighlightConfig{.diameter = 96.7, .durationSeconds = 2}, "Cursor ring · 96px · 2.0s"},
        {PetalCursorHighlightConfig{.diameter = 1e30, .durationSeconds = 1.25}, "Cursor ring · 1000000000000000019884624838656px · 1.2s"},
        {PetalZoomToCursorConfig{.magnification = 2.5}, "Zoom lens · 2.5x"},
        {PetalAnnotateConfig{.defaultTool = PetalAnnotateConfig::Tool::rectangle}, "Annotate · rectangle"},
        {PetalAnnotateConfig{}, "Annotate · pen"},
    };
    for (const auto& c : cases) EXPECT_EQ(PetalEntryList::targetSummary(c.target), c.summary);
}

TEST(PetalEntryListTest, TheInspectorShowsTheSelectedListedEntryElseTheFirst)
{
    const PetalEntry a = folder("A"), hidden = folder("Hidden", false), b = folder("B");
    const PetalModule module = PetalModule::FolderCollection{{hidden, a, b}, true};
    EXPECT_EQ(PetalEntryList::selectedEntry(module, b.id)->name, "B");
    EXPECT_EQ(PetalEntryList::selectedEntry(module, std::nullopt)->name, "A");
    EXPECT_EQ(PetalEntryList::selectedEntry(module, hidden.id)->name, "A");  // not listed
    EXPECT_EQ(PetalEntryList::selectedEntry(module, Uuid::random())->name, "A");
    EXPECT_EQ(PetalEntryList::selectedEntry(PetalModule::FolderCollection{{hidden}, true}, hidden.id), std::nullopt);
    EXPECT_EQ(PetalEntryList::selectedEntry(PetalModule(), std::nullopt), std::nullopt);
    // A single action shows its entry even when it is disabled.
    EXPECT_EQ(PetalEntryList::selectedEntry(PetalModule::SingleAction{hidden}, std::nullopt)->name, "Hidden");
}

TEST(PetalEntryListTest, AddingGrowsTheModuleByItsCase)
{
    const PetalEntry a = folder("A"), b = folder("B");
    const PetalEntry added = PetalEntryList::newEntry(ModuleKindUI::folder, graphs);
    EXPECT_EQ(added.name, "New Entry");
    EXPECT_EQ(added.target, PetalTarget(PetalTarget::Folder{"~/Documents"}));
    EXPECT_EQ(added.symbolName, std::nullopt);

    // Collections keep their case and wrap flag and take it at the end.
    EXPECT_EQ(PetalEntryList::withEntryAdded(PetalModule::ClipboardCollection{{a, b}, false}, added, graphs),
              PetalModule(PetalModule::ClipboardCollection{{a, b, added}, false}));
    // A single action grows into an action collection.
    EXPECT_EQ(PetalEntryList::withEntryAdded(PetalModule::SingleAction{a}, added, graphs),
              PetalModule(PetalModule::ActionCollection{{a, added}, true}));
    EXPECT_EQ(PetalEntryList::withEntryAdded(PetalModule(), added, graphs), PetalModule(PetalModule::SingleAction{added}));
    const PetalModule nested = PetalModule::NestedPetal{Uuid::random()};
    EXPECT_EQ(PetalEntryList::withEntryAdded(nested, added, graphs), nested);

    // A key-command leaf adds another key.
    const PetalEntry key = PetalEntryList::newEntry(ModuleKindUI::keyCommand, graphs);
    EXPECT_EQ(key.name, "Key");
    EXPECT_EQ(key.target, PetalTarget(OutputType(OutputType::Key{})));
}

TEST(PetalEntryListTest, AddingToAFlowLeafPointsEveryEntryAtItsOwnGraph)
{
    PetalEntry flow = folder("Mixer");
    flow.target = PetalTarget::Flow{Uuid::random(), std::string("/elsewhere/graph.json"), "Old name"};
    const PetalEntry added = PetalEntryList::newEntry(ModuleKindUI::flowGraph, graphs);
    EXPECT_EQ(added.target, PetalTarget(PetalTarget::Flow{added.id, graphFile(added.id), "New Entry"}));

    const PetalModule grown = PetalEntryList::withEntryAdded(PetalModule::SingleAction{flow}, added, graphs);
    ASSERT_EQ(grown.kind(), PetalModule::Kind::flowCollection);
    const auto& entries = grown.get<PetalModule::FlowCollection>()->entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].target, PetalTarget(PetalTarget::Flow{flow.id, graphFile(flow.id), "Mixer"}));
    EXPECT_EQ(entries[1].target, PetalTarget(PetalTarget::Flow{added.id, graphFile(added.id), "New Entry"}));

    // A flow collection points the added entry at its graph whatever it held.
    const PetalEntry plain = folder("Plain");
    const PetalModule more = PetalEntryList::withEntryAdded(grown, plain, graphs);
    EXPECT_EQ(more.get<PetalModule::FlowCollection>()->entries.back().target,
              PetalTarget(PetalTarget::Flow{plain.id, graphFile(plain.id), "Plain"}));
}

TEST(PetalEntryListTest, DeletingTheLastStoredEntryEmptiesTheLeaf)
{
    const PetalEntry a = folder("A"), hidden = folder("Hidden", false), b = folder("B");
    EXPECT_EQ(PetalEntryList::withoutEntry(PetalModule::SingleAction{a}, a.id), PetalModule());
    EXPECT_EQ(PetalEntryList::withoutEntry(PetalModule::SingleAction{a}, b.id), PetalModule(PetalModule::SingleAction{a}));
    EXPECT_EQ(PetalEntryList::withoutEntry(PetalModule::ClipboardCollection{{a}, false}, a.id), PetalModule());
    EXPECT_EQ(PetalEntryList::withoutEntry(PetalModule::FolderCollection{{a, hidden, b}, false}, a.id),
              PetalModule(PetalModule::FolderCollection{{hidden, b}, false}));
    // A collection keeps its disabled entries, so it is not empty yet.
    EXPECT_EQ(PetalEntryList::withoutEntry(PetalModule::FolderCollection{{hidden, b}, true}, b.id),
              PetalModule(PetalModule::FolderCollection{{hidden}, true}));
}

// Moves as the user drags rows of the list, which shows the enabled
// entries only: the rows that move are the ones dragged, and disabled
// entries keep their neighbours.
TEST(PetalEntryListTest, MovingMapsListRowsOntoStoredEntries)
{
    const PetalEntry a = folder("A"), b = folder("B"), c = folder("C"), d = folder("D");
    const PetalEntry x = folder("x", false), y = folder("y", false);
    const struct {
        std::vector<PetalEntry> stored;
        std::set<int> sources;
        int destination;
        std::vector<std::string> expected;
    } cases[] = {
        // All enabled: the plain list move.
        {{a, b, c, d}, {0}, 2, {"B", "A", "C", "D"}},
        {{a, b, c, d}, {3}, 0, {"D", "A", "B", "C"}},
        {{a, b, c, d}, {0, 2}, 4, {"B", "D", "A", "C"}},
        {{a, b, c, d}, {1}, 1, {"A", "B", "C", "D"}},
        // Disabled entries among them: the list shows A B C.
        {{x, a, y, b, c}, {0}, 2, {"x", "y", "B", "A", "C"}},
        {{x, a, y, b, c}, {2}, 0, {"x", "C", "A", "y", "B"}},
        {{x, a, y, b, c}, {0}, 3, {"x", "y", "B", "C", "A"}},
        {{a, x, b, y}, {0}, 2, {"x", "B", "A", "y"}},
        {{a, x, b, y}, {1}, 0, {"B", "A", "x", "y"}},
        // Rows outside the list are ignored.
        {{a, x, b}, {5}, 0, {"A", "x", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        const PetalModule moved =
            PetalEntryList::withEntriesMoved(PetalModule::ActionCollection{c.stored, false}, c.sources, c.destination);
        EXPECT_EQ(names(moved), c.expected);
        EXPECT_FALSE(moved.wraps());
        EXPECT_EQ(moved.kind(), PetalModule::Kind::actionCollection);
    }
    const PetalModule one = PetalModule::SingleAction{a};
    EXPECT_EQ(PetalEntryList::withEntriesMoved(one, {0}, 1), one);
}

TEST(PetalEntryListTest, AnEntryIsFoundByItsIdEnabledOrNot)
{
    const PetalEntry a = folder("A"), hidden = folder("Hidden", false);
    PetalModule module = PetalModule::FolderCollection{{a, hidden}, true};
    EXPECT_EQ(PetalEntryList::storedEntry(module, hidden.id)->name, "Hidden");
    EXPECT_TRUE(PetalEntryList::mutateEntry(module, hidden.id, [](PetalEntry& e) { e.name = "Shown"; }));
    EXPECT_THAT(names(module), ElementsAre("A", "Shown"));
    EXPECT_FALSE(PetalEntryList::mutateEntry(module, Uuid::random(), [](PetalEntry&) { FAIL(); }));
    PetalModule nested = PetalModule::NestedPetal{a.id};
    EXPECT_FALSE(PetalEntryList::mutateEntry(nested, a.id, [](PetalEntry&) { FAIL(); }));
}

}  // namespace
