#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace vantrel {

// The application's user defaults: one settings file shared by the process,
// opened on first use (see AppPaths::userDefaultsFile).
//
// The file is written as a whole to a temporary file that then replaces it,
// every write checked, so a full disk leaves the settings saved before and
// the failure is said in the log with the system's reason (once, until a
// save works again). Settings larger than a read takes are not written. A
// file that cannot be read whole (cut short, not text, empty, not readable)
// is said once and kept beside itself (UnreadableFileCopy) before the first
// save replaces it; one that may not be written either (mode 000) is kept
// that way and the settings are saved in a new file. A path
// where something other than a regular file sits (a pipe, a folder, a
// device), whose status cannot be read (a loop of links, a folder on the way
// that may not be entered) or that holds a file larger than any settings
// file is neither read nor written: that is said once and the defaults are
// used for the session. A link to a regular file is read and written
// through, and stays a link.
namespace UserDefaults {

QSettings& shared();

// The settings kept in the file at `path`, as shared() keeps its own.
std::unique_ptr<QSettings> open(const QString& path);

// Writes what changed in `settings` now (they are also written shortly after
// each change and when they close), and says so when that fails.
void save(QSettings& settings);

}  // namespace UserDefaults

}  // namespace vantrel
