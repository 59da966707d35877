#include "UI/Toolbar/PresetCatalogue.h"

#include "Core/ActionDefinition.h"
#include "Core/CycleTriggerDefinition.h"
#include "Core/TriggerDefinition.h"
#include "UI/Toolbar/PresetFixture.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

class PresetCatalogueTest : public test::PresetFixture {
protected:
    void SetUp() override
    {
        PresetFixture::SetUp();
        catalogue = std::make_unique<PresetCatalogue>(*engine);
    }

    static std::vector<std::string> names(const std::vector<GraphPresetInfo>& presets)
    {
        std::vector<std::string> out;
        for (const auto& p : presets) out.push_back(p.name.toStdString());
        return out;
    }
    std::vector<std::string> shown() const { return names(catalogue->filteredPresets()); }
    std::string selectedName() const
    {
        const auto s = catalogue->selected();
        return s ? s->name.toStdString() : "<none>";
    }

    std::unique_ptr<PresetCatalogue> catalogue;
};

}  // namespace

TEST_F(PresetCatalogueTest, AMissingFolderIsMadeAndListsAsEmpty)
{
    ASSERT_FALSE(QFileInfo::exists(presets()));
    catalogue->refreshPresets(true);
    EXPECT_TRUE(QFileInfo(presets()).isDir());
    EXPECT_TRUE(catalogue->presets().empty());
    EXPECT_FALSE(catalogue->selectedID());
    EXPECT_FALSE(catalogue->selected());
}

TEST_F(PresetCatalogueTest, OnlyPresetsLyingDirectlyInTheFolderAreListed)
{
    writePreset("Live.JSON", graph("Live"));
    writePreset("a.b.json", graph("Dotted"));
    writeBareGraph("legacy.json", graph("Older form", 2));
    writePreset(".hidden.json", graph("Hidden"));
    writePreset("notes.txt", graph("Text"));
    writePreset("sub/inner.json", graph("Inner"));
    QDir().mkpath(presetFile("folder.json"));
    writeFile(presetFile("broken.json"), "{\"nodes\": [");
    writeFile(presetFile("other.json"), "{\"name\": \"not a graph\"}");
    // A preset document without its Petals is neither form.
    writeFile(presetFile("nopetals.json"),
              QByteArray("{\"version\": 1, \"graph\": ") + QByteArray::fromStdString(json::writeDocument(graph("G")))
                  + "}");

    catalogue->refreshPresets(false);
    EXPECT_THAT(names(catalogue->presets()), ElementsAre("Live", "a.b", "legacy"));
    const GraphPresetInfo& legacy = catalogue->presets()[2];
    EXPECT_EQ(legacy.graphName, "Older form");
    EXPECT_EQ(legacy.nodeCount, 2);
    EXPECT_EQ(legacy.path, presetFile("legacy.json"));
}

TEST_F(PresetCatalogueTest, FiguresCountEveryNodeByItsKind)
{
    Graph g("Live Rig");
    const auto add = [&g](NodeKind kind, bool enabled = true) {
        g.nodes.emplace_back(std::move(kind), Point{}, enabled);
        return g.nodes.back().id;
    };
    const TriggerDescriptor note = MidiDescriptor{0, 0x90, 60};
    const NodeID t1 = add(TriggerDefinition{note, "T1", {}});
    add(TriggerDefinition{note, "T2", {}}, false);  // disabled nodes count too
    add(CycleTriggerDefinition{note, "Cycle"});
    add(SequenceTriggerDefinition(note, "Sequence"));
    const NodeID a1 = add(ActionDefinition{OutputType::MouseClick{}, "A1", {}});
    const NodeID a2 = add(ActionDefinition{OutputType::MouseClick{}, "A2", {}});
    add(ActionDefinition{OutputType::MouseClick{}, "A3", {}});
    add(DelayDefinition(1, "Delay"));
    add(LabelDefinition());
    g.connections.emplace_back(t1, a1);
    g.connections.emplace_back(t1, a2);
    g.connections.back().enabled = false;
    const QString path = writePreset("Set A.json", g);
    const QDateTime modified = QDateTime::currentDateTime().addDays(-3);
    setModified(path, modified);

    catalogue->refreshPresets(false);
    ASSERT_EQ(catalogue->presets().size(), 1u);
    const GraphPresetInfo& info = catalogue->presets()[0];
    EXPECT_EQ(info.name, "Set A");
    EXPECT_EQ(info.graphName, "Live Rig");
    EXPECT_EQ(info.nodeCount, 9);
    EXPECT_EQ(info.connectionCount, 2);
    EXPECT_EQ(info.triggerCount, 4);
    EXPECT_EQ(info.actionCount, 3);
    EXPECT_EQ(info.modifiedDate.toSecsSinceEpoch(), modified.toSecsSinceEpoch());
    EXPECT_EQ(info.id, QDir::cleanPath(path));
    EXPECT_EQ(GraphPresetInfo::fromFile(presets() + "/../Presets/Set A.json")->id, info.id);
}

TEST_F(PresetCatalogueTest, SearchLooksAtNameAndGraphNameIgnoringCase)
{
    writePreset("Set A.json", graph("Live Rig"));
    writePreset("Studio.json", graph("studio"));
    writePreset("Überblick.json", graph("Overview"));
    catalogue->setSort(PresetSort::name);
    catalogue->refreshPresets(false);

    const struct {
        const char* query;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {"Set A", "Studio", "Überblick"}},
        {"  rig \n", {"Set A"}},
        {"SET", {"Set A"}},
        {"stu", {"Studio"}},
        {"übER", {"Überblick"}},
        {"view", {"Überblick"}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        catalogue->setQuery(c.query);
        EXPECT_EQ(shown(), c.expected) << c.query;
    }
}

TEST_F(PresetCatalogueTest, SortByNameIgnoresCaseAndKeepsTiesInFolderOrder)
{
    for (const char* name : {"gamma", "Beta", "test", "alpha", "Test"}) writePreset(QString(name) + ".json", graph(name));
    catalogue->setSort(PresetSort::name);
    catalogue->refreshPresets(false);
    // The folder lists "Test" before "test"; the sort keeps that order.
    EXPECT_THAT(shown(), ElementsAre("alpha", "Beta", "gamma", "Test", "test"));
}

TEST_F(PresetCatalogueTest, SortByRecentPutsTheNewestFirst)
{
    const QDateTime now = QDateTime::currentDateTime();
    setModified(writePreset("Old.json", graph("Old")), now.addDays(-10));
    setModified(writePreset("New.json", graph("New")), now.addSecs(-5));
    setModified(writePreset("Middle.json", graph("Middle")), now.addDays(-1));
    setModified(writePreset("Middle 2.json", graph("Middle 2")), now.addDays(-1));
    catalogue->refreshPresets(false);
    EXPECT_EQ(catalogue->sort(), PresetSort::recent);
    // Equal dates keep the folder's order (by file name: " " before ".").
    EXPECT_THAT(shown(), ElementsAre("New", "Middle 2", "Middle", "Old"));
    EXPECT_EQ(presetSortTitle(PresetSort::recent), "Recently Modified");
    EXPECT_EQ(presetSortTitle(PresetSort::name), "Name");
}

TEST_F(PresetCatalogueTest, RefreshKeepsOrPicksTheSelection)
{
    const QDateTime now = QDateTime::currentDateTime();
    setModified(writePreset("First.json", graph("First")), now);
    const QString second = writePreset("Second.json", graph("Second"));
    setModified(second, now.addDays(-1));

    // Nothing selected: the first shown preset.
    catalogue->refreshPresets(false);
    EXPECT_EQ(selectedName(), "First");

    // With the active preset asked for, it wins over the selection...
    ASSERT_TRUE(engine->loadFlow(second, false));
    catalogue->refreshPresets(true);
    EXPECT_EQ(selectedName(), "Second");
    // ...and without, the selection stays.
    catalogue->setSelectedID(catalogue->presets()[0].id);
    catalogue->refreshPresets(false);
    EXPECT_EQ(selectedName(), "First");

    // A selected preset that is gone stays selected by id, and shows as none.
    const QString gone = GraphPresetInfo::standardized(presetFile("Gone.json"));
    catalogue->setSelectedID(gone);
    catalogue->refreshPresets(false);
    EXPECT_EQ(catalogue->selectedID(), gone);
    EXPECT_EQ(selectedName(), "<none>");
}

TEST_F(PresetCatalogueTest, ASearchThatHidesTheSelectionLeavesNoneSelectedUntilCleared)
{
    writePreset("Drums.json", graph("Drums"));
    writePreset("Keys.json", graph("Keys"));
    catalogue->refreshPresets(false);
    catalogue->setSelectedID(GraphPresetInfo::standardized(presetFile("Keys.json")));
    catalogue->setQuery("drum");
    EXPECT_EQ(selectedName(), "<none>");
    EXPECT_TRUE(catalogue->selectedID());
    catalogue->setQuery("");
    EXPECT_EQ(selectedName(), "Keys");
}

TEST_F(PresetCatalogueTest, TheActivePresetIsTheEngineFile)
{
    const QString live = writePreset("Live.json", graph("Live"));
    writePreset("Other.json", graph("Other"));
    catalogue->refreshPresets(false);
    const auto& listed = catalogue->presets();
    EXPECT_FALSE(catalogue->isActive(listed[0]));
    EXPECT_FALSE(catalogue->isActive(listed[1]));

    ASSERT_TRUE(engine->loadFlow(presets() + "/./../Presets/Live.json", false));
    EXPECT_TRUE(catalogue->isActive(listed[0]));
    EXPECT_FALSE(catalogue->isActive(listed[1]));
    EXPECT_EQ(catalogue->listedAt(live)->name, "Live");
    EXPECT_FALSE(catalogue->listedAt(presetFile("None.json")));
}
