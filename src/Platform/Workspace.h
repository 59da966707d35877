#pragma once

#include "Platform/RunningApplication.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The outcome of asking to start an application.
struct LaunchResult {
    bool started = false;
    std::string error;  // what went wrong when not started
};

// The desktop's running applications, and launching and activating them.
class Workspace {
public:
    virtual ~Workspace() = default;

    // In the desktop's stacking order of their windows, bottom first.
    virtual std::vector<RunningApplication> runningApplications() = 0;
    virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // Brings a running application's window to the front.
    virtual bool activate(const RunningApplication& application) = 0;
    // Where the application is installed (its desktop entry); none when it is not.
    virtual std::optional<std::string> applicationLocation(const std::string& applicationId) = 0;
    // Starts the installed application named by its id.
    virtual LaunchResult launchApplication(const std::string& applicationId) = 0;
};

}  // namespace vantrel
