// Graph patches applied through the automation service to a graph file, as
// a script applies them: first as a dry run, then for real. A dry run or a
// patch that fails leaves the folder as it was, byte for byte; a dry run
// passes exactly when the real run does; a patch that passes leaves a graph
// file that reads, validates and writes back the same text, and keeps the
// old file as its backup.
#include "FolderSnapshot.h"
#include "FuzzSupport.h"

#include "Automation/AutomationJson.h"
#include "Automation/GraphAutomationError.h"
#include "Automation/GraphAutomationService.h"
#include "Automation/GraphValidator.h"
#include "Core/Graph.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {

using namespace vantrel;

// A trigger wired to a key action wired to a delay, with fixed ids that a
// patch may name.
constexpr std::string_view baseGraph =
    R"({"nodes":[)"
    R"({"id":{"raw":"04E6B2AC-E54B-4C0A-B553-8A60C7A6A848"},"kind":{"type":"trigger","trigger":{"trigger":)"
    R"({"type":"midi","midi":{"sourceID":0,"status":144,"data1":0,"valueMin":1,"velocityMin":1,"valueMax":127,)"
    R"("velocityMax":127}},"name":"Trigger 0"}},"position":[0.0,0.0],"enabled":true},)"
    R"({"id":{"raw":"492E1DD1-2895-4C6F-B91B-5B56F3B6B165"},"kind":{"type":"action","action":{"output":)"
    R"({"type":"key","key":{"keyCode":1,"modifiers":1048576}},"name":"Action 1","midiDestinations":[]}},)"
    R"("position":[240.0,0.0],"enabled":true},)"
    R"({"id":{"raw":"8CCFE985-AE56-4D6A-93BF-EAE12D4E0FA8"},"kind":{"type":"delay","delay":{"delaySeconds":0.25,)"
    R"("name":"Delay"}},"position":[720.0,0.0],"enabled":true}],)"
    R"("connections":[)"
    R"({"id":{"raw":"77400344-A00F-4BD1-BAD6-2C2FB5FF87FB"},"fromNode":{"raw":"04E6B2AC-E54B-4C0A-B553-8A60C7A6A848"},)"
    R"("fromPort":"out","toNode":{"raw":"492E1DD1-2895-4C6F-B91B-5B56F3B6B165"},"toPort":"in","enabled":true},)"
    R"({"id":{"raw":"FF31D3E2-5B88-40DB-87F5-45A0157F7F9F"},"fromNode":{"raw":"492E1DD1-2895-4C6F-B91B-5B56F3B6B165"},)"
    R"("fromPort":"out","toNode":{"raw":"8CCFE985-AE56-4D6A-93BF-EAE12D4E0FA8"},"toPort":"in","enabled":true}],)"
    R"("name":"Fuzz"})";

// A folder holding only graph.json with the base graph.
struct GraphFolder {
    GraphFolder()
    {
        if (!folder.isValid()) fuzz::fail("no temporary folder", folder.errorString().toStdString());
        QFile file(graphPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(baseGraph.data(), qint64(baseGraph.size())) < 0)
            fuzz::fail("cannot write the base graph", graphPath().toStdString());
        file.close();
        base = fuzz::snapshot(folder.path());
    }
    QString graphPath() const { return folder.filePath(QStringLiteral("graph.json")); }

    QTemporaryDir folder;
    fuzz::FolderSnapshot base;
};

// Whether the patch applies; a GraphAutomationError is a refused patch.
// Anything else (a file that cannot be written in a private temporary
// folder, an error of another kind) escapes and stops the run.
bool applies(std::string_view patch, const QString& path, bool dryRun)
{
    try {
        GraphAutomationService::applyPatch(patch, path, std::nullopt, dryRun,
                                           [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
        return true;
    } catch (const GraphAutomationError&) {
        return false;
    }
}

void checkPatchedFile(const GraphFolder& graphs, const fuzz::FolderSnapshot& after)
{
    const QByteArray bytes = fuzz::fileBytes(graphs.graphPath());
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto read = [](std::string_view t) { return json::decodeDocument<Graph>(t); };
    std::optional<Graph> graph;
    try {
        graph.emplace(read(text));
    } catch (const json::DecodeError& error) {
        fuzz::fail("a patched graph file does not read", std::string(error.what()) + "\n" + std::string(text));
    }
    if (!GraphValidator::validate(*graph).isValid) fuzz::fail("a patched graph file does not validate", std::string(text));
    if (fuzz::writeOrFail(*graph, AutomationJson::writeOptions) != text)
        fuzz::fail("a patched graph file writes differently once read", std::string(text));
    fuzz::checkRoundTrip(text, read, AutomationJson::writeOptions);

    // The file it replaced is kept whole beside it.
    const auto& old = graphs.base.at(QStringLiteral("graph.json"));
    bool kept = false;
    for (const auto& [name, content] : after)
        if (!graphs.base.contains(name) && content == old) kept = true;
    if (!kept) fuzz::fail("a patch replaced the graph without a backup", fuzz::differences(graphs.base, after));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static GraphFolder graphs;
    const std::string_view patch = fuzz::text(data, size);

    const bool dryRunPasses = applies(patch, graphs.graphPath(), true);
    if (const auto after = fuzz::snapshot(graphs.folder.path()); after != graphs.base)
        fuzz::fail("a dry run changed the folder", fuzz::differences(graphs.base, after));

    const bool passes = applies(patch, graphs.graphPath(), false);
    const auto after = fuzz::snapshot(graphs.folder.path());
    if (passes != dryRunPasses)
        fuzz::fail(passes ? "a patch refused in a dry run applies" : "a patch that passes a dry run is refused",
                   std::string(patch));
    if (passes) {
        checkPatchedFile(graphs, after);
    } else if (after != graphs.base) {
        fuzz::fail("a refused patch changed the folder", fuzz::differences(graphs.base, after));
    }
    if (after != graphs.base) fuzz::restore(graphs.folder.path(), graphs.base);
    return 0;
}
