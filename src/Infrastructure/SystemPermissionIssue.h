#pragma once

#include <string_view>

namespace vantrel {

// A system permission the application lacks: posting input (accessibility)
// or watching global input (input monitoring). The main window shows one
// banner per issue, in `priority` order.
enum class SystemPermissionIssue { accessibility, inputMonitoring };

namespace SystemPermissionIssues {
constexpr std::string_view id(SystemPermissionIssue issue)
{
    return issue == SystemPermissionIssue::accessibility ? "accessibility" : "inputMonitoring";
}
constexpr int priority(SystemPermissionIssue issue) { return issue == SystemPermissionIssue::accessibility ? 0 : 1; }
}  // namespace SystemPermissionIssues

}  // namespace vantrel
