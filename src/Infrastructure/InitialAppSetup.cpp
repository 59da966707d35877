#include "Infrastructure/InitialAppSetup.h"

#include "Core/Storage/UserDefaults.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Platform/ConsoleLog.h"

#include <QSettings>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace vantrel::InitialAppSetup {

namespace {

void ensureDirectories(const DefaultPetalSeeder& ensureDefaultPetal)
{
    // No data folder known (no HOME and no XDG_DATA_HOME): nothing to make.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return;

    for (const std::string& folder : folderList(base.toStdString())) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!error && !std::filesystem::is_directory(folder, error))
            error = std::make_error_code(std::errc::not_a_directory);
        if (error)
            ConsoleLog::write("❌ Initial setup: failed to create " + folder + ": " + error.message());
    }

    seedDefaultPetal(ensureDefaultPetal);
}

}  // namespace

void seedDefaultPetal(const DefaultPetalSeeder& ensureDefaultPetal)
{
    if (!ensureDefaultPetal) return;
    if (const auto failure = ensureDefaultPetal())
        ConsoleLog::write("❌ Initial setup: failed to seed default Petal: " + *failure);
}

std::vector<std::string> folderList(const std::string& base)
{
    const std::filesystem::path app = std::filesystem::path(base) / "Vantrel";
    return {app.string(),
            (app / "Backups").string(),
            (app / "Presets").string(),
            (app / "Themes").string(),
            (app / "Petals").string(),
            (app / "Petals" / "Backups").string()};
}

void performIfNeeded(const DefaultPetalSeeder& ensureDefaultPetal)
{
    QSettings& defaults = UserDefaults::shared();
    const bool wasComplete = defaults.value(AppStorageKeys::initialSetupComplete, false).toBool();
    ensureDirectories(ensureDefaultPetal);
    if (!wasComplete) {
        defaults.setValue(AppStorageKeys::initialSetupComplete, true);
        UserDefaults::save(defaults);
    }
}

}  // namespace vantrel::InitialAppSetup
