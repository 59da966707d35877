#include "Petal/Persistence/PetalFileCache.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <ctime>
#include <utility>

#include <sys/stat.h>

namespace vantrel {

namespace {

// Longer than the coarsest modification-time tick of the file systems a
// home folder lives on (FAT keeps two seconds).
constexpr qint64 settlingNanoseconds = qint64{3} * 1000 * 1000 * 1000;

qint64 nanosecondsOf(const timespec& time) { return qint64{time.tv_sec} * 1000 * 1000 * 1000 + time.tv_nsec; }

qint64 realTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanosecondsOf(now);
}

}  // namespace

PetalFileCache::PetalFileCache(Clock clock) : clock_(clock ? std::move(clock) : Clock(realTime)) {}

std::optional<PetalFileCache::Stamp> PetalFileCache::stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Stamp{status.st_size, nanosecondsOf(status.st_mtim), nanosecondsOf(status.st_ctim),
                 static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

const PetalFileCache::Decoded& PetalFileCache::lookUp(const QString& path, const Decode& decode)
{
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp) {
        // Not a regular file (or gone): nothing to remember it by.
        entries_.remove(path);
        uncached_ = decode(path);
        return uncached_;
    }
    auto found = entries_.find(path);
    if (found != entries_.end() && found->settled && found->stamp == *stamp) return found->decoded;

    // The later of the two times: a modification time set back into the
    // past says nothing of when the file last changed.
    const qint64 changed = std::max(stamp->modifiedNanoseconds, stamp->statusChangedNanoseconds);
    Entry entry{*stamp, clock_() - changed > settlingNanoseconds, decode(path)};
    // Changed while it was read: the next look reads it again.
    if (stampOf(path) != stamp) entry.settled = false;
    return entries_.insert(path, std::move(entry))->decoded;
}

void PetalFileCache::keepOnly(const QSet<QString>& paths)
{
    for (auto it = entries_.begin(); it != entries_.end();)
        it = paths.contains(it.key()) ? std::next(it) : entries_.erase(it);
}

}  // namespace vantrel
