#pragma once

#include "Petal/Models/PetalDefinition.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// What the Petal store decoded from each file of its folder, so that a
// listing reads and decodes only the files that changed since the last one:
// start-up lists the folder several times, and every workspace resolution
// lists it again. A file counts as unchanged while its size, modification
// time, status-change time and identity (device and inode: a save replaces
// the file) stay the same. The status-change time is what the system sets at
// every change: a file rewritten in place with its old size and its old
// modification time put back (a sync tool, an editor that keeps times) is
// read again. A file changed within the last seconds may yet change again
// within the same tick of the file system's clock, unseen; it is decoded
// again at each look until it has settled. Main thread only.
class PetalFileCache {
public:
    // The wall-clock time, as file times are kept, in nanoseconds since the epoch.
    using Clock = std::function<qint64()>;

    // `clock` tells when a file has settled: the real time unless a test sets one.
    explicit PetalFileCache(Clock clock = {});

    struct Decoded {
        std::optional<PetalDefinition> petal;  // migrated; none when the file could not be taken in
        std::string failure;                   // why not, then
        bool refused = false;                  // read, but not a Petal this program takes (else unreadable)
        bool valid = false;                    // the Petal has no validation error
    };
    using Decode = std::function<Decoded(const QString& path)>;

    // What the file at `path` holds: decoded by `decode` when the file is new
    // here or changed since.
    const Decoded& lookUp(const QString& path, const Decode& decode);
    // Forgets one file (the store replaced or removed it), or all of them.
    void forget(const QString& path) { entries_.remove(path); }
    void clear() { entries_.clear(); }
    // Forgets the files not in `paths` (they left the folder).
    void keepOnly(const QSet<QString>& paths);

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modifiedNanoseconds = 0;
        qint64 statusChangedNanoseconds = 0;
        quint64 device = 0;
        quint64 inode = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry {
        Stamp stamp;
        bool settled = false;
        Decoded decoded;
    };
    static std::optional<Stamp> stampOf(const QString& path);

    Clock clock_;
    QHash<QString, Entry> entries_;
    Decoded uncached_;
};

}  // namespace vantrel
