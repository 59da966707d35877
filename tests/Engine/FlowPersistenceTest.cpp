#include "EngineFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/PresetPetalStore.h"
#include "Engine/VantrelPresetDocument.h"
#include "Engine/UndoManager.h"
#include "Platform/ConsoleLog.h"
#include "Support/FileSizeLimit.h"
#include "Support/PermissionBitsEnforced.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <functional>
#include <map>

#include <sys/stat.h>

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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

    std::unique_ptr<GraphEngine> makeEngine(bool live = true)
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        s.petals = &store;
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

TEST_F(FlowPersistenceTest, SaveKeepsTenRollingBackups)
{
    auto engine = makeEngine();
    engine->setGraph(Graph("Working"));
    for (int i = 0; i < 13; ++i) engine->save();  // all within a second or two
    EXPECT_FALSE(engine->persistenceErrorMessage());
    const QStringList backups = QDir(support("Backups")).entryList({"*.json"}, QDir::Files);
    EXPECT_EQ(backups.size(), 10);
    EXPECT_TRUE(backups.first().startsWith("graph-"));
    EXPECT_EQ(readFile(support("graph.json")).toStdString(), json::writeDocument(Graph("Working")));
    EXPECT_EQ(engine->activePresetPath(), support("graph.json"));
    EXPECT_EQ(engine->saveConfirmation()->detail, "graph.json");

    // Other files in the folder are neither counted nor deleted.
    writeFile(support("Backups/notes.txt"), "keep");
    engine->save();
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
    // Start-up fell back to graph.json; Ctrl+S saves the active flow there.
    // A preset written into it would not read as a graph at the next start.
    writeFile(support("graph.json"), QByteArray::fromStdString(json::writeDocument(Graph("Working"))));
    {
        auto engine = makeEngine();
        ASSERT_EQ(engine->activePresetPath(), support("graph.json"));
        Graph edited = engine->graph();
        edited.name = "Edited";
        engine->setGraph(edited);
        engine->saveFlow(engine->activePresetPath());
        EXPECT_FALSE(engine->persistenceErrorMessage());
        EXPECT_EQ(engine->saveConfirmation()->detail, "graph.json");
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
    engine->save();
    ASSERT_TRUE(engine->persistenceErrorMessage());
    EXPECT_EQ(*engine->persistenceErrorMessage(),
              "Failed to save graph: " + support("graph.json") + " is a named pipe, not a file");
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
    engine->save();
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
    EXPECT_EQ(lines.back(), "✅ Import: Imported 1 mappings as nodes");

    Graph moved = engine->graph();
    moved.nodes[0].position.y = 500;
    engine->setGraph(moved);
    engine->importPellorCSV(csv);
    EXPECT_EQ(engine->graph().nodes[2].position, (Point{240, 660}));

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
    EXPECT_EQ(lines.back(), "✅ Import: Imported 1 mappings as nodes");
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
        EXPECT_EQ(engine->activePresetPath(), support("graph.json"));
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
    };
    const Case cases[] = {
        {"cut short", [&] { writeFile(graph, QByteArray::fromStdString(saved.substr(0, saved.size() / 2))); },
         "graph.json is not a graph (not valid JSON"},
        {"not JSON", [&] { writeFile(graph, "Hello"); }, "graph.json is not a graph (not valid JSON"},
        {"not UTF-8", [&] { writeFile(graph, "{\"name\": \"\xff\xfe\"}"); }, "the text is not valid UTF-8"},
        {"64 GB", [&] { makeSparseFile(graph, qint64{64} << 30); }, "graph.json is 64.0 GB"},
        {"nobody may read it",
         [&] {
             writeFile(graph, QByteArray::fromStdString(saved));
             QFile::setPermissions(graph, QFileDevice::Permissions());
         },
         "Permission denied"},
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
        EXPECT_TRUE(engine->persistenceErrorMessage()->startsWith("The graph could not be read: "))
            << engine->persistenceErrorMessage()->toStdString();
        EXPECT_TRUE(engine->persistenceErrorMessage()->contains(c.reason))
            << engine->persistenceErrorMessage()->toStdString();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("❌ Load: Could not read the graph from " + graph.toStdString() + ": ", 0), 0u)
            << lines[0];
        EXPECT_TRUE(unreadableCopies().isEmpty()) << "nothing is written before a save";

        // The first save keeps the old file beside the new one.
        engine->setGraph(Graph("New"));
        engine->save();
        EXPECT_FALSE(engine->persistenceErrorMessage());
        ASSERT_EQ(unreadableCopies().size(), 1);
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
        EXPECT_TRUE(engine->persistenceErrorMessage()->contains(c.reason))
            << engine->persistenceErrorMessage()->toStdString();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];

        engine->save();
        ASSERT_TRUE(engine->persistenceErrorMessage());
        EXPECT_TRUE(engine->persistenceErrorMessage()->startsWith("Failed to save graph: " + graph))
            << engine->persistenceErrorMessage()->toStdString();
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
