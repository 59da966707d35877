#include "Petal/Persistence/PetalGraphStore.h"

#include "Actions/ActionTestSupport.h"
#include "Actions/MidiSender.h"
#include "Core/Json/JsonReader.h"
#include "Core/Storage/AppPaths.h"
#include "Petal/Persistence/PetalGraphStoreError.h"
#include "Platform/MidiEndpointId.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PetalGraphStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString folder() const { return root.filePath("PetalGraphs"); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    template <class Operation>
    static PetalGraphStoreError errorOf(Operation operation)
    {
        try {
            operation();
        } catch (const PetalGraphStoreError& error) {
            return error;
        }
        ADD_FAILURE() << "no PetalGraphStoreError was thrown";
        return PetalGraphStoreError::io("none");
    }

    QTemporaryDir root;
    PetalGraphStore store{folder()};
    const Uuid entry = *Uuid::parse("1a2b3c4d-0000-4000-8000-00000000abcd");
};

TEST_F(PetalGraphStoreTest, FirstLoadOrCreateStoresTheStartingGraph)
{
    const Graph graph = store.loadOrCreate(entry, "Notes Graph");

    const QString file = QDir(folder()).filePath("1A2B3C4D-0000-4000-8000-00000000ABCD.json");
    EXPECT_EQ(store.filePath(entry), file);
    ASSERT_TRUE(QFileInfo::exists(file));
    const Graph stored = json::decodeDocument<Graph>(bytesOf(file).toStdString());
    for (const Graph* g : {&graph, &stored}) {
        EXPECT_EQ(g->name, "Notes Graph");
        EXPECT_THAT(g->connections, IsEmpty());
        ASSERT_THAT(g->nodes, SizeIs(1));
        const GraphNode& node = g->nodes.front();
        EXPECT_TRUE(node.enabled);
        EXPECT_EQ(node.position, (Point{280, 180}));
        const auto* action = node.kind.get<ActionDefinition>();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->name, "Petal Action");
        EXPECT_EQ(action->output, OutputType(OutputType::OpenFinderPath{"~/Downloads"}));
        EXPECT_THAT(action->midiDestinations, IsEmpty());
    }
    EXPECT_EQ(stored.nodes.front().id, graph.nodes.front().id);

    // A bare graph, pretty-printed with sorted keys: nothing but its three keys.
    const QByteArray text = bytesOf(file);
    EXPECT_TRUE(text.startsWith("{\n  \"connections\": []"));
    EXPECT_LT(text.indexOf("\"name\": \"Notes Graph\""), text.indexOf("\"nodes\""));
    EXPECT_FALSE(text.contains("version"));
}

TEST_F(PetalGraphStoreTest, LaterLoadOrCreateKeepsTheStoredGraphAndName)
{
    store.loadOrCreate(entry, "Notes Graph");
    const QByteArray first = bytesOf(store.filePath(entry));

    EXPECT_EQ(store.loadOrCreate(entry, "Other Name").name, "Notes Graph");
    EXPECT_EQ(store.load(entry).name, "Notes Graph");
    EXPECT_EQ(bytesOf(store.filePath(entry)), first);
}

TEST_F(PetalGraphStoreTest, EmptyStoredGraphIsReturnedAsItIs)
{
    writeFile(store.filePath(entry), R"({"name": "Bare", "nodes": [], "connections": []})");
    const Graph graph = store.loadOrCreate(entry, "Unused");
    EXPECT_EQ(graph.name, "Bare");
    EXPECT_THAT(graph.nodes, IsEmpty());
    EXPECT_EQ(bytesOf(store.filePath(entry)), R"({"name": "Bare", "nodes": [], "connections": []})");
}

TEST_F(PetalGraphStoreTest, SavingTwiceKeepsOnlyTheSecondGraph)
{
    store.save(Graph("First"), entry);
    store.save(Graph("Second"), entry);
    EXPECT_EQ(store.load(entry).name, "Second");
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"1A2B3C4D-0000-4000-8000-00000000ABCD.json"});
}

TEST_F(PetalGraphStoreTest, ErrorsSayWhatWentWrongAndKeepTheFile)
{
    EXPECT_FALSE(store.exists(entry));
    const PetalGraphStoreError missing = errorOf([&] { store.load(entry); });
    EXPECT_EQ(missing.kind(), PetalGraphStoreError::Kind::notFound);
    EXPECT_EQ(missing.description(), "No Petal graph for entry 1A2B3C4D-0000-4000-8000-00000000ABCD.");

    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case undecodable[] = {
        {"broken JSON", "{\"name\": "},
        {"a preset document", R"({"version": 1, "graph": {"name": "G", "nodes": [], "connections": []}, "petals": []})"},
        {"missing connections", R"({"name": "G", "nodes": []})"},
        {"an array", "[]"},
    };
    for (const Case& c : undecodable) {
        writeFile(store.filePath(entry), c.content);
        EXPECT_EQ(errorOf([&] { store.load(entry); }).description(), "Failed to decode Petal graph.") << c.name;
        EXPECT_EQ(errorOf([&] { store.loadOrCreate(entry, "New"); }).kind(), PetalGraphStoreError::Kind::decodeFailed)
            << c.name;
        EXPECT_EQ(bytesOf(store.filePath(entry)), c.content) << c.name;
    }
}

TEST_F(PetalGraphStoreTest, GraphThatJsonCannotHoldIsNotWritten)
{
    store.save(Graph("Kept"), entry);
    Graph graph = PetalGraphStore::templateGraph("Bad");
    graph.nodes.front().position.x = std::numeric_limits<double>::infinity();
    const PetalGraphStoreError error = errorOf([&] { store.save(graph, entry); });
    EXPECT_EQ(error.kind(), PetalGraphStoreError::Kind::encodeFailed);
    EXPECT_EQ(error.description(), "Failed to encode Petal graph.");
    EXPECT_EQ(store.load(entry).name, "Kept");
}

TEST_F(PetalGraphStoreTest, FolderInPlaceOfTheFile)
{
    ASSERT_TRUE(QDir().mkpath(QDir(store.filePath(entry)).filePath("inside")));
    const PetalGraphStoreError error = errorOf([&] { store.save(Graph("G"), entry); });
    EXPECT_EQ(error.kind(), PetalGraphStoreError::Kind::io);
    EXPECT_TRUE(QFileInfo::exists(QDir(store.filePath(entry)).filePath("inside")));
    EXPECT_EQ(errorOf([&] { store.load(entry); }).kind(), PetalGraphStoreError::Kind::io);
}

TEST_F(PetalGraphStoreTest, FileInPlaceOfTheFolder)
{
    writeFile(root.filePath("plain"), "plain");
    PetalGraphStore blocked(root.filePath("plain"));
    const PetalGraphStoreError error = errorOf([&] { blocked.loadOrCreate(entry, "G"); });
    EXPECT_EQ(error.kind(), PetalGraphStoreError::Kind::io);
    EXPECT_EQ(error.description(), "Cannot create the folder " + root.filePath("plain").toStdString() + ".");
    EXPECT_EQ(bytesOf(root.filePath("plain")), "plain");
}

TEST_F(PetalGraphStoreTest, CopyGivesAnotherEntryItsOwnFileByteForByte)
{
    const Uuid other = Uuid::random();
    EXPECT_FALSE(store.copy(entry, other));  // nothing to copy yet
    EXPECT_FALSE(store.exists(other));

    // Even a file that is not a graph is copied as it is, never "repaired".
    const QByteArray broken("{\"nodes\": [1,");
    writeFile(store.filePath(entry), broken);
    EXPECT_TRUE(store.copy(entry, other));
    EXPECT_EQ(bytesOf(store.filePath(other)), broken);

    // The copy is a file of its own: changing one leaves the other alone.
    store.save(Graph("Edited", {}), other);
    EXPECT_EQ(bytesOf(store.filePath(entry)), broken);

    store.remove(other);
    EXPECT_FALSE(store.exists(other));
    store.remove(other);  // already gone: no failure
    EXPECT_TRUE(store.exists(entry));
}

TEST(PetalGraphStoreSharedTest, LivesInTheUsersDataFolder)
{
    EXPECT_EQ(PetalGraphStore::shared().directoryPath(), AppPaths::supportSubdirectory("PetalGraphs"));
    const Uuid entry = Uuid::random();
    PetalGraphStore::shared().loadOrCreate(entry, "Shared");
    EXPECT_TRUE(QFileInfo::exists(AppPaths::supportSubdirectory("PetalGraphs/") + QString::fromStdString(entry.toString())
                                  + ".json"));
}

// Running an entry's graph, through the in-memory desktop.
class PetalGraphRunTest : public test::ActionTest {
protected:
    void SetUp() override
    {
        test::ActionTest::SetUp();
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"first", "second", "third", "disabled"}) QDir(root.path()).mkpath(name);
    }

    GraphNode folderAction(const char* name, Point at, bool enabled = true) const
    {
        const std::string path = root.filePath(name).toStdString();
        return GraphNode(ActionDefinition{OutputType::OpenFinderPath{path}, name, {}}, at, enabled);
    }
    std::vector<QString> opened() const
    {
        std::vector<QString> out;
        for (const QUrl& url : urls->openedUrls) out.push_back(QDir(url.toLocalFile()).dirName());
        return out;
    }

    QTemporaryDir root;
};

TEST_F(PetalGraphRunTest, EnabledActionsRunOnceTopToBottomThenLeftToRight)
{
    Graph graph("Run");
    graph.nodes.push_back(folderAction("second", {100, 50}));
    graph.nodes.push_back(folderAction("third", {10, 200}));
    graph.nodes.push_back(folderAction("disabled", {0, 0}, false));
    graph.nodes.push_back(folderAction("first", {0, 50}));
    graph.nodes.push_back(GraphNode(DelayDefinition(0.5, "wait"), {0, 0}));
    graph.connections.push_back(GraphConnection(graph.nodes[0].id, graph.nodes[1].id));

    PetalGraphStore::executeActions(graph);
    EXPECT_THAT(opened(), ElementsAre("first", "second", "third"));
}

TEST_F(PetalGraphRunTest, FailingActionDoesNotStopTheRest)
{
    Graph graph("Run");
    graph.nodes.push_back(GraphNode(ActionDefinition{OutputType::OpenFinderPath{"/no/such/folder"}, "gone", {}}, {0, 0}));
    graph.nodes.push_back(folderAction("first", {0, 10}));
    PetalGraphStore::executeActions(graph);
    EXPECT_THAT(opened(), ElementsAre("first"));
}

TEST_F(PetalGraphRunTest, GraphWithoutActionsDoesNothing)
{
    Graph graph("Quiet");
    graph.nodes.push_back(GraphNode(DelayDefinition(0.5, "wait"), {0, 0}));
    PetalGraphStore::executeActions(graph);
    PetalGraphStore::executeActions(Graph("Empty"));
    EXPECT_THAT(urls->openedUrls, IsEmpty());
    EXPECT_THAT(midi().sent, IsEmpty());
}

TEST_F(PetalGraphRunTest, MidiGoesToEveryDestinationWhateverTheNodeLists)
{
    constexpr std::uint32_t synth = 4242;
    constexpr std::uint32_t drums = 777;
    midi().externalDestinations = {{synth, "Synth"}, {drums, "Drums"}};
    MidiSender::shared().refreshDestinations();
    midi().sent.clear();

    Graph graph("Midi");
    graph.nodes.push_back(GraphNode(ActionDefinition{OutputType::MidiCC{1, 7, 100}, "cc", {drums}}, {0, 0}));
    PetalGraphStore::executeActions(graph);

    std::vector<std::uint32_t> reached;
    for (const auto& message : midi().sent) reached.push_back(message.endpoint);
    EXPECT_THAT(reached, ElementsAre(synth, drums, MidiEndpointId::fromName("Vantrel Output")));
}

}  // namespace
