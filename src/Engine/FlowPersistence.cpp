#include "Engine/FlowPersistence.h"

#include "Core/CountedNoun.h"
#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UnreadableFileCopy.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphBackups.h"
#include "Engine/GraphEngine.h"
#include "Engine/PresetPetalStore.h"
#include "Engine/VantrelPresetDocument.h"
#include "Infrastructure/PellorCSVImporter.h"
#include "Platform/ConsoleLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <variant>

namespace vantrel {

namespace {

constexpr const char* lastLoadedFlowPathKey = "Vantrel.lastLoadedFlowPath";

void log(const QString& line) { ConsoleLog::write(line.toStdString()); }

QString petalCount(std::size_t count) { return QString::fromStdString(countedNoun(count, "Petal", "Petals")); }

// The standardized form of a path: absolute, "." and ".." resolved.
QString standardized(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The file as text: UTF-8, else UTF-16 (byte order from its mark, if any).
std::optional<QString> decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder utf16(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
    text = utf16.decode(bytes);
    if (!utf16.hasError() && bytes.size() % 2 == 0) return text;
    return std::nullopt;
}

// A preset, or a bare graph (the older form), or why the text is neither.
std::variant<VantrelPresetDocument, Graph, QString> decodeFlow(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string presetError;
    try {
        try {
            return json::decodeDocument<VantrelPresetDocument>(text);
        } catch (const json::DecodeError& error) {
            presetError = error.what();
        }
        try {
            return json::decodeDocument<Graph>(text);
        } catch (const json::DecodeError& error) {
            // Say what is wrong with the form the file looks like.
            const bool looksLikePreset = text.find("\"petals\"") != std::string_view::npos;
            return QString::fromStdString(looksLikePreset ? presetError : error.what());
        }
    } catch (const std::bad_alloc&) {
        return QStringLiteral("there is not enough memory to decode it");
    } catch (const std::length_error&) {
        return QStringLiteral("there is not enough memory to decode it");
    }
}

// Whether `path` names a file in the folder of Petal entry graphs, which
// holds bare graphs that the Petal runtime reads and never presets.
bool inPetalGraphsFolder(const QString& path)
{
    const QString folder = AppPaths::supportSubdirectory(QStringLiteral("PetalGraphs"));
    const QFileInfo parent(QFileInfo(path).absolutePath());
    if (standardized(parent.absoluteFilePath()) == standardized(folder)) return true;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && parent.canonicalFilePath() == canonicalFolder;
}

}  // namespace

FlowPersistence::FlowPersistence(GraphEngine& engine) : engine_(engine) {}

QString FlowPersistence::graphFile() const { return AppPaths::supportSubdirectory(QStringLiteral("graph.json")); }

QString FlowPersistence::defaultGraphFile() const
{
    return AppPaths::supportSubdirectory(QStringLiteral("Default.json"));
}

QString FlowPersistence::backupFolder() const { return AppPaths::supportSubdirectory(QStringLiteral("Backups")); }

void FlowPersistence::adoptLoadedGraph(Graph graph, const QString& path, bool rememberAsLastLoaded)
{
    engine_.setGraph(std::move(graph));
    engine_.cycles_.clearIndices();
    emit engine_.cycleIndicesChanged();
    engine_.setActivePresetPath(path);
    if (rememberAsLastLoaded)
        UserDefaults::shared().setValue(QLatin1String(lastLoadedFlowPathKey), standardized(path));
    engine_.setPersistenceErrorMessage(std::nullopt);
}

FlowFileResult FlowPersistence::loadFlow(const QString& path, bool rememberAsLastLoaded, PetalPolicy policy)
{
    QString failure;
    const auto bytes = AtomicFile::read(path, failure);
    if (!bytes) {
        log(QStringLiteral("❌ Load: Failed to read flow from ") + path);
        return FlowFileResult::failed(failure);
    }
    auto decoded = decodeFlow(*bytes);
    if (auto* reason = std::get_if<QString>(&decoded)) {
        log(QStringLiteral("❌ Load: Failed to decode flow from ") + path);
        log(QStringLiteral("❌ Load: ") + *reason);
        return FlowFileResult::failed(
            QStringLiteral("%1 is neither a preset nor a graph (%2)").arg(QFileInfo(path).fileName(), *reason));
    }
    if (auto* graph = std::get_if<Graph>(&decoded)) {
        adoptLoadedGraph(std::move(*graph), path, rememberAsLastLoaded);
        log(QStringLiteral("✅ Load: Loaded legacy graph from ") + path);
        return FlowFileResult::done();
    }
    auto& document = std::get<VantrelPresetDocument>(decoded);
    if (PresetPetalStore* store = engine_.services_.petals) {
        for (const auto& petal : document.petals) {
            if (policy == PetalPolicy::addMissing && store->contains(petal.id)) continue;
            store->save(petal);  // a Petal the store refuses is skipped
        }
    }
    const auto count = document.petals.size();
    adoptLoadedGraph(std::move(document.graph), path, rememberAsLastLoaded);
    log(QStringLiteral("✅ Load: Loaded preset package with %1 from %2").arg(petalCount(count), path));
    return FlowFileResult::done();
}

void FlowPersistence::saveFailed(const QString& message)
{
    log(QStringLiteral("❌ Save: ") + message);
    engine_.setPersistenceErrorMessage(message);
}

void FlowPersistence::postSaveConfirmation(const QString& destinationLabel)
{
    const std::string& name = engine_.graph().name;
    const QString title = name.empty() ? QStringLiteral("Untitled Flow") : QString::fromStdString(name);
    engine_.setSaveConfirmation(
        SaveConfirmationEvent(QStringLiteral("Saved ") + title, destinationLabel, QDateTime::currentDateTime()));
}

FlowFileResult FlowPersistence::saveFlow(const QString& path)
{
    // Start-up reads these two as bare graphs: a preset written there would
    // not read at the next start, and the user's graph would be gone.
    if (isSameFile(path, graphFile())) return saveBareGraph(graphFile());
    if (isSameFile(path, defaultGraphFile())) return saveBareGraph(path);

    const QString fileName = QFileInfo(path).fileName();
    if (inPetalGraphsFolder(path)) {
        const QString reason = QStringLiteral("%1 is the graph of a Petal entry; save it from its Petal Graph window")
                                   .arg(fileName);
        saveFailed(QStringLiteral("Failed to save flow to %1: %2").arg(fileName, reason));
        return FlowFileResult::failed(reason);
    }
    VantrelPresetDocument document;
    document.graph = engine_.graph();
    if (PresetPetalStore* store = engine_.services_.petals)
        document.petals = VantrelPresetDocument::bundlePetals(document.graph, *store);

    std::optional<QString> error;
    try {
        // Most saves replace the preset they opened, at about its size.
        const std::string text =
            json::writeDocument(document, {.pretty = true, .sortKeys = true}, AtomicFile::sizeHint(path));
        error = AtomicFile::write(path, text);
    } catch (const json::EncodeError& encodeError) {
        error = QString::fromStdString(encodeError.what());
    }
    if (error) {
        saveFailed(QStringLiteral("Failed to save flow to %1: %2").arg(fileName, *error));
        return FlowFileResult::failed(*error);
    }

    const auto count = document.petals.size();
    log(QStringLiteral("✅ Save: Saved preset package (%1) to %2").arg(petalCount(count), path));
    engine_.setActivePresetPath(path);
    engine_.setPersistenceErrorMessage(std::nullopt);
    postSaveConfirmation(QStringLiteral("%1 · %2").arg(fileName, petalCount(count)));
    return FlowFileResult::done();
}

void FlowPersistence::save()
{
    if (engine_.editingOnly() && !engine_.activePresetPath().isEmpty()) {
        saveFlow(engine_.activePresetPath());
        return;
    }
    saveBareGraph(graphFile());
}

FlowFileResult FlowPersistence::saveBareGraph(const QString& path)
{
    std::optional<QString> error;
    std::string text;
    try {
        text = json::writeDocument(engine_.graph());
    } catch (const json::EncodeError& encodeError) {
        error = QString::fromStdString(encodeError.what());
    }
    if (!error && path == graphFile()) {
        // A graph file that could not be read at start-up is kept beside
        // itself; otherwise "graph.json" keeps its rolling backups.
        if (unreadableGraphCopy_ && !AtomicFile::notARegularFile(path))
            error = keepUnreadableGraph();
        else
            error = GraphBackups::backup(path, backupFolder(), QDateTime::currentDateTime());
    }
    if (!error) error = AtomicFile::write(path, text);
    if (error) {
        saveFailed(QStringLiteral("Failed to save graph: ") + *error);
        return FlowFileResult::failed(*error);
    }

    engine_.setActivePresetPath(path);
    engine_.setPersistenceErrorMessage(std::nullopt);
    postSaveConfirmation(QFileInfo(path).fileName());
    return FlowFileResult::done();
}

bool FlowPersistence::isSameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists()) return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

void FlowPersistence::importPellorCSV(const QString& path)
{
    const auto bytes = AtomicFile::read(path);
    const auto text = bytes ? decodeText(*bytes) : std::nullopt;
    if (!text) {
        log(QStringLiteral("❌ Import: Failed to read CSV at ") + path);
        return;
    }
    Graph graph = engine_.graph();
    double y = 360;
    if (!graph.nodes.empty()) {
        const auto lowest = std::max_element(graph.nodes.begin(), graph.nodes.end(),
                                             [](const GraphNode& a, const GraphNode& b) {
                                                 return a.position.y < b.position.y;
                                             });
        y = lowest->position.y + 160;
    }
    const int count = PellorCSVImporter::importCSV(text->toStdString(), graph, {240, y});
    if (count < 1) {
        log(QStringLiteral("⚠️ Import: No mappings found in CSV"));
        return;
    }
    log(QStringLiteral("✅ Import: Imported %1 mappings as nodes").arg(count));
    engine_.setGraph(std::move(graph));
}

bool FlowPersistence::loadBareGraph(const QString& path, QString& failure)
{
    QString reason;
    const auto bytes = AtomicFile::read(path, reason);
    if (!bytes) {
        // Nothing there (also a link to nothing): no failure, the next
        // fallback is tried in silence.
        if (AtomicFile::somethingIsAt(path)) failure = reason;
        return false;
    }
    try {
        engine_.setGraph(json::decodeDocument<Graph>(std::string_view(bytes->constData(), bytes->size())));
    } catch (const json::DecodeError& error) {
        failure = QStringLiteral("%1 is not a graph (%2)").arg(QFileInfo(path).fileName(), error.what());
        return false;
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory to decode %1").arg(QFileInfo(path).fileName());
        return false;
    }
    engine_.cycles_.clear();
    engine_.keySwipeGestureCooldowns_.clear();
    emit engine_.cycleIndicesChanged();
    engine_.setActivePresetPath(path);
    return true;
}

void FlowPersistence::loadAtStartUp()
{
    const QVariant remembered = UserDefaults::shared().value(QLatin1String(lastLoadedFlowPathKey));
    if (remembered.isValid()) {
        const QString path = remembered.toString();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            loadFlow(path, false, PetalPolicy::addMissing);
            if (!engine_.activePresetPath().isEmpty()) return;
        }
    }
    QString failure;
    if (loadBareGraph(graphFile(), failure)) return;
    if (!failure.isEmpty()) graphUnreadable(failure);
    QString ignored;
    if (loadBareGraph(defaultGraphFile(), ignored)) log(QStringLiteral("Loaded default graph from ") + defaultGraphFile());
}

void FlowPersistence::graphUnreadable(const QString& reason)
{
    unreadableGraphCopy_ = UnreadableFileCopy::pathFor(graphFile(), QDateTime::currentDateTime());
    log(QStringLiteral("❌ Load: Could not read the graph from %1: %2").arg(graphFile(), reason));
    engine_.setPersistenceErrorMessage(
        QStringLiteral("The graph could not be read: %1. Saving keeps the unreadable file beside the new one as %2.")
            .arg(reason, QFileInfo(*unreadableGraphCopy_).fileName()),
        QStringLiteral("Graph Not Read"));
}

std::optional<QString> FlowPersistence::keepUnreadableGraph()
{
    QString copy = *unreadableGraphCopy_;
    if (auto failure = UnreadableFileCopy::keep(graphFile(), copy))
        return QStringLiteral("could not keep a copy of the unreadable %1: %2")
            .arg(QFileInfo(graphFile()).fileName(), *failure);
    unreadableGraphCopy_.reset();
    log(QStringLiteral("ℹ️ Save: Kept the unreadable graph as ") + copy);
    return std::nullopt;
}

void FlowPersistence::presetMoved(const QString& from, const QString& to)
{
    const QString old = standardized(from);
    if (!engine_.activePresetPath().isEmpty() && standardized(engine_.activePresetPath()) == old)
        engine_.setActivePresetPath(to);
    QSettings& defaults = UserDefaults::shared();
    const QVariant remembered = defaults.value(QLatin1String(lastLoadedFlowPathKey));
    if (remembered.isValid() && standardized(remembered.toString()) == old)
        defaults.setValue(QLatin1String(lastLoadedFlowPathKey), standardized(to));
}

}  // namespace vantrel
