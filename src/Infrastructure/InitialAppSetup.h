#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The synchronous set-up that every launch runs before the engine, the theme
// manager and the update checker exist: the per-user folder tree, the default
// Petal and the first-run flag. Failures are printed and never stop a launch.
namespace InitialAppSetup {

// Makes sure a default Petal exists; returns the error's description when it
// could not, none on success.
using DefaultPetalSeeder = std::function<std::optional<std::string>()>;

// Creates "Vantrel", "Backups", "Presets", "Themes", "Petals" and
// "Petals/Backups" in the user's data folder (in that order, at every
// launch), then asks `ensureDefaultPetal` (when given) for the default Petal,
// and records the first launch under AppStorageKeys::initialSetupComplete.
void performIfNeeded(const DefaultPetalSeeder& ensureDefaultPetal);

// Asks `ensureDefaultPetal` for the default Petal and prints why it failed.
void seedDefaultPetal(const DefaultPetalSeeder& ensureDefaultPetal);

// The folders of the tree, in creation order, under `base` (the user's data
// folder, e.g. ~/.local/share).
std::vector<std::string> folderList(const std::string& base);

}  // namespace InitialAppSetup

}  // namespace vantrel
