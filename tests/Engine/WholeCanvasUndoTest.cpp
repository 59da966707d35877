#include "EngineFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/UndoManager.h"
#include "Engine/VantrelPresetDocument.h"
#include "Platform/ConsoleLog.h"
#include "Support/FileBytes.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>
#include <string>

using namespace vantrel;
using namespace vantrel::test;

// Opening a preset, Revert to Saved, Clear and an import replace the whole
// canvas. Each is one undo step whatever it changed (also when the name and
// the numbers of nodes and connections stay), and undoing it brings back the
// canvas exactly as it was, with the preset it was an edit of.

namespace {

QString support(const QString& name) { return AppPaths::supportSubdirectory(name); }

void writePreset(const QString& path, const Graph& graph)
{
    VantrelPresetDocument document;
    document.graph = graph;
    writeFile(path, QByteArray::fromStdString(json::writeDocument(document, {.pretty = true, .sortKeys = true})));
}

// Every field of every node and connection, in order.
std::string whole(const Graph& graph) { return json::writeDocument(graph); }

std::string remembered()
{
    return UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString().toStdString();
}

// A trigger wired to the first of two actions, named "Live".
Graph liveGraph()
{
    GraphBuilder g;
    g.graph.name = "Live";
    const NodeID trigger = g.trigger(noteOn60, "Note 60");
    const NodeID press = g.action("Press");
    g.action("Other");
    g.connect(trigger, press);
    g.graph.nodes[0].position = {120, 200};
    g.graph.nodes[1].position = {360, 160};
    g.graph.nodes[2].position = {360, 320};
    return g.graph;
}

struct Edit {
    const char* name;
    std::function<void(Graph&)> apply;
};

// Edits that keep the name and both counts: on their own they register no
// undo step.
const std::vector<Edit> countKeepingEdits = {
    {"a node switched off", [](Graph& g) { g.nodes[0].enabled = false; }},
    {"a node moved", [](Graph& g) { g.nodes[1].position = {420, 260}; }},
    {"a node renamed", [](Graph& g) { g.nodes[1].kind.setName("Renamed"); }},
    {"a parameter changed",
     [](Graph& g) { g.nodes[0].kind.get<TriggerDefinition>()->trigger = MidiDescriptor{0, 0x90, 61}; }},
    {"a connection moved to another input", [](Graph& g) { g.connections[0].toNode = g.nodes[2].id; }},
    {"a connection switched off", [](Graph& g) { g.connections[0].enabled = false; }},
};

class WholeCanvasUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppPaths::supportDirectory()).removeRecursively();
        UserDefaults::shared().clear();
        ConsoleLog::setSink([](const std::string&) {});
    }
    void TearDown() override { ConsoleLog::setSink({}); }

    std::unique_ptr<GraphEngine> makeEngine(bool keep = false)
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        s.keepWorkingGraph = keep;
        auto engine = std::make_unique<GraphEngine>(true, s);
        engine->setUndoManager(&undo);
        return engine;
    }

    // "Live.json" holds the live graph and is the active preset, unedited;
    // "Other.json" holds a graph of the same name and counts.
    void openLivePreset(GraphEngine& engine)
    {
        writePreset(livePreset, liveGraph());
        writePreset(otherPreset, liveGraph());
        ASSERT_TRUE(engine.loadFlow(livePreset, true));
        undo.removeAllSteps();
    }

    void edit(GraphEngine& engine, const Edit& change)
    {
        Graph edited = engine.graph();
        change.apply(edited);
        engine.setGraph(edited);
    }

    ManualScheduler scheduler;
    RecordingActionRunner actions{scheduler};
    UndoManager undo;
    const QString livePreset = support("Presets/Live.json");
    const QString otherPreset = support("Presets/Other.json");
};

struct Replacement {
    const char* name;
    std::function<void(GraphEngine&, const QString& otherPreset)> apply;
};

const std::vector<Replacement> replacements = {
    {"Revert to Saved", [](GraphEngine& e, const QString&) { ASSERT_TRUE(e.revertToSaved()); }},
    {"opening a preset", [](GraphEngine& e, const QString& other) { ASSERT_TRUE(e.loadFlow(other, true)); }},
    {"Clear", [](GraphEngine& e, const QString&) { e.replaceGraph(Graph()); }},
    {"a CSV import",
     [](GraphEngine& e, const QString&) {
         const QString csv = support("mappings.csv");
         writeFile(csv, "header\n,,midi,,176,7,,,,,,midiCC,1,\n");
         e.importPellorCSV(csv);
     }},
};

struct PresetState {
    std::string path;
    bool edited;
    bool operator==(const PresetState&) const = default;
    friend void PrintTo(const PresetState& state, std::ostream* os)
    {
        *os << (state.path.empty() ? "no preset" : state.path) << (state.edited ? ", edited" : "");
    }
};

PresetState presetOf(const GraphEngine& engine)
{
    return {engine.activePresetPath().toStdString(), engine.activePresetHasUnsavedChanges()};
}

}  // namespace

TEST_F(WholeCanvasUndoTest, EachReplacementOfTheCanvasIsOneStepThatBringsTheEditBack)
{
    for (const Replacement& replacement : replacements) {
        for (const Edit& change : countKeepingEdits) {
            SCOPED_TRACE(std::string(change.name) + ", then " + replacement.name);
            undo.removeAllSteps();
            auto engine = makeEngine();
            openLivePreset(*engine);
            edit(*engine, change);
            ASSERT_FALSE(undo.canUndo()) << "an edit that keeps the counts is no step of its own";
            const std::string edited = whole(engine->graph());
            const PresetState editedPreset = presetOf(*engine);
            ASSERT_TRUE(editedPreset.edited);

            replacement.apply(*engine, otherPreset);
            const std::string replaced = whole(engine->graph());
            const PresetState replacedPreset = presetOf(*engine);
            ASSERT_NE(replaced, edited);
            ASSERT_TRUE(undo.canUndo());

            undo.undo();
            EXPECT_EQ(whole(engine->graph()), edited);
            EXPECT_EQ(presetOf(*engine), editedPreset);
            EXPECT_FALSE(undo.canUndo()) << "one step";

            ASSERT_TRUE(undo.canRedo());
            undo.redo();
            EXPECT_EQ(whole(engine->graph()), replaced);
            EXPECT_EQ(presetOf(*engine), replacedPreset);
            EXPECT_FALSE(undo.canRedo());

            undo.undo();
            EXPECT_EQ(whole(engine->graph()), edited) << "undone again after the redo";
        }
    }
}

TEST_F(WholeCanvasUndoTest, UndoingRevertShowsThePresetEditedAgain)
{
    auto engine = makeEngine();
    openLivePreset(*engine);
    edit(*engine, countKeepingEdits[0]);
    const QByteArray presetBytes = readFile(livePreset);
    int edits = 0;
    QObject::connect(engine.get(), &GraphEngine::unsavedChangesChanged, [&] { ++edits; });

    ASSERT_TRUE(engine->revertToSaved());
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    undo.undo();
    EXPECT_FALSE(engine->graph().nodes[0].enabled);
    EXPECT_EQ(engine->activePresetPath().toStdString(), livePreset.toStdString());
    EXPECT_TRUE(engine->activePresetHasUnsavedChanges()) << "the canvas differs from the preset again";
    EXPECT_EQ(edits, 2) << "views that offer Revert hear of it";

    undo.redo();
    EXPECT_TRUE(engine->graph().nodes[0].enabled);
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges()) << "the preset as saved, as after the revert";
    EXPECT_EQ(readFile(livePreset), presetBytes) << "undo and redo write no preset";
}

TEST_F(WholeCanvasUndoTest, UndoingTheOpeningOfAPresetGoesBackToThePresetBefore)
{
    auto engine = makeEngine(true);
    openLivePreset(*engine);
    edit(*engine, countKeepingEdits[1]);
    const std::string edited = whole(engine->graph());
    const QByteArray liveBytes = readFile(livePreset);
    const QByteArray otherBytes = readFile(otherPreset);

    ASSERT_TRUE(engine->loadFlow(otherPreset, true));
    ASSERT_EQ(remembered(), otherPreset.toStdString());

    undo.undo();
    EXPECT_EQ(whole(engine->graph()), edited);
    EXPECT_EQ(engine->activePresetPath().toStdString(), livePreset.toStdString())
        << "Ctrl+S saves where the edit belongs";
    EXPECT_TRUE(engine->activePresetHasUnsavedChanges());
    EXPECT_EQ(remembered(), livePreset.toStdString()) << "the next start opens the same preset";
    scheduler.advance(5);
    EXPECT_TRUE(waitFor([&] { return readFile(support("graph.json")).toStdString() == edited; }))
        << "the working graph is kept";
    EXPECT_EQ(readFile(livePreset), liveBytes);
    EXPECT_EQ(readFile(otherPreset), otherBytes);

    undo.redo();
    EXPECT_EQ(engine->activePresetPath().toStdString(), otherPreset.toStdString());
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    EXPECT_EQ(remembered(), otherPreset.toStdString());
    undo.undo();
    engine->saveWorkingGraphNow();
    engine.reset();

    // At the next start the canvas and its preset are as the user left them.
    engine = makeEngine();
    EXPECT_EQ(whole(engine->graph()), edited);
    EXPECT_EQ(engine->activePresetPath().toStdString(), livePreset.toStdString());
    EXPECT_TRUE(engine->activePresetHasUnsavedChanges());
    EXPECT_EQ(readFile(livePreset), liveBytes);
    EXPECT_EQ(readFile(otherPreset), otherBytes);
}

TEST_F(WholeCanvasUndoTest, UndoingTheFirstPresetOpenedLeavesNoPresetActive)
{
    auto engine = makeEngine();
    engine->setGraph(liveGraph());
    writePreset(otherPreset, Graph("Other"));
    undo.removeAllSteps();

    ASSERT_TRUE(engine->loadFlow(otherPreset, true));
    undo.undo();
    EXPECT_EQ(engine->graph().name, "Live");
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    EXPECT_FALSE(UserDefaults::shared().contains("Vantrel.lastLoadedFlowPath"));

    undo.redo();
    EXPECT_EQ(engine->activePresetPath().toStdString(), otherPreset.toStdString());
    EXPECT_EQ(remembered(), otherPreset.toStdString());
}

TEST_F(WholeCanvasUndoTest, APresetMovedToTheTrashMeanwhileIsNotActiveAgain)
{
    auto engine = makeEngine();
    openLivePreset(*engine);
    edit(*engine, countKeepingEdits[2]);
    const std::string edited = whole(engine->graph());
    ASSERT_TRUE(engine->loadFlow(otherPreset, true));
    ASSERT_TRUE(QFile::remove(livePreset));

    undo.undo();
    EXPECT_EQ(whole(engine->graph()), edited) << "the canvas comes back all the same";
    EXPECT_TRUE(engine->activePresetPath().isEmpty()) << "a save would bring the preset back";
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    EXPECT_FALSE(QFile::exists(livePreset));
}
