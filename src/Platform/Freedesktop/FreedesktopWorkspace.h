#pragma once

#include "Platform/Freedesktop/DesktopEntryIndex.h"
#include "Platform/Workspace.h"
#include "Platform/X11/EwmhWindowList.h"

#include <memory>

namespace vantrel {


// The workspace of a freedesktop session: running applications are the
// window manager's client windows named by their application id, launching
// goes through desktop entries, activation through the window manager.
class FreedesktopWorkspace final : public Workspace {
public:
    // `windows` may be null (no X11 session): then nothing is running.
    explicit FreedesktopWorkspace(std::unique_ptr<EwmhWindowList> windows);
    ~FreedesktopWorkspace() override;

    std::vector<RunningApplication> runningApplications() override;
    std::optional<RunningApplication> frontmostApplication() override;
    bool activate(const RunningApplication& application) override;
    std::optional<std::string> applicationLocation(const std::string& applicationId) override;
    LaunchResult launchApplication(const std::string& applicationId) override;

    // The application id of a window: a matching desktop entry's id, else
    // its WM_CLASS class.
    std::string applicationIdOf(const X11ClientWindow& window);

private:
    RunningApplication describe(const X11ClientWindow& window);

    std::unique_ptr<EwmhWindowList> windows_;
    DesktopEntryIndex index_;
};

}  // namespace vantrel
