#include "Automation/GraphAutomationService.h"

#include "Automation/FileOperationError.h"
#include "Automation/GraphAutomationError.h"
#include "AutomationTestSupport.h"
#include "Core/Graph.h"
#include "Core/Json/JsonWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace vantrel;
using Kind = GraphAutomationError::Kind;
using test::errorOf;
using test::read;
using test::sameJson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr const char* emptyPatch = R"({"version": 1, "operations": []})";

class GraphAutomationServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString path(const QString& relative) const { return root.filePath(relative); }

    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    static std::string absolute(const QString& file) { return QFileInfo(file).absoluteFilePath().toStdString(); }

    // A small valid graph: a key trigger wired to a typing action.
    static Graph flow()
    {
        Graph graph("Flow");
        graph.nodes.emplace_back(TriggerDefinition{KeyCombo{1, 0}, "Key", std::nullopt}, Point{0, 0});
        graph.nodes.emplace_back(ActionDefinition{OutputType::TypeText{"hi", 5}, "Type", {}}, Point{240, 0});
        graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
        return graph;
    }
    void writeGraph(const QString& file, const Graph& graph)
    {
        writeFile(file, QByteArray::fromStdString(json::writeDocument(graph)));
    }

    GraphPatchResult apply(const std::string& patch, const QString& graphFile,
                           const std::optional<QString>& output = std::nullopt, bool dryRun = false)
    {
        return GraphAutomationService::applyPatch(patch, graphFile, output, dryRun, [this] { return now; });
    }

    QTemporaryDir root;
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(7, 30, 15, 42));
};

TEST_F(GraphAutomationServiceTest, InspectAndValidateReadTheStoredGraph)
{
    const QString file = path("flow.json");
    Graph graph = flow();
    graph.nodes.emplace_back(DelayDefinition(1, "Wait"), Point{120, 0});
    writeGraph(file, graph);
    const QByteArray before = bytesOf(file);

    const GraphSummary summary = GraphAutomationService::inspect(file);
    EXPECT_EQ(summary, GraphSummary::of(graph));

    const GraphValidationReport report = GraphAutomationService::validate(file);
    EXPECT_TRUE(report.isValid);
    ASSERT_EQ(report.issues.size(), 1u);
    EXPECT_EQ(report.issues[0].message, "Wait is enabled but not connected.");
    EXPECT_EQ(bytesOf(file), before);
}

TEST_F(GraphAutomationServiceTest, AnInvalidGraphIsReportedNotThrown)
{
    const QString file = path("flow.json");
    Graph graph = flow();
    graph.connections.emplace_back(graph.nodes[0].id, NodeID());
    writeGraph(file, graph);
    const GraphValidationReport report = GraphAutomationService::validate(file);
    EXPECT_FALSE(report.isValid);
    EXPECT_EQ(report.issues.at(0).code, "missing_destination_node");
}

TEST_F(GraphAutomationServiceTest, MissingAndUnreadableGraphFilesFail)
{
    const QString missing = path("nowhere/graph.json");
    for (auto call : {+[](const QString& f) { GraphAutomationService::inspect(f); },
                      +[](const QString& f) { GraphAutomationService::validate(f); }}) {
        const auto error = errorOf<GraphAutomationError>([&] { call(missing); });
        EXPECT_EQ(error.kind(), Kind::fileNotFound);
        EXPECT_EQ(std::string(error.what()), "No Vantrel graph exists at " + absolute(missing) + ".");
    }

    // Not JSON, JSON of another shape, a preset wrapping a graph, a folder.
    writeFile(path("text.json"), "not json");
    writeFile(path("list.json"), "[]");
    writeFile(path("preset.json"), QByteArray("{\"version\": 1, \"graph\": ") + json::writeDocument(flow()).c_str()
                                       + ", \"petals\": []}");
    QDir().mkpath(path("folder.json"));
    for (const char* name : {"text.json", "list.json", "preset.json", "folder.json"}) {
        const QString file = path(name);
        const std::string prefix = std::string("Invalid graph patch: Could not decode ") + name + ": ";
        EXPECT_THAT(errorOf<GraphAutomationError>([&] { GraphAutomationService::inspect(file); }).what(),
                    StartsWith(prefix));
        EXPECT_THAT(errorOf<GraphAutomationError>([&] { GraphAutomationService::validate(file); }).what(),
                    StartsWith(prefix));
        const auto error = errorOf<GraphAutomationError>([&] { apply(emptyPatch, file); });
        EXPECT_EQ(error.kind(), Kind::invalidPatch);
        EXPECT_THAT(error.what(), StartsWith(prefix));
    }
    EXPECT_FALSE(QFileInfo::exists(path("Automation Backups")));
}

TEST_F(GraphAutomationServiceTest, AnEmptyPatchRewritesTheFileAfterABackup)
{
    const QString file = path("flow.json");
    const Graph graph = flow();
    writeGraph(file, graph);
    const QByteArray before = bytesOf(file);

    const GraphPatchResult result = apply(emptyPatch, file);

    const QString backup = path("Automation Backups/flow-20240501-073015-042.json");
    EXPECT_FALSE(result.dryRun);
    EXPECT_EQ(result.outputPath, absolute(file));
    EXPECT_EQ(result.backupPath, absolute(backup));
    EXPECT_EQ(bytesOf(backup), before);
    EXPECT_THAT(result.references, IsEmpty());
    EXPECT_EQ(result.summary, GraphSummary::of(graph));
    EXPECT_TRUE(result.validation.isValid);

    // The graph file in the automation form: pretty, sorted keys, slash kept.
    const std::string written = bytesOf(file).toStdString();
    EXPECT_EQ(written, json::writeDocument(graph, {.pretty = true, .sortKeys = true}));
    EXPECT_EQ(GraphSummary::of(read<Graph>(written)), result.summary);
}

TEST_F(GraphAutomationServiceTest, ADryRunComputesEverythingAndTouchesNothing)
{
    const QString file = path("flow.json");
    const Graph graph = flow();
    writeGraph(file, graph);
    const QByteArray before = bytesOf(file);
    const std::string patch = R"({"version": 1, "operations": [
        {"op": "addAction", "ref": "open", "name": "Open", "action": {"type": "openFinderPath", "path": "/srv"}},
        {"op": "connect", "from": ")" + graph.nodes[0].id.raw.toString() + R"(", "to": "open"}]})";

    const GraphPatchResult result = apply(patch, file, path("out/other.json"), true);

    EXPECT_TRUE(result.dryRun);
    EXPECT_EQ(result.outputPath, absolute(path("out/other.json")));
    EXPECT_EQ(result.backupPath, std::nullopt);
    EXPECT_EQ(result.summary.nodeCount, 3);
    EXPECT_EQ(result.references.size(), 1u);
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_THAT(filesIn(root.path()), ElementsAre("flow.json"));
    EXPECT_THAT(GraphAutomationService::encodeJSON(result), testing::Not(HasSubstr("backupPath")));
}

TEST_F(GraphAutomationServiceTest, AMissingGraphFileStartsAnEmptyGraph)
{
    const QString file = path("new/folder/graph.json");
    const GraphPatchResult result = apply(R"({"version": 1, "operations": [
        {"op": "addTrigger", "ref": "t", "name": "Key", "trigger": {"type": "keyboard", "keyCode": 36}},
        {"op": "addAction", "ref": "a", "name": "Type", "action": {"type": "typeText", "text": "a/b"}},
        {"op": "connect", "from": "t", "to": "a"}]})",
                                          file);

    EXPECT_EQ(result.backupPath, std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(path("new/folder/Automation Backups")));
    const Graph written = read<Graph>(bytesOf(file).toStdString());
    EXPECT_EQ(written.name, "Untitled Graph");
    ASSERT_EQ(written.nodes.size(), 2u);
    EXPECT_EQ(result.references.at("t"), written.nodes[0].id.raw.toString());
    EXPECT_EQ(result.references.at("a"), written.nodes[1].id.raw.toString());
    EXPECT_THAT(bytesOf(file).toStdString(), HasSubstr("\"a/b\""));
}

TEST_F(GraphAutomationServiceTest, AnOutputFileLeavesTheGraphFileAlone)
{
    const QString file = path("flow.json");
    const QString output = path("copies/flow copy.graph");
    writeGraph(file, flow());
    writeFile(output, "older content");
    const QByteArray before = bytesOf(file);

    const GraphPatchResult result = apply(R"({"version": 1, "operations": [{"op": "setGraphName", "name": "Copy"}]})",
                                          file, output);

    EXPECT_EQ(bytesOf(file), before);
    EXPECT_FALSE(QFileInfo::exists(path("Automation Backups")));
    // The replaced file is backed up under its name without extension, as JSON.
    const QString backup = path("copies/Automation Backups/flow copy-20240501-073015-042.json");
    EXPECT_EQ(result.backupPath, absolute(backup));
    EXPECT_EQ(bytesOf(backup), "older content");
    EXPECT_EQ(read<Graph>(bytesOf(output).toStdString()).name, "Copy");
}

TEST_F(GraphAutomationServiceTest, AnOutputPathThatIsNotAFileIsNeitherCopiedNorReplaced)
{
    // Backing up a pipe read it and waited for a writer for ever.
    const QString file = path("flow.json");
    const QString output = path("out.json");
    writeGraph(file, flow());
    ASSERT_EQ(mkfifo(output.toLocal8Bit().constData(), 0600), 0);
    const auto error = errorOf<FileOperationError>([&] { apply(emptyPatch, file, output); });
    EXPECT_THAT(error.what(), HasSubstr("is a named pipe, not a file"));
    EXPECT_FALSE(QFileInfo(output).isFile());
    EXPECT_FALSE(QFileInfo::exists(path("Automation Backups")) && !filesIn(path("Automation Backups")).isEmpty());
}

TEST_F(GraphAutomationServiceTest, BackupsWithinOneMillisecondGetDistinctNames)
{
    const QString file = path("flow.json");
    writeGraph(file, flow());
    const auto first = apply(emptyPatch, file);
    const auto second = apply(emptyPatch, file);
    EXPECT_EQ(first.backupPath, absolute(path("Automation Backups/flow-20240501-073015-042.json")));
    EXPECT_EQ(second.backupPath, absolute(path("Automation Backups/flow-20240501-073015-042-1.json")));
}

TEST_F(GraphAutomationServiceTest, FailingPatchesLeaveTheFileUntouched)
{
    const QString file = path("flow.json");
    Graph graph = flow();
    writeGraph(file, graph);
    const QByteArray before = bytesOf(file);
    const std::string trigger = graph.nodes[0].id.raw.toString();

    const struct {
        std::string patch;
        std::string text;
    } cases[] = {
        {"{not json", "Invalid graph patch: not valid JSON"},
        {R"({"version": 1})", "Invalid graph patch: operations: required key is missing"},
        {R"({"version": 2, "operations": []})", "Unsupported graph patch version 2."},
        // Earlier operations of the document are discarded with it.
        {R"({"version": 1, "operations": [{"op": "setGraphName", "name": "Renamed"},
            {"op": "connect", "from": "nobody", "to": ")" + trigger + R"("}]})",
         "No graph object matches reference 'nobody'."},
        {R"({"version": 1, "operations": [{"op": "addTrigger", "name": "T", "trigger": {"type": "gesture", "gestureType": "Wave"}}]})",
         "Invalid graph patch: Unknown gesture type 'Wave'."},
    };
    for (const auto& c : cases) {
        for (const bool dryRun : {false, true}) {
            const auto error = errorOf<GraphAutomationError>([&] { apply(c.patch, file, std::nullopt, dryRun); });
            EXPECT_THAT(error.what(), StartsWith(c.text)) << c.patch;
        }
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_THAT(filesIn(root.path()), ElementsAre("flow.json"));
}

TEST_F(GraphAutomationServiceTest, TheVersionIsCheckedBeforeAnyFileIsRead)
{
    const QString file = path("missing.json");
    const auto error = errorOf<GraphAutomationError>([&] { apply(R"({"version": 2, "operations": []})", file); });
    EXPECT_EQ(error.kind(), Kind::unsupportedPatchVersion);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(GraphAutomationServiceTest, ValidationErrorsStopThePatchAlsoInADryRun)
{
    const QString file = path("flow.json");
    Graph graph = flow();
    graph.connections.emplace_back(graph.nodes[1].id, NodeID());
    writeGraph(file, graph);
    const QByteArray before = bytesOf(file);

    for (const bool dryRun : {false, true}) {
        const auto error = errorOf<GraphAutomationError>([&] { apply(emptyPatch, file, std::nullopt, dryRun); });
        EXPECT_EQ(error.kind(), Kind::validationFailed);
        ASSERT_EQ(error.issues().size(), 1u);
        EXPECT_EQ(error.issues()[0].code, "missing_destination_node");
        EXPECT_EQ(std::string(error.what()), "Graph validation failed: " + error.issues()[0].message);
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_THAT(filesIn(root.path()), ElementsAre("flow.json"));
}

TEST_F(GraphAutomationServiceTest, WarningsAloneLetThePatchThroughAndAreReturned)
{
    const QString file = path("flow.json");
    writeGraph(file, flow());
    const GraphPatchResult result = apply(R"({"version": 1, "operations": [{"op": "setGraphName", "name": " "},
        {"op": "addDelay", "name": "Idle", "seconds": 1}]})",
                                          file);
    EXPECT_TRUE(result.validation.isValid);
    ASSERT_EQ(result.validation.issues.size(), 2u);
    EXPECT_EQ(result.validation.issues[0].code, "empty_graph_name");
    EXPECT_EQ(result.validation.issues[1].message, "Idle is enabled but not connected.");
    EXPECT_EQ(read<Graph>(bytesOf(file).toStdString()).name, " ");
}

TEST_F(GraphAutomationServiceTest, FoldersThatCannotBeMadeFailBeforeTheFileChanges)
{
    const QString file = path("flow.json");
    writeGraph(file, flow());
    const QByteArray before = bytesOf(file);

    // A plain file where the backup folder belongs.
    writeFile(path("Automation Backups"), "in the way");
    EXPECT_THROW(apply(emptyPatch, file), FileOperationError);
    EXPECT_EQ(bytesOf(file), before);

    // A plain file where the output's folder belongs.
    EXPECT_THROW(apply(emptyPatch, file, path("flow.json/inside.json")), FileOperationError);
    EXPECT_EQ(bytesOf(file), before);
}

TEST_F(GraphAutomationServiceTest, PathsExpandALeadingTilde)
{
    EXPECT_EQ(GraphAutomationService::expandedPath("~/graphs/a.json"), QDir::homePath() + "/graphs/a.json");
    EXPECT_EQ(GraphAutomationService::expandedPath("/srv/a.json"), "/srv/a.json");
    EXPECT_TRUE(GraphAutomationService::defaultGraphPath().endsWith("/Vantrel/graph.json"));
    EXPECT_FALSE(QFileInfo::exists(GraphAutomationService::defaultGraphPath()));
}

}  // namespace
