#pragma once

#include "Infrastructure/SystemPermissionIssue.h"

#include <set>

namespace vantrel {

// The permission probe of the live engine: the permissions missing right
// now, Accessibility first when both are.
class SystemPermissions {
public:
    static std::set<SystemPermissionIssue> missing();
};

}  // namespace vantrel
