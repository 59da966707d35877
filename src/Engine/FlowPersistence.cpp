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
#include "Engine/UnreadableFlowFile.h"
#include "Engine/VantrelPresetDocument.h"
#include "Engine/WorkingGraphKeeper.h"
#include "Infrastructure/PellorCSVImporter.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Time/Scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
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

FlowPersistence::FlowPersistence(GraphEngine& engine)
    : engine_(engine),
      workingFile_(std::make_shared<WorkingGraphFile>(AppPaths::supportSubdirectory(QStringLiteral("graph.json")),
                                                      AppPaths::supportSubdirectory(QStringLiteral("Backups"))))
{
}

FlowPersistence::~FlowPersistence() = default;

QString FlowPersistence::graphFile() const { return workingFile_->path(); }

QString FlowPersistence::defaultGraphFile() const
{
    return AppPaths::supportSubdirectory(QStringLiteral("Default.json"));
}

QString FlowPersistence::backupFolder() const { return workingFile_->backupFolder(); }

void FlowPersistence::remember(const QString& path)
{
    UserDefaults::shared().setValue(QLatin1String(lastLoadedFlowPathKey), standardized(path));
}

void FlowPersistence::adoptLoadedGraph(Graph graph, const QString& path, bool rememberAsLastLoaded)
{
    engine_.cycles_.clearIndices();
    engine_.setPersistenceErrorMessage(std::nullopt);
    // One undo step (none at start-up, before any window lends its undo).
    engine_.replaceCanvas([&] {
        // The working graph file opened by hand is what the canvas held: it
        // is no preset, or the next pause in editing would write into one.
        if (isSameFile(path, graphFile())) {
            engine_.setGraph(std::move(graph));
            return;
        }
        engine_.assignGraph(std::move(graph));
        engine_.setActivePresetPath(path);
        engine_.setUnsavedChanges(false);
        if (rememberAsLastLoaded) remember(path);
    });
    emit engine_.cycleIndicesChanged();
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

FlowFileResult FlowPersistence::saveFlow(const QString& path, bool rememberAsLastLoaded)
{
    FlowFileResult result = writeFlow(path, AtomicFile::documentLimit());
    if (result && rememberAsLastLoaded && !isSameFile(path, graphFile())) remember(path);
    return result;
}

FlowFileResult FlowPersistence::keepCanvasIn(const QString& path)
{
    FlowFileResult result = writeFlow(path, std::numeric_limits<qint64>::max());
    if (!result) return result;
    if (!isSameFile(path, graphFile())) remember(path);
    if (auto tooLarge = AtomicFile::tooLargeToRead(path))
        log(QStringLiteral("⚠️ Save: %1; it keeps the canvas, but Vantrel opens it only once it is made smaller")
                .arg(*tooLarge));
    return result;
}

FlowFileResult FlowPersistence::writeFlow(const QString& path, qint64 maxBytes)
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
        error = AtomicFile::write(path, text, AtomicFile::Folders::create, maxBytes);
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
    engine_.setUnsavedChanges(false);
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
    // Asked for, a save that works takes any failure's banner away.
    const WorkingGraphFile::Outcome outcome = writeWorkingGraph();
    workingGraphWritten(outcome);
    if (!outcome.failure) engine_.setPersistenceErrorMessage(std::nullopt);
}

WorkingGraphFile::Outcome FlowPersistence::writeWorkingGraph()
{
    // Through the keeper while there is one, after the write it has under way.
    if (keeper_) return *keeper_->saveNow(WorkingGraphKeeper::Write::always);
    return workingFile_->write(engine_.graph(), engine_.services_.scheduler->now(), QDateTime::currentDateTime());
}

FlowFileResult FlowPersistence::saveBareGraph(const QString& path)
{
    std::optional<QString> error;
    if (path == graphFile()) {
        const WorkingGraphFile::Outcome outcome = writeWorkingGraph();
        noteKeptAside(outcome);
        error = outcome.failure;
    } else {
        try {
            error = AtomicFile::write(path, json::writeDocument(engine_.graph()));
        } catch (const json::EncodeError& encodeError) {
            error = QString::fromStdString(encodeError.what());
        }
    }
    if (error) {
        saveFailed(QStringLiteral("Failed to save graph: ") + *error);
        return FlowFileResult::failed(*error);
    }

    if (path != graphFile()) {
        engine_.setActivePresetPath(path);
        engine_.setUnsavedChanges(false);
    }
    engine_.setPersistenceErrorMessage(std::nullopt);
    postSaveConfirmation(QFileInfo(path).fileName());
    return FlowFileResult::done();
}

void FlowPersistence::noteKeptAside(const WorkingGraphFile::Outcome& outcome)
{
    if (outcome.keptAside) log(QStringLiteral("ℹ️ Save: Kept the unreadable graph as ") + *outcome.keptAside);
}

void FlowPersistence::workingGraphWritten(const WorkingGraphFile::Outcome& outcome)
{
    noteKeptAside(outcome);
    const bool leftAloneShown =
        graphLeftAlone_ && engine_.persistenceErrorTitle() == UnreadableFlowFile::graphTitle;
    if (outcome.failure) {
        const QString message = QStringLiteral("Failed to save graph: ") + *outcome.failure;
        // Said once, not after every pause in editing; the banner comes
        // back after a dismissal, while the work is not kept.
        if (message != workingGraphFailure_) log(QStringLiteral("❌ Save: ") + message);
        workingGraphFailure_ = message;
        // The banner that says why graph.json is left alone says it already.
        if (!leftAloneShown) engine_.setPersistenceErrorMessage(message);
        return;
    }
    // Kept again: a banner that said it was not goes.
    if (leftAloneShown || (workingGraphFailure_ && engine_.persistenceErrorMessage() == workingGraphFailure_))
        engine_.setPersistenceErrorMessage(std::nullopt);
    workingGraphFailure_.reset();
    graphLeftAlone_ = false;
}

void FlowPersistence::keepWorkingGraph()
{
    if (keeper_ || engine_.editingOnly()) return;
    keeper_ = std::make_unique<WorkingGraphKeeper>(
        engine_, *engine_.services_.scheduler, workingFile_,
        [this](const WorkingGraphFile::Outcome& outcome) { workingGraphWritten(outcome); });
}

std::optional<QString> FlowPersistence::saveWorkingGraphNow()
{
    if (!keeper_) return std::nullopt;
    const auto outcome = keeper_->saveNow(WorkingGraphKeeper::Write::whenChanged);
    if (!outcome) return std::nullopt;  // nothing changed since the last write that worked
    workingGraphWritten(*outcome);
    return outcome->failure;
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
    log(QStringLiteral("✅ Import: Imported %1 as nodes")
            .arg(QString::fromStdString(countedNoun(static_cast<std::size_t>(count), "mapping", "mappings"))));
    engine_.replaceGraph(std::move(graph));
}

std::optional<Graph> FlowPersistence::readBareGraph(const QString& path, QString& failure, QByteArray* bytesRead)
{
    QString reason;
    const auto bytes = AtomicFile::read(path, reason);
    if (!bytes) {
        // Nothing there (also a link to nothing): no failure, the next
        // fallback is tried in silence.
        if (AtomicFile::somethingIsAt(path)) failure = reason;
        return std::nullopt;
    }
    try {
        Graph graph = json::decodeDocument<Graph>(std::string_view(bytes->constData(), bytes->size()));
        if (bytesRead) *bytesRead = *bytes;
        return graph;
    } catch (const json::DecodeError& error) {
        failure = QStringLiteral("%1 is not a graph (%2)").arg(QFileInfo(path).fileName(), error.what());
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory to decode %1").arg(QFileInfo(path).fileName());
    }
    return std::nullopt;
}

void FlowPersistence::adoptBareGraph(Graph graph)
{
    engine_.assignGraph(std::move(graph));
    engine_.cycles_.clear();
    engine_.keySwipeGestureCooldowns_.clear();
    emit engine_.cycleIndicesChanged();
}

bool FlowPersistence::holdsGraph(const QByteArray& bytes, const Graph& decoded, const Graph& graph)
{
    try {
        // The graph as Vantrel writes it: mostly the very bytes, so the
        // decoded graph is written only for a file written otherwise.
        const std::string written = json::writeDocument(graph);
        return bytes.toStdString() == written || json::writeDocument(decoded) == written;
    } catch (const json::EncodeError&) {
        return false;
    }
}

void FlowPersistence::loadAtStartUp()
{
    // The remembered preset is the active one again, its Petals restored.
    bool presetLoaded = false;
    const QVariant remembered = UserDefaults::shared().value(QLatin1String(lastLoadedFlowPathKey));
    const QString presetPath = remembered.isValid() ? remembered.toString() : QString();
    // A preset deleted since is passed over in silence; a loop of links or
    // anything else that cannot be read is said.
    if (!presetPath.isEmpty() && AtomicFile::somethingIsAt(presetPath)) {
        const FlowFileResult result = loadFlow(presetPath, false, PetalPolicy::addMissing);
        presetLoaded = result.succeeded();
        if (!result)
            presetUnreadable(presetPath, *result.failure, QStringLiteral("It is left as it is, and no preset is active."));
    }

    // The canvas shows what it held when Vantrel last ended.
    QString failure;
    QByteArray workingBytes;
    if (auto working = readBareGraph(graphFile(), failure, &workingBytes)) {
        const bool unsaved = presetLoaded && !holdsGraph(workingBytes, *working, engine_.graph());
        adoptBareGraph(std::move(*working));
        engine_.setUnsavedChanges(unsaved);
        return;
    }
    if (!failure.isEmpty()) graphUnreadable(failure);
    if (presetLoaded) return;

    QString ignored;
    const QString fallback = defaultGraphFile();
    if (auto graph = readBareGraph(fallback, ignored)) {
        adoptBareGraph(std::move(*graph));
        engine_.setActivePresetPath(fallback);
        engine_.setUnsavedChanges(false);
        log(QStringLiteral("Loaded default graph from ") + fallback);
    }
}

FlowFileResult FlowPersistence::revertToSaved()
{
    const QString path = engine_.activePresetPath();
    if (path.isEmpty()) return FlowFileResult::failed(QStringLiteral("no preset is active"));
    // As at start-up: Petals edited since the preset was saved stay.
    FlowFileResult result = loadFlow(path, false, PetalPolicy::addMissing);
    if (!result) presetUnreadable(path, *result.failure, QStringLiteral("The canvas is left as it is."));
    return result;
}

void FlowPersistence::graphUnreadable(const QString& reason)
{
    const QString path = graphFile();
    const UnreadableFlowFile::Fate fate = UnreadableFlowFile::fateOf(path);
    // A file is set aside before anything replaces it; one that cannot be
    // (yet: its permissions may change) is not replaced either.
    QString copyName;
    if (fate != UnreadableFlowFile::Fate::notAFile) {
        const QString copy = UnreadableFileCopy::pathFor(path, QDateTime::currentDateTime());
        workingFile_->keepAsideBeforeReplacing(copy);
        copyName = QFileInfo(copy).fileName();
    }
    graphLeftAlone_ = fate != UnreadableFlowFile::Fate::setAside;
    log(UnreadableFlowFile::graphLine(path, reason));
    engine_.setPersistenceErrorMessage(UnreadableFlowFile::graphMessage(path, reason, fate, copyName),
                                       UnreadableFlowFile::graphTitle);
}

void FlowPersistence::presetUnreadable(const QString& path, const QString& reason, const QString& outcome)
{
    log(UnreadableFlowFile::presetLine(path, reason));
    engine_.setPersistenceErrorMessage(UnreadableFlowFile::presetMessage(path, reason, outcome),
                                       UnreadableFlowFile::presetTitle);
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

void FlowPersistence::restoreActivePreset(const QString& path, bool unsavedChanges)
{
    const QString left = engine_.activePresetPath();
    // A save would bring a preset moved to the trash back.
    const QString active = path.isEmpty() || AtomicFile::somethingIsAt(path) ? path : QString();
    engine_.setActivePresetPath(active);
    engine_.setUnsavedChanges(!active.isEmpty() && unsavedChanges);
    // The next start opens the preset the canvas is an edit of. Only the
    // live engine's presets are remembered.
    if (active == left || engine_.editingOnly()) return;
    if (active.isEmpty())
        UserDefaults::shared().remove(QLatin1String(lastLoadedFlowPathKey));
    else
        remember(active);
}

}  // namespace vantrel
