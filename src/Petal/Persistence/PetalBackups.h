#pragma once

#include <QDateTime>
#include <QString>

namespace vantrel {

// The copies of Petal files kept in "Petals/Backups". Before a Petal file is
// replaced or removed, its content is copied there as "<name>-<UTC time>.json"
// (X-2024-05-01T07-30-15Z.json; "-1", "-2"... when a copy of that second
// exists). Of these copies only the newest `keptPerPetal` of each Petal file
// are kept, so an editor that writes at every pause never fills the disk; a
// deleted Petal's last copy is the newest of its own, so it always stays.
// A version another program wrote while the editor held unsaved changes of
// the same Petal is kept as "<name>-<UTC time>-changed-elsewhere.json" and
// never removed here: it may be the only copy of someone's work. Files of
// any other name in the folder are the user's and are left alone.
namespace PetalBackups {

inline constexpr int keptPerPetal = 10;

enum class Copy {
    replaced,         // an earlier version, one of the rolling copies
    changedElsewhere  // a version written behind the editor's back, kept for good
};

// A free path in `folder` for a copy of `file` made at `time`.
QString pathFor(const QString& folder, const QString& file, const QDateTime& time, Copy copy);

// Removes the oldest rolling copies of `file` beyond keptPerPetal, by the
// time and counter in their names; `justMade` is kept whatever its name
// says (a clock set back). A copy that cannot be removed stays.
void prune(const QString& folder, const QString& file, const QString& justMade);

}  // namespace PetalBackups

}  // namespace vantrel
