#pragma once

#include <QString>

namespace vantrel {

// Where Vantrel keeps its files: the per-user data folder
// ($XDG_DATA_HOME/Vantrel) and the user defaults file
// ($XDG_CONFIG_HOME/Vantrel/Vantrel.conf).
namespace AppPaths {
QString supportDirectory();
// A folder inside the support directory ("Presets", "Petals/Backups", ...).
QString supportSubdirectory(const QString& relativePath);
QString userDefaultsFile();
}  // namespace AppPaths

}  // namespace vantrel
