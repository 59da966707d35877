#pragma once

class QSettings;

namespace vantrel {

// The application's user defaults: one settings file shared by the process,
// opened on first use (see AppPaths::userDefaultsFile).
namespace UserDefaults {
QSettings& shared();
}

}  // namespace vantrel
