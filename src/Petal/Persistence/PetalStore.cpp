#include "Petal/Persistence/PetalStore.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Petal/Models/PetalValidator.h"
#include "Petal/Persistence/PetalBackups.h"
#include "Petal/Persistence/PetalMigration.h"
#include "Petal/Persistence/PetalStoreError.h"
#include "Platform/ConsoleLog.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <new>
#include <limits>
#include <map>
#include <string>

namespace vantrel {

namespace {

const QString globalName = QStringLiteral("Global");

std::string text(const QString& value)
{
    return value.toStdString();
}

// The first validation error's message, if the validator found one.
std::optional<std::string> firstError(const PetalDefinition& petal)
{
    for (const PetalValidationIssue& issue : PetalValidator::validate(petal))
        if (issue.isError()) return issue.message;
    return std::nullopt;
}

// The Petal folder's ".json" entries (any letter case), hidden ones left out,
// in name order. Folders are included: one named like a Petal file is
// reported when it cannot be read, like any other unreadable entry.
QFileInfoList jsonEntries(const QString& directory)
{
    const QFileInfo folder(directory);
    if (!folder.isDir() || !folder.isReadable())
        throw PetalStoreError::io("Cannot list the Petal folder " + text(directory) + ".");
    QFileInfoList kept;
    const QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.suffix().toLower() == QLatin1String("json")) kept.push_back(entry);
    return kept;
}

void sortByName(std::vector<PetalDefinition>& petals)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, PetalDefinition>> keyed;
    keyed.reserve(petals.size());
    for (PetalDefinition& petal : petals) keyed.emplace_back(QString::fromStdString(petal.name), std::move(petal));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    petals.clear();
    for (auto& entry : keyed) petals.push_back(std::move(entry.second));
}

}  // namespace

PetalStore& PetalStore::shared()
{
    static PetalStore store;
    return store;
}

PetalStore::PetalStore(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
}

QString PetalStore::directoryPath() const
{
    return directoryOverride_ ? *directoryOverride_ : AppPaths::supportSubdirectory(QStringLiteral("Petals"));
}

QString PetalStore::backupDirectoryPath() const
{
    return QDir(directoryPath()).filePath(QStringLiteral("Backups"));
}

QString PetalStore::filePath(const Uuid& id) const
{
    return QDir(directoryPath()).filePath(QString::fromStdString(id.toString()) + QStringLiteral(".json"));
}

void PetalStore::ensureDirectory() const
{
    for (const QString& folder : {directoryPath(), backupDirectoryPath()})
        if (!QDir().mkpath(folder)) throw PetalStoreError::io("Cannot create the folder " + text(folder) + ".");
}

bool PetalStore::contains(const Uuid& id) const
{
    return QFileInfo::exists(filePath(id));
}

void PetalStore::setDirectoryOverride(std::optional<QString> directory)
{
    directoryOverride_ = std::move(directory);
    decodedFiles_.clear();
    reportedFailures_.clear();
}

PetalDefinition PetalStore::readMigrated(const QString& path) const
{
    // What is in a file's place (a folder, a pipe, a loop of links) says
    // why it cannot be read; for a file, the system's reason does.
    if (auto problem = AtomicFile::notARegularFile(path))
        throw PetalStoreError::io("Cannot read the Petal file: " + text(*problem) + ".");
    QString failure;
    const std::optional<QByteArray> bytes = AtomicFile::read(path, failure);
    if (!bytes) throw PetalStoreError::io("Cannot read the Petal file " + text(path) + ": " + text(failure) + ".");
    PetalDefinition petal = [&] {
        try {
            return json::decodeDocument<PetalDefinition>(std::string_view(bytes->constData(), bytes->size()));
        } catch (const json::DecodeError& error) {
            throw PetalStoreError::invalidPetal("The Petal file " + text(path) + " cannot be read: " + error.what());
        } catch (const std::bad_alloc&) {
            throw PetalStoreError::io("There is not enough memory to read the Petal file " + text(path) + ".");
        }
    }();
    return PetalMigration::migrate(std::move(petal));
}

const PetalFileCache::Decoded& PetalStore::decoded(const QString& path) const
{
    return decodedFiles_.lookUp(path, [this](const QString& file) {
        PetalFileCache::Decoded result;
        try {
            result.petal = readMigrated(file);
            result.valid = !firstError(*result.petal);
        } catch (const PetalStoreError& error) {
            result.failure = error.description();
            result.refused = error.kind() == PetalStoreError::Kind::invalidPetal;
        }
        return result;
    });
}

PetalDefinition PetalStore::load(const Uuid& id) const
{
    const QString path = filePath(id);
    if (!QFileInfo::exists(path)) throw PetalStoreError::missingPetal(id);
    // Through the cache: what is on disk now, decoded only when it changed.
    const PetalFileCache::Decoded& file = decoded(path);
    if (!file.petal)
        throw file.refused ? PetalStoreError::invalidPetal(file.failure) : PetalStoreError::io(file.failure);
    if (!file.valid) throw PetalStoreError::invalidPetal(firstError(*file.petal).value_or(""));
    return *file.petal;
}

PetalListing PetalStore::listPetalsReportingSkipped() const
{
    ensureDirectory();
    PetalListing listing;
    QSet<QString> listed;
    for (const QFileInfo& entry : jsonEntries(directoryPath())) {
        const QString path = entry.absoluteFilePath();
        listed.insert(path);
        const PetalFileCache::Decoded& file = decoded(path);
        if (file.petal) {
            if (file.valid) listing.petals.push_back(*file.petal);
            reportedFailures_.remove(path);
        } else {
            // Said once, not at each of the many listings; again only when
            // the reason changes.
            auto reported = reportedFailures_.find(path);
            if (reported == reportedFailures_.end() || *reported != file.failure) {
                ConsoleLog::write("⚠️ PetalStore: Skipped unreadable Petal file " + text(path) + ": " + file.failure);
                reportedFailures_.insert(path, file.failure);
            }
            listing.skipped.push_back({path, file.failure});
        }
    }
    decodedFiles_.keepOnly(listed);
    for (auto it = reportedFailures_.begin(); it != reportedFailures_.end();)
        it = listed.contains(it.key()) ? std::next(it) : reportedFailures_.erase(it);
    sortByName(listing.petals);
    return listing;
}

std::vector<PetalDefinition> PetalStore::listPetals() const
{
    return listPetalsReportingSkipped().petals;
}

std::optional<PetalDefinition> PetalStore::petalNamed(std::string_view name) const
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (PetalDefinition& petal : listPetals())
        if (QString::fromStdString(petal.name).compare(wanted, Qt::CaseInsensitive) == 0) return std::move(petal);
    return std::nullopt;
}

PetalStore::SaveOutcome PetalStore::save(const PetalDefinition& petal, const PetalDefinition* expected) const
{
    ensureDirectory();
    PetalDefinition stored = petal;
    stored.schemaVersion = PetalDefinition::currentSchemaVersion;
    if (auto error = firstError(stored)) throw PetalStoreError::invalidPetal(*error);

    // Encoded before anything is touched, so a Petal that cannot be written
    // leaves neither a backup nor a changed file behind.
    std::string encoded;
    try {
        encoded = json::writeDocument(stored, {.pretty = true, .sortKeys = true});
    } catch (const json::EncodeError& error) {
        throw PetalStoreError::invalidPetal(std::string("The Petal cannot be written: ") + error.what());
    }

    const QString path = filePath(stored.id);
    // Refused before the backup, as the write would refuse it: too large, or
    // a file the user locked.
    std::optional<QString> refused = AtomicFile::tooLargeToWrite(path, static_cast<qint64>(encoded.size()));
    if (!refused) refused = AtomicFile::lockedAgainstWriting(path);
    if (refused) throw PetalStoreError::io("Cannot write the Petal file " + text(path) + ": " + text(*refused));
    // The file holds these very bytes: a write would only add a backup of them.
    if (holdsExactly(path, encoded)) return {};
    SaveOutcome outcome{.written = true};
    if (QFileInfo::exists(path)) {
        // Someone else's version is only at risk when it is neither.
        if (expected && !holdsEither(path, *expected, stored))
            outcome.keptAside = backupExisting(path, PetalBackups::Copy::changedElsewhere);
        else
            backupExisting(path);
    }
    decodedFiles_.forget(path);
    if (auto failure = AtomicFile::write(path, encoded))
        throw PetalStoreError::io("Cannot write the Petal file " + text(path) + ": " + text(*failure));
    return outcome;
}

bool PetalStore::holdsEither(const QString& path, const PetalDefinition& one, const PetalDefinition& other) const
{
    const PetalFileCache::Decoded& file = decoded(path);
    if (!file.petal) return false;
    // Decoding brings every older version to the current one.
    const auto asDecoded = [](PetalDefinition petal) {
        petal.schemaVersion = PetalDefinition::currentSchemaVersion;
        return petal;
    };
    return *file.petal == asDecoded(one) || *file.petal == asDecoded(other);
}

bool PetalStore::holdsExactly(const QString& path, const std::string& bytes)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() != static_cast<qint64>(bytes.size())) return false;
    const std::optional<QByteArray> current = AtomicFile::read(path);
    return current && QByteArrayView(*current) == QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString PetalStore::backupExisting(const QString& path, PetalBackups::Copy copy) const
{
    ensureDirectory();
    const QString target = PetalBackups::pathFor(backupDirectoryPath(), path, clock_(), copy);
    // Copying a pipe would wait for a writer for ever.
    if (auto problem = AtomicFile::notARegularFile(path))
        throw PetalStoreError::io("Cannot back up the Petal file " + text(path) + ": " + text(*problem));
    if (auto failure = AtomicFile::copy(path, target)) {
        throw PetalStoreError::io("Cannot back up the Petal file " + text(path) + " to " + text(target) + ": "
                                  + text(*failure));
    }
    if (copy == PetalBackups::Copy::replaced) PetalBackups::prune(backupDirectoryPath(), path, target);
    return target;
}

void PetalStore::remove(const Uuid& id) const
{
    const QString path = filePath(id);
    decodedFiles_.forget(path);
    if (!QFileInfo::exists(path)) return;
    backupExisting(path);
    QFile file(path);
    if (!file.remove())
        throw PetalStoreError::io("Cannot delete the Petal file " + text(path) + ": " + text(file.errorString()));
}

bool PetalStore::isGlobal(const PetalDefinition& petal)
{
    return QString::fromStdString(petal.name).compare(globalName, Qt::CaseInsensitive) == 0;
}

PetalDefinition PetalStore::ensureGlobalPetal() const
{
    ensureDirectory();
    if (auto global = petalNamed(text(globalName))) return std::move(*global);
    PetalDefinition global = PetalDefinition::empty(text(globalName), 6);
    global.appearance.styleName = "Spotlight Glass";
    global.appearance.hoverMagnification = 1.45;
    save(global);
    return global;
}

PetalDefinition PetalStore::ensureDefaultPetal() const
{
    ensureDirectory();
    ensureGlobalPetal();
    std::vector<PetalDefinition> petals = listPetals();
    for (PetalDefinition& petal : petals)
        if (!isGlobal(petal)) return std::move(petal);
    if (!petals.empty()) return std::move(petals.front());
    PetalDefinition workspace = PetalDefinition::workspaceTemplate();
    save(workspace);
    return workspace;
}

int PetalStore::deduplicateByName() const
{
    ensureDirectory();
    struct Candidate {
        QString path;
        qint64 modified;  // milliseconds since the epoch; the distant past when unknown
    };
    std::map<QString, std::vector<Candidate>> groups;
    for (const QFileInfo& entry : jsonEntries(directoryPath())) {
        const QString path = entry.absoluteFilePath();
        const PetalFileCache::Decoded& file = decoded(path);
        // Unreadable, undecodable or newer: never a duplicate worth removing.
        if (!file.petal) continue;
        const QDateTime stamp = entry.lastModified();
        const qint64 modified = stamp.isValid() ? stamp.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        groups[QString::fromStdString(file.petal->name).toLower()].push_back({path, modified});
    }

    int removed = 0;
    for (auto& [name, candidates] : groups) {
        if (candidates.size() < 2) continue;
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.modified != b.modified) return a.modified > b.modified;
            return a.path.size() > b.path.size();
        });
        for (std::size_t i = 1; i < candidates.size(); ++i) {
            const QString& path = candidates[i].path;
            if (!QFileInfo::exists(path)) continue;
            backupExisting(path);
            decodedFiles_.forget(path);
            QFile file(path);
            if (!file.remove())
                throw PetalStoreError::io("Cannot delete the Petal file " + text(path) + ": " + text(file.errorString()));
        }
        removed += static_cast<int>(candidates.size()) - 1;
    }
    return removed;
}

Uuid PetalStore::resolveWorkspaceID(const Uuid& preferred, std::optional<std::string_view> frontmostBundleID) const
{
    std::vector<PetalDefinition> petals;
    try {
        petals = listPetals();
    } catch (const PetalStoreError&) {
        petals.clear();
    }
    if (!frontmostBundleID || frontmostBundleID->empty()) return preferred;
    const std::string_view frontmost = *frontmostBundleID;

    for (const PetalDefinition& petal : petals) {
        for (const PetalAppBinding& binding : petal.appBindings) {
            const std::string& bound = binding.bundleIdentifier;
            if (bound == frontmost || (!bound.empty() && frontmost.starts_with(bound))) return binding.petalID;
        }
    }
    for (const PetalDefinition& petal : petals) {
        if (petal.id != preferred) continue;
        const Uuid resolved = petal.resolvedPetalID(frontmost);
        if (resolved != preferred) return resolved;
        break;
    }
    for (const PetalDefinition& petal : petals)
        if (isGlobal(petal)) return petal.id;
    return preferred;
}

}  // namespace vantrel
