#include "EngineFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/PresetPetalStore.h"
#include "Engine/VantrelPresetDocument.h"
#include "Engine/UndoManager.h"
#include "Engine/UnreadableFlowFile.h"
#include "Engine/WorkingGraphKeeper.h"
#include "Platform/ConsoleLog.h"
#include "Support/FileBytes.h"
#include "Support/ActingAsOrdinaryUser.h"
#include "Support/FileSizeLimit.h"
#include "Support/PermissionBitsEnforced.h"
#include "Support/PrivateHome.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

class FakePetalStore : public PresetPetalStore {
public:
    std::optional<PetalDefinition> petalNamed(const std::string& name) override
    {
        for (const auto& [id, petal] : petals)
            if (QString::fromStdString(petal.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
                return petal;
        return std::nullopt;
    }
    std::optional<PetalDefinition> load(const Uuid& id) override
    {
        const auto it = petals.find(id);
        return it == petals.end() ? std::nullopt : std::optional(it->second);
    }
    bool contains(const Uuid& id) override { return petals.contains(id); }
    bool save(const PetalDefinition& petal) override
    {
        if (petal.name == "Refused") return false;
        petals[petal.id] = petal;
        return true;
    }
    PetalDefinition& add(const std::string& name)
    {
        PetalDefinition petal = PetalDefinition::empty(name, 4);
        return petals[petal.id] = petal;
    }
    std::map<Uuid, PetalDefinition> petals;
};

QString support(const QString& name) { return AppPaths::supportSubdirectory(name); }

Graph showingPetals(const std::vector<Uuid>& ids, bool firstDisabled = false)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const NodeID a = g.action("Show", OutputType::ShowPetal{ids[i]}, !(firstDisabled && i == 0));
        g.connect(t, a);
    }
    return g.graph;
}

class FlowPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppPaths::supportDirectory()).removeRecursively();
        UserDefaults::shared().clear();
        ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink({}); }

    // `keep`: the engine keeps its working graph as the application's does.
    std::unique_ptr<GraphEngine> makeEngine(bool live = true, bool keep = false)
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        s.petals = &store;
        s.keepWorkingGraph = keep;
        return std::make_unique<GraphEngine>(live, s);
    }

    ManualScheduler scheduler;
    RecordingActionRunner actions{scheduler};
    FakePetalStore store;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(FlowPersistenceTest, BundlesTheNamedGlobalAndBoundPetalsOnce)
{
    PetalDefinition& a = store.add("Alpha");
    PetalDefinition& b = store.add("beta");
    PetalDefinition& global = store.add("Global");
    store.add("Unrelated");
    PetalDefinition& bound = store.add("Bound by Global");
    a.appBindings.push_back({Uuid::random(), "org.kde.kate.desktop", "Kate", b.id});
    b.appBindings.push_back({Uuid::random(), "firefox.desktop", "Firefox", a.id});
    global.appBindings.push_back({Uuid::random(), "org.gnome.Nautilus.desktop", "Files", bound.id});
    const Uuid missing = Uuid::random();

    const Graph graph = showingPetals({a.id, a.id, missing}, /*firstDisabled=*/true);
    const auto bundle = VantrelPresetDocument::bundlePetals(graph, store);
    std::vector<std::string> names;
    for (const auto& p : bundle) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "Bound by Global", "Global"}));
}

TEST_F(FlowPersistenceTest, SavedPresetHasSortedKeysAndItsPetals)
{
    const PetalDefinition& a = store.add("Alpha");
    auto engine = makeEngine();
    Graph graph = showingPetals({a.id});
    graph.name = "Live Set";
    engine->setGraph(graph);
    const QString path = QDir::temp().filePath("vantrel-test-preset/Live Set.json");
    engine->saveFlow(path);

    const QByteArray written = readFile(path);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written.startsWith("{\n  \"graph\": {\n    \"connections\": ["));
    EXPECT_LT(written.indexOf("\"petals\""), written.indexOf("\"version\": 1"));
    EXPECT_EQ(engine->activePresetPath(), path);
    ASSERT_TRUE(engine->saveConfirmation());
    EXPECT_EQ(engine->saveConfirmation()->message, "Saved Live Set");
    EXPECT_EQ(engine->saveConfirmation()->detail, "Live Set.json · 1 Petal");
    EXPECT_EQ(lines.back(), "✅ Save: Saved preset package (1 Petal) to " + path.toStdString());

    // Saving again is a new event with the same texts.
    const Uuid first = engine->saveConfirmation()->id;
    engine->saveFlow(path);
    EXPECT_NE(engine->saveConfirmation()->id, first);
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

TEST_F(FlowPersistenceTest, PresetRoundTripStoresItsPetals)
{
    PetalDefinition petal = store.add("Carried");
    auto engine = makeEngine();
    engine->setGraph(showingPetals({petal.id}));
    const QString path = support("Presets/carried.json");
    engine->saveFlow(path);

    store.petals.clear();
    auto other = makeEngine();
    other->loadFlow(path, true);
    EXPECT_EQ(other->graph().nodes.size(), 2u);
    EXPECT_TRUE(store.contains(petal.id));
    EXPECT_EQ(other->activePresetPath(), path);
    EXPECT_EQ(UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString(), QDir::cleanPath(path));
    EXPECT_EQ(lines.back(), "✅ Load: Loaded preset package with 1 Petal from " + path.toStdString());
}

TEST_F(FlowPersistenceTest, PresetOfAnyVersionLoadsAndRefusedPetalsAreSkipped)
{
    VantrelPresetDocument document;
    document.version = 7;
    document.graph = Graph("Seven");
    PetalDefinition good = PetalDefinition::empty("Good", 4);
    PetalDefinition refused = PetalDefinition::empty("Refused", 4);
    document.petals = {refused, good};
    const QString path = support("Presets/seven.json");
    writeFile(path, QByteArray::fromStdString(json::writeDocument(document)));

    auto engine = makeEngine();
    engine->loadFlow(path, false);
    EXPECT_EQ(engine->graph().name, "Seven");
    EXPECT_TRUE(store.contains(good.id));
    EXPECT_FALSE(store.contains(refused.id));
    EXPECT_EQ(lines.back(), "✅ Load: Loaded preset package with 2 Petals from " + path.toStdString());
    EXPECT_FALSE(UserDefaults::shared().contains("Vantrel.lastLoadedFlowPath"));
}

TEST_F(FlowPersistenceTest, BareGraphLoadsAsTheOlderForm)
{
    const QString path = support("Presets/legacy.json");
    writeFile(path, QByteArray::fromStdString(json::writeDocument(Graph("Legacy"))));
    auto engine = makeEngine();
    engine->loadFlow(path, false);
    EXPECT_EQ(engine->graph().name, "Legacy");
    EXPECT_EQ(engine->activePresetPath(), path);
    EXPECT_TRUE(store.petals.empty());
    EXPECT_EQ(lines.back(), "✅ Load: Loaded legacy graph from " + path.toStdString());
}

TEST_F(FlowPersistenceTest, BrokenPresetChangesNothingAndSaysWhy)
{
    PetalDefinition kept = store.add("Kept");
    auto engine = makeEngine();
    Graph current = showingPetals({kept.id});
    current.name = "Current";
    engine->setGraph(current);
    const QString good = support("Presets/good.json");
    engine->saveFlow(good);

    // A preset from someone else whose second Petal is broken.
    std::string text = readFile(good).toStdString();
    const auto at = text.find("\"name\": \"Kept\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 14, "\"name\": 42");
    const QString broken = support("Presets/broken.json");
    writeFile(broken, QByteArray::fromStdString(text));
    store.petals.clear();
    store.add("Untouched");
    const auto before = store.petals;
    lines.clear();

    engine->loadFlow(broken, true);
    EXPECT_EQ(engine->graph().name, "Current");
    EXPECT_EQ(engine->activePresetPath(), good);
    EXPECT_EQ(store.petals.size(), before.size());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "❌ Load: Failed to decode flow from " + broken.toStdString());
    EXPECT_NE(lines[1].find("petals[0].name: expected a string"), std::string::npos) << lines[1];

    engine->loadFlow(support("Presets/none.json"), true);
    EXPECT_EQ(lines.back(), "❌ Load: Failed to read flow from " + support("Presets/none.json").toStdString());
}

TEST_F(FlowPersistenceTest, SavingTheWorkingGraphKeepsRollingBackupsAndNeverFailsForTheirNames)
{
    // Thirteen runs, each saving its graph often within the same second.
    for (int run = 0; run < 13; ++run) {
        auto engine = makeEngine();
        engine->setGraph(Graph("Run " + std::to_string(run)));
        for (int i = 0; i < 3; ++i) engine->save();
        EXPECT_FALSE(engine->persistenceErrorMessage()) << run;
        // The working graph is no preset, and its saves bring no notice.
        EXPECT_TRUE(engine->activePresetPath().isEmpty());
        EXPECT_FALSE(engine->saveConfirmation());
    }
    const QStringList backups = QDir(support("Backups")).entryList({"*.json"}, QDir::Files);
    EXPECT_EQ(backups.size(), 10);
    EXPECT_TRUE(backups.first().startsWith("graph-"));
    EXPECT_EQ(readFile(support("graph.json")).toStdString(), json::writeDocument(Graph("Run 12")));

    // Other files in the folder are neither counted nor deleted.
    writeFile(support("Backups/notes.txt"), "keep");
    makeEngine()->save();
    EXPECT_TRUE(QFile::exists(support("Backups/notes.txt")));
}

TEST_F(FlowPersistenceTest, FailedSavesAreReportedAndKeepTheOldFile)
{
    auto engine = makeEngine();
    engine->setGraph(Graph("First"));
    engine->save();
    const QByteArray first = readFile(support("graph.json"));

    Graph broken("Broken");
    broken.nodes.emplace_back(LabelDefinition(), Point{std::nan(""), 0});
    engine->setGraph(broken);
    engine->save();
    ASSERT_TRUE(engine->persistenceErrorMessage());
    EXPECT_TRUE(engine->persistenceErrorMessage()->startsWith("Failed to save graph: "));
    EXPECT_EQ(readFile(support("graph.json")), first);

    engine->saveFlow(support("Presets/x.json"));
    EXPECT_TRUE(engine->persistenceErrorMessage()->startsWith("Failed to save flow to x.json: "));
    EXPECT_FALSE(QFile::exists(support("Presets/x.json")));

    engine->clearPersistenceError();
    EXPECT_FALSE(engine->persistenceErrorMessage());
}

TEST_F(FlowPersistenceTest, SavingTheGraphFilesStartUpReadsKeepsThemBareGraphs)
{
    // A preset saved over graph.json would not read as a graph at the next
    // start, and the working graph would be gone.
    writeFile(support("graph.json"), QByteArray::fromStdString(json::writeDocument(Graph("Working"))));
    {
        auto engine = makeEngine();
        ASSERT_EQ(engine->graph().name, "Working");
        EXPECT_TRUE(engine->activePresetPath().isEmpty()) << "the working graph is no preset";
        Graph edited = engine->graph();
        edited.name = "Edited";
        engine->setGraph(edited);
        engine->saveFlow(support("graph.json"), true);
        EXPECT_FALSE(engine->persistenceErrorMessage());
        EXPECT_EQ(engine->saveConfirmation()->detail, "graph.json");
        // Saved or opened by hand, the working graph is no preset either:
        // the next pause in editing would write into it.
        EXPECT_TRUE(engine->activePresetPath().isEmpty());
        ASSERT_TRUE(engine->loadFlow(support("graph.json"), true));
        EXPECT_TRUE(engine->activePresetPath().isEmpty());
        EXPECT_FALSE(UserDefaults::shared().contains("Vantrel.lastLoadedFlowPath"));
    }
    EXPECT_EQ(readFile(support("graph.json")).toStdString(), json::writeDocument(Graph("Edited")));
    EXPECT_EQ(QDir(support("Backups")).entryList({"*.json"}, QDir::Files).size(), 1);
    EXPECT_EQ(makeEngine()->graph().name, "Edited");

    // The same for Default.json, the last fallback.
    QFile::remove(support("graph.json"));
    writeFile(support("Default.json"), QByteArray::fromStdString(json::writeDocument(Graph("Default"))));
    {
        auto engine = makeEngine();
        ASSERT_EQ(engine->activePresetPath(), support("Default.json"));
        engine->saveFlow(support("./Default.json"));
    }
    EXPECT_EQ(readFile(support("Default.json")).toStdString(), json::writeDocument(Graph("Default")));
    EXPECT_EQ(makeEngine()->graph().name, "Default");
}

TEST_F(FlowPersistenceTest, AGraphFileThatIsNotAFileIsNeitherReadNorReplaced)
{
    // A pipe would block start-up and the save's backup copy for ever.
    QDir().mkpath(AppPaths::supportDirectory());
    ASSERT_EQ(mkfifo(support("graph.json").toLocal8Bit().constData(), 0600), 0);
    auto engine = makeEngine();
    EXPECT_EQ(engine->graph().name, "Untitled Graph");
    lines.clear();
    engine->save();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "❌ Save: Failed to save graph: " + support("graph.json").toStdString()
                            + " is a named pipe, not a file");
    // The banner from the start still says why nothing is kept.
    EXPECT_EQ(engine->persistenceErrorTitle(), "Graph Not Read");
    EXPECT_FALSE(QFileInfo(support("graph.json")).isFile());
    EXPECT_FALSE(QDir(support("Backups")).exists() && !QDir(support("Backups")).isEmpty());
}

TEST_F(FlowPersistenceTest, NoPresetIsEverWrittenIntoThePetalEntryGraphsFolder)
{
    // A Petal entry's graph: the bare graph its Petal runs.
    const QString entryFile = support("PetalGraphs/6F1C2B3A-0000-4000-8000-000000000001.json");
    const QByteArray bare = json::writeDocument(Graph("Entry Graph")).c_str();
    writeFile(entryFile, bare);

    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "the live engine" : "an editing engine");
        auto engine = makeEngine(live);
        ASSERT_TRUE(engine->loadFlow(entryFile, false));
        ASSERT_EQ(engine->activePresetPath(), entryFile);
        const FlowFileResult saved = engine->saveFlow(entryFile);
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.failure->contains("Petal Graph window")) << saved.failure->toStdString();
        EXPECT_TRUE(engine->persistenceErrorMessage());
        // An editing engine's save goes to its active file: refused the same way.
        engine->save();
        EXPECT_EQ(readFile(entryFile), bare);
        // Another name in that folder, or a path that walks into it, is no way round.
        engine->saveFlow(support("PetalGraphs/New.json"));
        engine->saveFlow(support("Presets/../PetalGraphs/Other.json"));
        EXPECT_EQ(QDir(support("PetalGraphs")).entryList(QDir::Files).size(), 1);
    }
}

TEST_F(FlowPersistenceTest, EmptyNameSavesAsUntitledFlow)
{
    auto engine = makeEngine();
    engine->setGraph(Graph(""));
    engine->saveFlow(support("Presets/Nameless.json"));
    EXPECT_EQ(engine->saveConfirmation()->message, "Saved Untitled Flow");
}

TEST_F(FlowPersistenceTest, ImportPlacesMappingsBelowTheGraph)
{
    const QString csv = support("mappings.csv");
    writeFile(csv, "header\n,,midi,,176,7,,,,,,midiCC,1,\n");
    auto engine = makeEngine();
    UndoManager undo;
    engine->setUndoManager(&undo);

    engine->importPellorCSV(csv);
    ASSERT_EQ(engine->graph().nodes.size(), 2u);
    EXPECT_EQ(engine->graph().nodes[0].position, (Point{240, 360}));
    EXPECT_EQ(lines.back(), "✅ Import: Imported 1 mapping as nodes");

    Graph moved = engine->graph();
    moved.nodes[0].position.y = 500;
    engine->setGraph(moved);
    engine->importPellorCSV(csv);
    EXPECT_EQ(engine->graph().nodes[2].position, (Point{240, 660}));
    writeFile(csv, "header\n,,midi,,176,7,,,,,,midiCC,1,\n,,midi,,176,8,,,,,,midiCC,1,\n");
    engine->importPellorCSV(csv);
    EXPECT_EQ(lines.back(), "✅ Import: Imported 2 mappings as nodes");

    undo.removeAllSteps();
    writeFile(csv, "header only\n");
    engine->importPellorCSV(csv);
    EXPECT_EQ(lines.back(), "⚠️ Import: No mappings found in CSV");
    EXPECT_FALSE(undo.canUndo());

    // UTF-16 with a byte order mark reads too; other bytes do not.
    const QString utf16 = QString("h\n,,midi,,176,8,,,,,,midiCC,1,\n");
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    writeFile(csv, bytes);
    engine->importPellorCSV(csv);
    EXPECT_EQ(lines.back(), "✅ Import: Imported 1 mapping as nodes");
    writeFile(csv, QByteArray("\xFF\xFE\x00", 3));
    engine->importPellorCSV(csv);
    EXPECT_EQ(lines.back(), "❌ Import: Failed to read CSV at " + csv.toStdString());
}

TEST_F(FlowPersistenceTest, StartUpFallsBackFromPresetToGraphToDefault)
{
    {
        auto engine = makeEngine();
        EXPECT_EQ(engine->graph().name, "Untitled Graph");
        EXPECT_TRUE(engine->activePresetPath().isEmpty());
        EXPECT_TRUE(lines.empty());
    }
    UserDefaults::shared().setValue("Vantrel.lastLoadedFlowPath", support("Presets/deleted.json"));
    writeFile(support("graph.json"), QByteArray::fromStdString(json::writeDocument(Graph("Working"))));
    {
        auto engine = makeEngine();
        EXPECT_EQ(engine->graph().name, "Working");
        EXPECT_TRUE(engine->activePresetPath().isEmpty()) << "the working graph is no preset";
        EXPECT_TRUE(lines.empty());
    }
    writeFile(support("graph.json"), "{not json");
    writeFile(support("Default.json"), QByteArray::fromStdString(json::writeDocument(Graph("Default"))));
    {
        auto engine = makeEngine();
        EXPECT_EQ(engine->graph().name, "Default");
        EXPECT_EQ(engine->activePresetPath(), support("Default.json"));
        EXPECT_EQ(lines.back(), "Loaded default graph from " + support("Default.json").toStdString());
    }
    auto editing = makeEngine(false);
    EXPECT_EQ(editing->graph().name, "Petal Graph");
}

TEST_F(FlowPersistenceTest, RestoringAtStartUpKeepsPetalsEditedSinceTheSave)
{
    PetalDefinition& petal = store.add("Mine");
    auto engine = makeEngine();
    engine->setGraph(showingPetals({petal.id}));
    const QString path = support("Presets/mine.json");
    engine->loadFlow(path, true);  // nothing there yet: remembers nothing
    engine->saveFlow(path);
    engine->loadFlow(path, true);

    petal.name = "Mine, edited later";
    auto restarted = makeEngine();
    EXPECT_EQ(restarted->activePresetPath(), path);
    EXPECT_EQ(store.petals.at(petal.id).name, "Mine, edited later");

    // Opening the preset by hand still puts the preset's copy back.
    restarted->loadFlow(path, true);
    EXPECT_EQ(store.petals.at(petal.id).name, "Mine");
}

TEST_F(FlowPersistenceTest, LoadAndSaveTellTheCallerWhatHappened)
{
    auto engine = makeEngine();
    engine->setGraph(Graph("Mine"));
    const QString good = support("Presets/good.json");
    EXPECT_TRUE(engine->saveFlow(good).succeeded());
    EXPECT_TRUE(engine->loadFlow(good, true).succeeded());
    writeFile(support("Presets/legacy.json"), QByteArray::fromStdString(json::writeDocument(Graph("Legacy"))));
    EXPECT_TRUE(engine->loadFlow(support("Presets/legacy.json"), false).succeeded());

    struct Case {
        const char* what;
        QString path;
        QString reason;
    };
    writeFile(support("Presets/broken.json"), "{\"graph\": 1}");
    QDir().mkpath(support("Presets/folder.json"));
    const Case loads[] = {
        {"missing file", support("Presets/none.json"), "No such file or directory"},
        {"a folder", support("Presets/folder.json"), "folder.json is not a file"},
        {"not a flow", support("Presets/broken.json"), "broken.json is neither a preset nor a graph ("},
    };
    for (const Case& c : loads) {
        const FlowFileResult result = engine->loadFlow(c.path, true);
        ASSERT_FALSE(result.succeeded()) << c.what;
        EXPECT_TRUE(result.failure->startsWith(c.reason)) << c.what << ": " << result.failure->toStdString();
        EXPECT_EQ(engine->graph().name, "Legacy") << c.what;
    }

    // A save that cannot write gives the same reason the banner shows.
    const FlowFileResult failed = engine->saveFlow(support("Presets/folder.json"));
    ASSERT_FALSE(failed.succeeded());
    ASSERT_TRUE(engine->persistenceErrorMessage());
    EXPECT_EQ(*engine->persistenceErrorMessage(), "Failed to save flow to folder.json: " + *failed.failure);
    EXPECT_EQ(engine->activePresetPath(), support("Presets/legacy.json"));
}

TEST_F(FlowPersistenceTest, ARenamedPresetStaysActiveAndRemembered)
{
    auto engine = makeEngine();
    const QString old = support("Presets/Old.json");
    const QString renamed = support("Presets/New.json");
    engine->saveFlow(old);
    engine->loadFlow(old, true);

    // Another file's move changes nothing.
    engine->presetMoved(support("Presets/Other.json"), support("Presets/Elsewhere.json"));
    EXPECT_EQ(engine->activePresetPath(), old);
    EXPECT_EQ(UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString(), old);

    ASSERT_TRUE(QFile::rename(old, renamed));
    engine->presetMoved(support("Presets/../Presets/Old.json"), renamed);
    EXPECT_EQ(engine->activePresetPath(), renamed);
    EXPECT_EQ(UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString(), renamed);

    // The next start opens the renamed preset, not a re-created old one.
    auto restarted = makeEngine();
    EXPECT_EQ(restarted->activePresetPath(), renamed);
    EXPECT_FALSE(QFile::exists(old));

    // Remembered but not active (another preset saved since): only the
    // remembered path follows.
    engine->saveFlow(support("Presets/Third.json"));
    ASSERT_TRUE(QFile::rename(renamed, old));
    engine->presetMoved(renamed, old);
    EXPECT_EQ(engine->activePresetPath(), support("Presets/Third.json"));
    EXPECT_EQ(UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString(), old);

    engine->clearActivePreset();
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
}

namespace {

// The files kept beside graph.json as unreadable.
QStringList unreadableCopies()
{
    return QDir(AppPaths::supportDirectory()).entryList({"graph.unreadable-*.json"}, QDir::Files | QDir::System);
}

void makeSparseFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

}  // namespace

TEST_F(FlowPersistenceTest, AnUnreadableGraphFileIsSaidAtStartUpAndKeptBeforeTheFirstSave)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    const QString graph = support("graph.json");
    const std::string saved = json::writeDocument(Graph("Saved"));
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
        std::string size;  // as said after the file's name
    };
    const std::string half = std::to_string(saved.size() / 2);
    const Case cases[] = {
        {"cut short", [&] { writeFile(graph, QByteArray::fromStdString(saved.substr(0, saved.size() / 2))); },
         "graph.json is not a graph (not valid JSON", " (" + half + " bytes)"},
        {"not JSON", [&] { writeFile(graph, "Hello"); }, "graph.json is not a graph (not valid JSON", " (5 bytes)"},
        {"not UTF-8", [&] { writeFile(graph, "{\"name\": \"\xff\xfe\"}"); }, "the text is not valid UTF-8",
         " (14 bytes)"},
        // The reason says the size already.
        {"64 GB", [&] { makeSparseFile(graph, qint64{64} << 30); }, "graph.json is 64.0 GB", ""},
        {"nobody may read it, but it is ours",
         [&] {
             writeFile(graph, QByteArray::fromStdString(saved));
             QFile::setPermissions(graph, QFileDevice::Permissions());
         },
         "Permission denied", " (" + std::to_string(saved.size()) + " bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(AppPaths::supportDirectory()).removeRecursively();
        c.make();
        const qint64 size = QFileInfo(graph).size();
        lines.clear();

        auto engine = makeEngine();
        EXPECT_EQ(engine->graph().name, "Untitled Graph");
        ASSERT_TRUE(engine->persistenceErrorMessage());
        const std::string message = engine->persistenceErrorMessage()->toStdString();
        EXPECT_EQ(engine->persistenceErrorTitle(), "Graph Not Read");
        EXPECT_EQ(message.rfind("The graph in graph.json" + c.size + " could not be read: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find(". Before your changes are kept, the file is set aside as graph.unreadable-"),
                  std::string::npos)
            << message;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("❌ Load: Could not read the graph from " + graph.toStdString() + c.size + ": ", 0),
                  0u)
            << lines[0];
        EXPECT_TRUE(unreadableCopies().isEmpty()) << "nothing is written before a save";

        // The first save keeps the old file beside the new one, as promised.
        engine->setGraph(Graph("New"));
        engine->save();
        EXPECT_FALSE(engine->persistenceErrorMessage());
        ASSERT_EQ(unreadableCopies().size(), 1);
        EXPECT_NE(message.find(unreadableCopies().front().toStdString()), std::string::npos) << message;
        const QString copy = support(unreadableCopies().front());
        EXPECT_EQ(QFileInfo(copy).size(), size);
        EXPECT_EQ(readFile(graph).toStdString(), json::writeDocument(Graph("New")));
        // The next saves keep their rolling backups as before.
        engine->save();
        EXPECT_EQ(unreadableCopies().size(), 1);
        EXPECT_EQ(makeEngine()->graph().name, "New");
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Run by its owner, a graph.json of mode 000 was set aside as promised, and
// then every save failed ("Existing file ... is not writable"): the work was
// lost at the end. The folder is the user's, so the file is replaced.
TEST_F(FlowPersistenceTest, AGraphFileOfOursThatNobodyMayReadIsSetAsideThenReplaced)
{
    const QString graph = support("graph.json");
    writeFile(graph, QByteArray::fromStdString(json::writeDocument(Graph("Before"))));
    ASSERT_TRUE(QFile::setPermissions(graph, QFileDevice::Permissions()));
    test::ActingAsOrdinaryUser owner(test::privateHome());
    ASSERT_TRUE(owner.holds());

    auto engine = makeEngine();
    ASSERT_TRUE(engine->persistenceErrorMessage());
    EXPECT_EQ(engine->persistenceErrorTitle(), "Graph Not Read");
    EXPECT_TRUE(engine->persistenceErrorMessage()->contains("could not be read: Permission denied. Before your "
                                                              "changes are kept, the file is set aside as "))
        << engine->persistenceErrorMessage()->toStdString();

    engine->setGraph(Graph("New"));
    lines.clear();
    engine->save();
    EXPECT_FALSE(engine->persistenceErrorMessage()) << engine->persistenceErrorMessage()->toStdString();
    for (const std::string& line : lines) EXPECT_EQ(line.find("❌"), std::string::npos) << line;
    ASSERT_EQ(unreadableCopies().size(), 1);
    EXPECT_EQ(QFileInfo(support(unreadableCopies().front())).permissions(), QFileDevice::Permissions())
        << "kept as it was";
    // The next start reads what was kept.
    EXPECT_TRUE(QFileInfo(graph).isReadable());
    EXPECT_EQ(makeEngine()->graph().name, "New");
}

// Ctrl+S over a preset the user made read-only replaced it by a rename and
// unlocked it (0644), also through a link to a file kept outside the data
// folder, and the console said "Saved". A file the user locked is theirs:
// only the working graph, Vantrel's own file in its folder, is replaced all
// the same.
TEST_F(FlowPersistenceTest, ASaveReplacesNoFileTheUserLockedOnlyTheWorkingGraphInItsFolder)
{
    const QString outside = test::privateHome() + QStringLiteral("/Elsewhere");
    const auto removeOutside = qScopeGuard([&] { QDir(outside).removeRecursively(); });
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 07777u;
    };
    struct Case {
        const char* what;
        QString saved;  // the file the save names
        QString locked;  // where it leads: read-only
        bool workingGraph;  // the working graph's save, else Ctrl+S over the active preset
        QString failure;  // said in the banner and the console; empty: the save works
    };
    // Through the canonical folder, as the reason names the file a link leads to.
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString elsewhere = QFileInfo(outside).canonicalFilePath();
    const Case cases[] = {
        {"the working graph", support("graph.json"), support("graph.json"), true, {}},
        {"a read-only preset", support("Presets/Live.json"), support("Presets/Live.json"), false,
         "Failed to save flow to Live.json: Presets/Live.json is read-only"},
        {"a preset linked to a read-only file outside", support("Presets/Linked.json"), outside + "/Linked.json",
         false,
         "Failed to save flow to Linked.json: Presets/Linked.json leads to " + elsewhere
             + "/Linked.json, which is read-only"},
        {"the working graph linked to a read-only file outside", support("graph.json"), outside + "/graph.json", true,
         "Failed to save graph: Vantrel/graph.json leads to " + elsewhere + "/graph.json, which is read-only"},
    };
    const std::string before = json::writeDocument(Graph("Before"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(AppPaths::supportDirectory()).removeRecursively();
        QDir(outside).removeRecursively();
        writeFile(c.locked, QByteArray::fromStdString(before));
        if (c.saved != c.locked) {
            QDir().mkpath(QFileInfo(c.saved).absolutePath());
            ASSERT_TRUE(QFile::link(c.locked, c.saved));
        }
        ASSERT_TRUE(QFile::setPermissions(c.locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                        | QFileDevice::ReadOther));
        test::ActingAsOrdinaryUser owner(test::privateHome());
        ASSERT_TRUE(owner.holds());

        auto engine = makeEngine();
        if (!c.workingGraph) {
            ASSERT_TRUE(engine->loadFlow(c.saved, true));
        }
        engine->setGraph(Graph("After"));
        lines.clear();
        if (c.workingGraph) engine->save();
        else engine->saveFlow(engine->activePresetPath());

        if (c.failure.isEmpty()) {
            EXPECT_FALSE(engine->persistenceErrorMessage()) << engine->persistenceErrorMessage()->toStdString();
            EXPECT_EQ(readFile(c.locked).toStdString(), json::writeDocument(Graph("After")));
            EXPECT_EQ(modeOf(c.locked), 0644u) << "its permissions, plus writing for its owner";
            continue;
        }
        EXPECT_EQ(engine->persistenceErrorMessage().value_or("(none)").toStdString(), c.failure.toStdString());
        EXPECT_EQ(engine->persistenceErrorTitle(), "Save Failed");
        EXPECT_EQ(lines, std::vector<std::string>{"❌ Save: " + c.failure.toStdString()});
        EXPECT_FALSE(engine->saveConfirmation()) << "never said to be saved";
        EXPECT_EQ(readFile(c.locked).toStdString(), before);
        EXPECT_EQ(modeOf(c.locked), 0444u);
        EXPECT_EQ(QFileInfo(c.saved).isSymLink(), c.saved != c.locked);
        EXPECT_EQ(QDir(QFileInfo(c.locked).absolutePath()).entryList(QDir::Files | QDir::Hidden).filter(".json."),
                  QStringList())
            << "no temporary file is left";

        // The canvas is not lost: it is saved as a new preset.
        ASSERT_TRUE(engine->saveFlow(support("Presets/Kept.json"), true));
        EXPECT_EQ(engine->activePresetPath(), support("Presets/Kept.json"));
        EXPECT_FALSE(engine->persistenceErrorMessage());
        EXPECT_EQ(readFile(c.locked).toStdString(), before);
    }
}

TEST_F(FlowPersistenceTest, AGraphPathThatIsNotAFileIsSaidAtStartUpAndNeverReplaced)
{
    const QString graph = support("graph.json");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(graph.toLocal8Bit().constData(), 0600), 0); }, "graph.json is not a file"},
        {"a folder", [&] { QDir().mkpath(graph); }, "graph.json is not a file"},
        {"a loop of links",
         [&] {
             QFile::link(support("other.json"), graph);
             QFile::link(graph, support("other.json"));
         },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(AppPaths::supportDirectory()).removeRecursively();
        QDir().mkpath(AppPaths::supportDirectory());
        c.make();
        lines.clear();

        auto engine = makeEngine();
        ASSERT_TRUE(engine->persistenceErrorMessage());
        const QString message = *engine->persistenceErrorMessage();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        // No copy is promised: none can be made.
        EXPECT_TRUE(message.startsWith("The graph in graph.json could not be read: ")) << message.toStdString();
        EXPECT_TRUE(message.endsWith(". It is left as it is, and your changes are not kept until it is moved away."))
            << message.toStdString();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];

        lines.clear();
        engine->save();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("❌ Save: Failed to save graph: " + graph.toStdString(), 0), 0u) << lines[0];
        EXPECT_EQ(engine->persistenceErrorMessage(), message) << "the banner already says the work is not kept";
        engine->save();
        EXPECT_EQ(lines.size(), 1u) << "the same failure is said once";
        EXPECT_FALSE(QFileInfo(graph).isFile());
        EXPECT_TRUE(unreadableCopies().isEmpty());
    }
}

TEST_F(FlowPersistenceTest, SavingOverAHugeFileReservesNoMoreThanADocument)
{
    // Saving used to reserve the size of the file it replaces: 64 GB.
    const QString huge = support("Presets/huge.json");
    makeSparseFile(huge, qint64{64} << 30);
    auto engine = makeEngine();
    engine->setGraph(Graph("Mine"));
    EXPECT_TRUE(engine->saveFlow(huge).succeeded());
    EXPECT_TRUE(engine->loadFlow(huge, false).succeeded());
    EXPECT_EQ(engine->graph().name, "Mine");
}

TEST_F(FlowPersistenceTest, ABackupCutShortByAFullDiskSaysTheSystemsReason)
{
    auto engine = makeEngine();
    Graph large("Large");
    large.nodes.emplace_back(LabelDefinition(), Point{0, 0});
    large.name = std::string(64 * 1024, 'x');
    engine->setGraph(large);
    engine->save();
    ASSERT_FALSE(engine->persistenceErrorMessage());
    const QByteArray before = readFile(support("graph.json"));
    // The next run backs up what this one left.
    engine = makeEngine();
    {
        test::FileSizeLimit full(1024);
        engine->save();
    }
    ASSERT_TRUE(engine->persistenceErrorMessage());
    EXPECT_TRUE(engine->persistenceErrorMessage()->startsWith("Failed to save graph: cannot back up "))
        << engine->persistenceErrorMessage()->toStdString();
    EXPECT_TRUE(engine->persistenceErrorMessage()->endsWith(": File too large"))
        << engine->persistenceErrorMessage()->toStdString();
    EXPECT_EQ(readFile(support("graph.json")), before);
}

TEST_F(FlowPersistenceTest, AGraphFileVantrelMayNeitherReadNorCopyIsLeftAsItIsAndSaidSo)
{
    // Another user's file that nobody else may read: no second name may be
    // made for it, and no copy.
    if (geteuid() != 0) GTEST_SKIP() << "a file of another user can only be made as root";
    const QString graph = support("graph.json");
    writeFile(graph, "{\"name\": \"Theirs\"}");
    ASSERT_EQ(::chown(QFile::encodeName(graph).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::setPermissions(graph, QFileDevice::Permissions()));
    {
        test::PermissionBitsEnforced bits;
        ASSERT_TRUE(bits.holds());
        auto engine = makeEngine();
        ASSERT_TRUE(engine->persistenceErrorMessage());
        EXPECT_EQ(*engine->persistenceErrorMessage(),
                  "The graph in graph.json (18 bytes) could not be read: Permission denied. Vantrel may not copy it "
                  "either, so it is left as it is, and your changes are not kept until it can be read or is moved "
                  "away.");

        engine->setGraph(Graph("New"));
        lines.clear();
        engine->save();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("❌ Save: Failed to save graph: could not keep a copy of the unreadable graph.json: ", 0),
                  0u)
            << lines[0];
    }
    EXPECT_EQ(QFileInfo(graph).ownerId(), 65534u) << "replaced";
    EXPECT_TRUE(unreadableCopies().isEmpty());
}

TEST(UnreadableFlowFileFate, ACopyIsPromisedOnlyWhereOneCanBeMade)
{
    using UnreadableFlowFile::Fate;
    struct Case {
        bool regularFile, readable, ours;
        Fate fate;
    };
    const Case cases[] = {
        {true, true, true, Fate::setAside},     {true, true, false, Fate::setAside},
        {true, false, true, Fate::setAside},    {true, false, false, Fate::notCopyable},
        {false, true, true, Fate::notAFile},    {false, false, false, Fate::notAFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnreadableFlowFile::fateOf(c.regularFile, c.readable, c.ours), c.fate)
            << c.regularFile << c.readable << c.ours;
}

TEST_F(FlowPersistenceTest, ARememberedPresetThatCannotBeReadIsSaidWithItsFileReasonAndSize)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    const QString preset = support("Presets/Live.json");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
        std::string size;  // as said after the file's name
    };
    const Case cases[] = {
        {"cut short", [&] { writeFile(preset, "{\"graph\": {\"na"); },
         "Live.json is neither a preset nor a graph (not valid JSON", " (14 bytes)"},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(preset.toLocal8Bit().constData(), 0600), 0); },
         "Live.json is not a file", ""},
        {"a loop of links",
         [&] {
             QFile::link(support("Presets/Other.json"), preset);
             QFile::link(preset, support("Presets/Other.json"));
         },
         "Too many levels of symbolic links", ""},
        {"nobody may read it",
         [&] {
             writeFile(preset, "{}");
             QFile::setPermissions(preset, QFileDevice::Permissions());
         },
         "Permission denied", " (2 bytes)"},
        {"64 GB", [&] { makeSparseFile(preset, qint64{64} << 30); }, "Live.json is 64.0 GB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(AppPaths::supportDirectory()).removeRecursively();
        QDir().mkpath(support("Presets"));
        c.make();
        UserDefaults::shared().setValue("Vantrel.lastLoadedFlowPath", preset);
        writeFile(support("graph.json"), QByteArray::fromStdString(json::writeDocument(Graph("Working"))));
        lines.clear();

        auto engine = makeEngine(true, true);
        EXPECT_EQ(engine->graph().name, "Working") << "the canvas shows the working graph";
        EXPECT_TRUE(engine->activePresetPath().isEmpty());
        EXPECT_EQ(engine->persistenceErrorTitle(), "Preset Not Read");
        ASSERT_TRUE(engine->persistenceErrorMessage());
        const std::string message = engine->persistenceErrorMessage()->toStdString();
        EXPECT_EQ(message.rfind("The preset Live.json" + c.size + " could not be read: " + c.reason, 0), 0u) << message;
        EXPECT_TRUE(engine->persistenceErrorMessage()->endsWith(". It is left as it is, and no preset is active."))
            << message;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("❌ Load: Could not read the remembered preset " + preset.toStdString() + c.size
                                         + ": " + c.reason,
                                     0),
                  0u)
            << lines.back();

        // Keeping the working graph does not take the banner away.
        engine->setGraph(Graph("Working, edited"));
        scheduler.advance(WorkingGraphKeeper::quietPause);
        ASSERT_TRUE(waitFor([&] {
            return readFile(support("graph.json")).toStdString() == json::writeDocument(Graph("Working, edited"));
        }));
        EXPECT_EQ(engine->persistenceErrorTitle(), "Preset Not Read");
        engine.reset();
        QFile::setPermissions(preset, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(FlowPersistenceTest, WithAPresetActiveTheNextStartShowsTheWorkingGraphAndSaysItIsNotSavedInThePreset)
{
    const QString preset = support("Presets/Live.json");
    {
        auto engine = makeEngine();
        engine->setGraph(Graph("Live"));
        ASSERT_TRUE(engine->saveFlow(preset, true));
        EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
        engine->setGraph(Graph("Live, edited"));
        EXPECT_TRUE(engine->activePresetHasUnsavedChanges());
        engine->save();  // as the application does after a pause in editing and at quit
    }
    // Only the user's save writes the preset.
    EXPECT_NE(readFile(preset).indexOf("\"name\": \"Live\""), -1);
    {
        auto restarted = makeEngine();
        EXPECT_EQ(restarted->graph().name, "Live, edited");
        EXPECT_EQ(restarted->activePresetPath(), preset);
        EXPECT_TRUE(restarted->activePresetHasUnsavedChanges());
        EXPECT_FALSE(restarted->persistenceErrorMessage());
        // Ctrl+S writes the canvas into the preset.
        ASSERT_TRUE(restarted->saveFlow(restarted->activePresetPath()));
        EXPECT_FALSE(restarted->activePresetHasUnsavedChanges());
    }
    {
        auto restarted = makeEngine();
        EXPECT_EQ(restarted->graph().name, "Live, edited");
        EXPECT_FALSE(restarted->activePresetHasUnsavedChanges()) << "the working graph is the preset's";
    }
    // Without a working graph, the preset's graph.
    ASSERT_TRUE(QFile::remove(support("graph.json")));
    {
        auto restarted = makeEngine();
        EXPECT_EQ(restarted->graph().name, "Live, edited");
        EXPECT_EQ(restarted->activePresetPath(), preset);
        EXPECT_FALSE(restarted->activePresetHasUnsavedChanges());
    }
}

// A graph.json that another program wrote (spaced otherwise, its keys in
// another order) holds the active preset's graph when it decodes to the
// same graph: the start shows no "Edited". A graph that differs in anything,
// the order of its nodes included (the canvas draws them in it, and the
// engine runs its triggers in it), stays "Edited".
TEST_F(FlowPersistenceTest, AtTheStartTheWorkingGraphIsComparedWithThePresetByWhatItHoldsNotByItsBytes)
{
    GraphBuilder g;
    const NodeID note = g.trigger(noteOn60, "Note");
    const NodeID wait = g.delay(0.25);
    const NodeID click = g.action("Click");
    g.connect(note, wait);
    g.connect(wait, click);
    g.graph.nodes[0].position = {120, 160};
    g.graph.nodes[1].position = {340.5, 160};
    g.graph.nodes[2].position = {560, 210.25};
    const Graph graph = g.graph;
    const QString preset = support("Presets/Live.json");
    {
        auto engine = makeEngine();
        engine->setGraph(graph);
        ASSERT_TRUE(engine->saveFlow(preset, true));
    }

    const auto bytesOf = [](const Graph& written) { return QByteArray::fromStdString(json::writeDocument(written)); };
    const auto rewritten = [&](QJsonDocument::JsonFormat format) {
        return QJsonDocument::fromJson(bytesOf(graph)).toJson(format);
    };
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact})
        ASSERT_NE(rewritten(format), bytesOf(graph)) << "the other program wrote what Vantrel writes";
    Graph moved = graph;
    moved.nodes[2].position.x += 1;
    Graph reordered = graph;
    std::swap(reordered.nodes[0], reordered.nodes[1]);
    Graph switchedOff = graph;
    switchedOff.connections[1].enabled = false;
    const struct {
        const char* what;
        QByteArray bytes;
        bool edited;
    } cases[] = {
        {"as Vantrel writes it", bytesOf(graph), false},
        {"indented, its keys ordered by another program", rewritten(QJsonDocument::Indented), false},
        {"compact, its keys in another order", rewritten(QJsonDocument::Compact), false},
        {"a node moved by a point", bytesOf(moved), true},
        {"the same nodes in another order", bytesOf(reordered), true},
        {"a connection switched off", bytesOf(switchedOff), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(support("graph.json"), c.bytes);
        auto restarted = makeEngine();
        EXPECT_EQ(restarted->activePresetPath(), preset);
        EXPECT_EQ(restarted->activePresetHasUnsavedChanges(), c.edited);
    }
}

TEST_F(FlowPersistenceTest, AGraphSavedAsARememberedPresetIsTheActiveOneAtTheNextStart)
{
    auto engine = makeEngine();
    engine->setGraph(Graph("Mine"));
    ASSERT_TRUE(engine->saveFlow(support("Presets/Plain.json")));
    EXPECT_FALSE(UserDefaults::shared().contains("Vantrel.lastLoadedFlowPath")) << "Ctrl+S remembers nothing";
    QDir().mkpath(support("Presets/Folder.json"));
    EXPECT_FALSE(engine->saveFlow(support("Presets/Folder.json"), true));
    EXPECT_FALSE(UserDefaults::shared().contains("Vantrel.lastLoadedFlowPath")) << "a failed save remembers nothing";

    ASSERT_TRUE(engine->saveFlow(support("Presets/./New.json"), true));
    EXPECT_EQ(UserDefaults::shared().value("Vantrel.lastLoadedFlowPath").toString(), support("Presets/New.json"));
    EXPECT_EQ(makeEngine()->activePresetPath(), support("Presets/New.json"));
}

TEST_F(FlowPersistenceTest, RevertToSavedLoadsThePresetAgainAndUndoBringsTheChangesBack)
{
    PetalDefinition& petal = store.add("Mine");
    auto engine = makeEngine();
    UndoManager undo;
    engine->setUndoManager(&undo);
    EXPECT_FALSE(engine->revertToSaved()) << "no preset is active";

    Graph saved = showingPetals({petal.id});
    saved.name = "Saved";
    engine->setGraph(saved);
    const QString preset = support("Presets/Live.json");
    ASSERT_TRUE(engine->saveFlow(preset, true));
    engine->setGraph(Graph("Edited"));
    petal.name = "Mine, edited since";
    ASSERT_TRUE(engine->activePresetHasUnsavedChanges());

    EXPECT_TRUE(engine->revertToSaved());
    EXPECT_EQ(engine->graph().name, "Saved");
    EXPECT_EQ(engine->graph().nodes.size(), 2u);
    EXPECT_EQ(engine->activePresetPath(), preset);
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    EXPECT_EQ(store.petals.at(petal.id).name, "Mine, edited since") << "Petals edited since stay";

    undo.undo();
    EXPECT_EQ(engine->graph().name, "Edited");
    EXPECT_TRUE(engine->activePresetHasUnsavedChanges());

    // The preset went meanwhile: the canvas stays, and the banner says why.
    ASSERT_TRUE(QFile::remove(preset));
    EXPECT_FALSE(engine->revertToSaved());
    EXPECT_EQ(engine->graph().name, "Edited");
    EXPECT_EQ(engine->persistenceErrorTitle(), "Preset Not Read");
    EXPECT_EQ(engine->persistenceErrorMessage(),
              "The preset Live.json could not be read: No such file or directory. The canvas is left as it is.");

    // No preset active: nothing is unsaved in one.
    engine->clearActivePreset();
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
    engine->setGraph(Graph("Free"));
    EXPECT_FALSE(engine->activePresetHasUnsavedChanges());
}

TEST_F(FlowPersistenceTest, TheLiveEngineKeepsItsWorkingGraphAfterAPauseAndEditingEnginesNever)
{
    const QString graph = support("graph.json");
    auto engine = makeEngine(true, true);
    engine->setGraph(Graph("Kept"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    ASSERT_TRUE(waitFor([&] { return readFile(graph).toStdString() == json::writeDocument(Graph("Kept")); }));
    EXPECT_FALSE(engine->saveConfirmation()) << "no notice for a save the user did not ask for";
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
    EXPECT_FALSE(engine->persistenceErrorMessage());

    // The window of a Petal entry's graph edits a graph of its own.
    auto editing = makeEngine(false, true);
    editing->setGraph(Graph("Entry graph"));
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "an editing engine keeps nothing";

    // Quitting writes the last change at once.
    engine->setGraph(Graph("Last"));
    engine->saveWorkingGraphNow();
    EXPECT_EQ(readFile(graph).toStdString(), json::writeDocument(Graph("Last")));
    EXPECT_EQ(makeEngine()->graph().name, "Last");
}

TEST_F(FlowPersistenceTest, AWorkingGraphThatCannotBeKeptIsSaidUntilItIsKeptAgain)
{
    const QString graph = support("graph.json");
    auto engine = makeEngine(true, true);
    ASSERT_TRUE(QDir().mkpath(graph));  // after the start: a folder where the file belongs
    const auto keptAfterAPause = [&](const char* name) {
        engine->setGraph(Graph(name));
        scheduler.advance(WorkingGraphKeeper::quietPause);
    };
    keptAfterAPause("Mine");
    ASSERT_TRUE(waitFor([&] { return engine->persistenceErrorMessage().has_value(); }));
    EXPECT_EQ(engine->persistenceErrorTitle(), "Save Failed");
    EXPECT_EQ(engine->persistenceErrorMessage(), "Failed to save graph: " + graph + " is a folder, not a file");

    // Dismissed, it comes back while the work is not kept; the console says it once.
    engine->clearPersistenceError();
    keptAfterAPause("Mine, more");
    ASSERT_TRUE(waitFor([&] { return engine->persistenceErrorMessage().has_value(); }));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("❌ Save:", 0) == 0; }),
              1);

    ASSERT_TRUE(QDir(graph).removeRecursively());
    keptAfterAPause("Mine, kept");
    ASSERT_TRUE(waitFor([&] { return !engine->persistenceErrorMessage(); }));
    EXPECT_EQ(readFile(graph).toStdString(), json::writeDocument(Graph("Mine, kept")));
}
