#include "Platform/Memory/MemoryWorkspace.h"

namespace vantrel {

bool MemoryWorkspace::activate(const RunningApplication& application)
{
    if (!activationSucceeds) return false;
    activated.push_back(application);
    frontmost = application;
    return true;
}

std::optional<std::string> MemoryWorkspace::applicationLocation(const std::string& applicationId)
{
    const auto found = installed.find(applicationId);
    if (found == installed.end()) return std::nullopt;
    return found->second;
}

LaunchResult MemoryWorkspace::launchApplication(const std::string& applicationId)
{
    if (!installed.contains(applicationId)) return {false, "not installed"};
    if (launchOutcome.started) launched.push_back(applicationId);
    return launchOutcome;
}

}  // namespace vantrel
