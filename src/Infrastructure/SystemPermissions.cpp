#include "Infrastructure/SystemPermissions.h"

#include "Infrastructure/GlobalAccessibility.h"
#include "Infrastructure/InputMonitoringPermission.h"

namespace vantrel {

std::set<SystemPermissionIssue> SystemPermissions::missing()
{
    std::set<SystemPermissionIssue> issues;  // ordered by priority
    if (!GlobalAccessibility::isTrusted()) issues.insert(SystemPermissionIssue::accessibility);
    if (!InputMonitoringPermission::isEnabled()) issues.insert(SystemPermissionIssue::inputMonitoring);
    return issues;
}

}  // namespace vantrel
