#include "Automation/GraphAutomationService.h"

#include "Automation/FileOperationError.h"
#include "Automation/GraphAutomationError.h"
#include "Automation/GraphFileBackup.h"
#include "Automation/GraphPatchDocument.h"
#include "Automation/GraphPatchReferences.h"
#include "Automation/GraphValidator.h"
#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Platform/PathExpansion.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel::GraphAutomationService {

namespace {

constexpr std::int64_t supportedVersion = 1;

std::string absolute(const QString& path) { return QFileInfo(path).absoluteFilePath().toStdString(); }

Graph loadGraph(const QString& path, bool createIfMissing)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (createIfMissing) return Graph();
        throw GraphAutomationError::fileNotFound(absolute(path));
    }
    const std::string fileName = info.fileName().toStdString();
    const std::optional<QByteArray> bytes = AtomicFile::read(path);
    if (!bytes) throw GraphAutomationError::invalidPatch("Could not decode " + fileName + ": the file cannot be read");
    try {
        return json::decodeDocument<Graph>(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    } catch (const json::DecodeError& error) {
        throw GraphAutomationError::invalidPatch("Could not decode " + fileName + ": " + error.what());
    }
}

GraphPatchDocument readPatch(std::string_view patch)
{
    try {
        return json::decodeDocument<GraphPatchDocument>(patch);
    } catch (const json::DecodeError& error) {
        throw GraphAutomationError::invalidPatch(error.what());
    }
}

// Backs up what is at `destination`, then replaces it. The graph is encoded
// first, so nothing is touched when it cannot be.
std::optional<QString> writeGraph(const Graph& graph, const QString& destination, const QDateTime& now)
{
    const std::string text = AutomationJson::encode(graph);
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(folder)) throw FileOperationError("Cannot create the folder " + folder.toStdString() + ".");
    std::optional<QString> backup = GraphFileBackup::makeIfNeeded(destination, now);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (auto failure = AtomicFile::write(destination, bytes, AtomicFile::Folders::mustExist))
        throw FileOperationError("Cannot write " + destination.toStdString() + ": " + failure->toStdString());
    return backup;
}

}  // namespace

QString defaultGraphPath() { return AppPaths::supportSubdirectory(QStringLiteral("graph.json")); }

QString expandedPath(const QString& path) { return PathExpansion::expandTilde(path); }

GraphSummary inspect(const QString& graphPath) { return GraphSummary::of(loadGraph(graphPath, false)); }

GraphValidationReport validate(const QString& graphPath) { return GraphValidator::validate(loadGraph(graphPath, false)); }

GraphPatchResult applyPatch(std::string_view patch, const QString& graphPath, const std::optional<QString>& outputPath,
                            bool dryRun, const Clock& clock)
{
    const GraphPatchDocument document = readPatch(patch);
    if (document.version != supportedVersion) throw GraphAutomationError::unsupportedPatchVersion(document.version);

    Graph graph = loadGraph(graphPath, true);
    GraphPatchReferences references;
    for (const GraphPatchOperation& operation : document.operations) operation.apply(graph, references);

    GraphValidationReport validation = GraphValidator::validate(graph);
    if (!validation.isValid) throw GraphAutomationError::validationFailed(validation.errors());

    const QString destination = outputPath.value_or(graphPath);
    std::optional<QString> backup;
    if (!dryRun) backup = writeGraph(graph, destination, clock ? clock() : QDateTime::currentDateTime());

    return GraphPatchResult{
        .dryRun = dryRun,
        .outputPath = absolute(destination),
        .backupPath = backup ? std::optional<std::string>(absolute(*backup)) : std::nullopt,
        .references = references.table(),
        .summary = GraphSummary::of(graph),
        .validation = std::move(validation),
    };
}

}  // namespace vantrel::GraphAutomationService
