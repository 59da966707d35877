#pragma once

#include <string_view>

namespace vantrel {

// Why input cannot be sent or watched right now: sending input is
// unavailable (accessibility: the X server offers no XTEST), watching input
// is unavailable (inputMonitoring: no XInput 2 raw events on the root
// window), or the module that does both could not be loaded
// (inputModuleMissing: nothing was checked, and no permission is at fault).
// The main window shows one banner per issue, in `priority` order.
enum class SystemPermissionIssue { accessibility, inputMonitoring, inputModuleMissing };

namespace SystemPermissionIssues {
constexpr std::string_view id(SystemPermissionIssue issue)
{
    switch (issue) {
    case SystemPermissionIssue::accessibility: return "accessibility";
    case SystemPermissionIssue::inputMonitoring: return "inputMonitoring";
    case SystemPermissionIssue::inputModuleMissing: return "inputModuleMissing";
    }
    return {};
}
// A missing module comes first: it is the cause of everything else.
constexpr int priority(SystemPermissionIssue issue)
{
    switch (issue) {
    case SystemPermissionIssue::inputModuleMissing: return -1;
    case SystemPermissionIssue::accessibility: return 0;
    case SystemPermissionIssue::inputMonitoring: return 1;
    }
    return 2;
}
}  // namespace SystemPermissionIssues

}  // namespace vantrel
