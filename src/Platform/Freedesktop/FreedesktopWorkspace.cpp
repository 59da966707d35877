#include "Platform/Freedesktop/FreedesktopWorkspace.h"

#include "Platform/Freedesktop/DesktopApplicationLauncher.h"
#include "Platform/Freedesktop/DesktopEntryLocator.h"
#include "Platform/Platform.h"
#include "Platform/X11/EwmhWindowList.h"

#include <set>
#include <utility>

namespace vantrel {

FreedesktopWorkspace::FreedesktopWorkspace(std::unique_ptr<EwmhWindowList> windows) : windows_(std::move(windows)) {}

FreedesktopWorkspace::~FreedesktopWorkspace() = default;

std::string FreedesktopWorkspace::applicationIdOf(const X11ClientWindow& window)
{
    if (const auto id = index_.idForWindow(window.gtkApplicationId, window.instanceName, window.className))
        return id->toStdString();
    return window.className.toStdString();
}

RunningApplication FreedesktopWorkspace::describe(const X11ClientWindow& window)
{
    RunningApplication application;
    application.applicationId = applicationIdOf(window);
    const auto entry = application.applicationId.empty()
                           ? std::nullopt
                           : index_.entry(QString::fromStdString(application.applicationId));
    application.name = (entry && !entry->name.isEmpty() ? entry->name : window.title).toStdString();
    application.processId = window.processId;
    application.window = window.window;
    return application;
}

std::vector<RunningApplication> FreedesktopWorkspace::runningApplications()
{
    std::vector<RunningApplication> running;
    if (!windows_) return running;
    // One entry per application process: its first window.
    std::set<std::pair<std::string, std::int64_t>> seen;
    for (const X11ClientWindow& window : windows_->clientWindows()) {
        RunningApplication application = describe(window);
        if (seen.insert({application.applicationId, application.processId}).second)
            running.push_back(std::move(application));
    }
    return running;
}

std::optional<RunningApplication> FreedesktopWorkspace::frontmostApplication()
{
    if (!windows_) return std::nullopt;
    const auto active = windows_->activeWindow();
    if (!active) return std::nullopt;
    return describe(*active);
}

bool FreedesktopWorkspace::activate(const RunningApplication& application)
{
    return windows_ && application.window != 0 && windows_->activate(application.window);
}

std::optional<std::string> FreedesktopWorkspace::applicationLocation(const std::string& applicationId)
{
    const auto entry = DesktopEntryLocator::find(QString::fromStdString(applicationId));
    if (!entry) return std::nullopt;
    return entry->filePath.toStdString();
}

LaunchResult FreedesktopWorkspace::launchApplication(const std::string& applicationId)
{
    return DesktopApplicationLauncher::launch(QString::fromStdString(applicationId), Platform::processLauncher());
}

}  // namespace vantrel
