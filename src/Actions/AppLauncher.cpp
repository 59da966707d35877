#include "Actions/AppLauncher.h"

#include "Platform/ConsoleLog.h"
#include "Platform/Platform.h"
#include "Platform/Workspace.h"

namespace vantrel {

AppLauncher& AppLauncher::shared()
{
    static AppLauncher launcher;
    return launcher;
}

std::optional<ActionExecutionError> AppLauncher::switchTo(const std::string& bundleIdentifier,
                                                          const std::string& appName)
{
    Workspace& workspace = Platform::workspace();

    if (!bundleIdentifier.empty()) {
        for (const RunningApplication& application : workspace.runningApplications()) {
            if (application.applicationId != bundleIdentifier) continue;
            // Starting a running application again would open a second
            // instance on most desktops, so a running one is only activated.
            if (!workspace.activate(application)) {
                ConsoleLog::write("❌ Failed to switch to " + appName);
                return ActionExecutionError::eventCreationFailed("activateApp");
            }
            ConsoleLog::write("✅ Successfully switched to " + appName);
            return std::nullopt;
        }
    }

    if (bundleIdentifier.empty() || !workspace.applicationLocation(bundleIdentifier)) {
        ConsoleLog::write("❌ App " + appName + " (" + bundleIdentifier + ") is not installed");
        return ActionExecutionError::eventCreationFailed("appNotInstalled");
    }
    const LaunchResult result = workspace.launchApplication(bundleIdentifier);
    if (!result.started) {
        ConsoleLog::write("❌ Failed to launch " + appName + " (" + bundleIdentifier + "): " + result.error);
        return ActionExecutionError::eventCreationFailed("launchApp");
    }
    ConsoleLog::write("✅ Launched and switched to " + appName);
    return std::nullopt;
}

}  // namespace vantrel
