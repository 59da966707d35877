#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Persistence/PetalBackups.h"
#include "Petal/Persistence/PetalFileCache.h"
#include "Petal/Persistence/PetalListing.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

// Keeps every Petal as one JSON file, named after its id, in the per-user
// folder "Petals". Every call looks at the folder afresh, so edits by
// another program are seen at once; what was decoded from each file is
// remembered by the file's name, size, modification and status-change times,
// so a listing reads only the files that changed. A replaced or deleted file
// is first copied to "Petals/Backups", which keeps the newest copies of each
// Petal (PetalBackups).
//
// Main thread only. Every operation but `resolveWorkspaceID` may throw
// PetalStoreError.
class PetalStore {
public:
    using Clock = std::function<QDateTime()>;

    // The shared store on the user's folder; the folder is looked up on each
    // call, not when the store is made.
    static PetalStore& shared();

    // `clock` gives the time of backup names (now, by default).
    explicit PetalStore(Clock clock = {});

    // When set, replaces the user's Petal folder for every operation.
    // Setting it starts afresh: nothing decoded before is remembered.
    const std::optional<QString>& directoryOverride() const { return directoryOverride_; }
    void setDirectoryOverride(std::optional<QString> directory);

    QString directoryPath() const;        // not created by asking
    QString backupDirectoryPath() const;  // "Backups" in the Petal folder
    // The file of a Petal: its id's canonical upper-case text + ".json". No
    // other text ever becomes a file name.
    QString filePath(const Uuid& id) const;

    // Creates the Petal folder and its "Backups" folder.
    void ensureDirectory() const;
    bool contains(const Uuid& id) const;

    // Reads (as the file is now: decoded again whenever it changed),
    // migrates and validates one Petal. The file is not rewritten.
    PetalDefinition load(const Uuid& id) const;

    // Every readable, valid Petal, sorted by name (case-insensitive, stable).
    // A file that cannot be read, decoded or migrated is set aside, and the
    // console says why once (again only when the reason changes); a Petal
    // with validation errors is left out.
    PetalListing listPetalsReportingSkipped() const;
    std::vector<PetalDefinition> listPetals() const;

    // The first listed Petal with this name, ignoring case.
    std::optional<PetalDefinition> petalNamed(std::string_view name) const;

    // What a save did.
    struct SaveOutcome {
        bool written = false;              // false: the file held exactly these bytes already
        std::optional<QString> keptAside;  // the file's own version, kept for good (see save)
    };
    // Validates, backs up the file it replaces (PetalBackups) and writes
    // atomically. A refused Petal or a failed backup writes nothing, and so
    // does a file that holds exactly what would be written. With `expected`
    // (the version the caller's changes were made from), a file that holds
    // another Petal, or none it can read, was changed by someone else since:
    // it is kept as a changed-elsewhere copy instead of a rolling backup.
    SaveOutcome save(const PetalDefinition& petal, const PetalDefinition* expected = nullptr) const;

    // Backs up, then removes the Petal's file; an id without a file is no
    // failure.
    void remove(const Uuid& id) const;

    // Whether this is the Petal named "Global" (ignoring case).
    static bool isGlobal(const PetalDefinition& petal);
    // The Petal named "Global", created (six empty leaves) when missing.
    PetalDefinition ensureGlobalPetal() const;
    // The Petal that new show-Petal actions open: the first Petal other than
    // "Global", else "Global".
    PetalDefinition ensureDefaultPetal() const;

    // Removes (after a backup) every file whose Petal repeats the name of
    // another, keeping the most recently modified; returns how many Petals
    // were surplus. Unreadable files are left alone.
    int deduplicateByName() const;

    // The Petal to show while `frontmostBundleID` is frontmost: the first
    // matching application binding of any listed Petal, else "Global", else
    // `preferred`. Never fails; an unreadable folder counts as empty.
    Uuid resolveWorkspaceID(const Uuid& preferred, std::optional<std::string_view> frontmostBundleID) const;

private:
    PetalDefinition readMigrated(const QString& path) const;
    // The file's Petal as last decoded, read again only when it changed.
    const PetalFileCache::Decoded& decoded(const QString& path) const;
    // Copies the file into the backups; returns the copy's path.
    QString backupExisting(const QString& path, PetalBackups::Copy copy = PetalBackups::Copy::replaced) const;
    static bool holdsExactly(const QString& path, const std::string& bytes);
    // Whether the file holds one of these Petals, told the way a listing decodes it.
    bool holdsEither(const QString& path, const PetalDefinition& one, const PetalDefinition& other) const;

    Clock clock_;
    std::optional<QString> directoryOverride_;
    mutable PetalFileCache decodedFiles_;
    // The unreadable files the console was told of, with the reason it was told.
    mutable QHash<QString, std::string> reportedFailures_;
};

}  // namespace vantrel
