#pragma once

#include "Platform/Workspace.h"

#include <map>
#include <string>
#include <vector>

namespace vantrel {

// A desktop in memory: running applications and installed ones a test lists;
// activations and launches recorded.
class MemoryWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> running;
    std::optional<RunningApplication> frontmost;
    std::map<std::string, std::string> installed;  // application id -> location
    bool activationSucceeds = true;
    LaunchResult launchOutcome{true, {}};

    std::vector<RunningApplication> activated;
    std::vector<std::string> launched;

    std::vector<RunningApplication> runningApplications() override { return running; }
    std::optional<RunningApplication> frontmostApplication() override { return frontmost; }
    bool activate(const RunningApplication& application) override;
    std::optional<std::string> applicationLocation(const std::string& applicationId) override;
    LaunchResult launchApplication(const std::string& applicationId) override;
};

}  // namespace vantrel
