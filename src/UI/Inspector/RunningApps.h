#pragma once

#include <string>
#include <vector>

namespace vantrel {

class Workspace;

// The applications a launch action can be pointed at: those running now
// that have both an id and a name, sorted by name with the plain
// case-sensitive comparison (upper-case letters first), the desktop's own
// order kept among equal names. Read afresh on every call.
namespace RunningApps {

struct Choice {
    std::string name;
    std::string bundleId;
    friend bool operator==(const Choice&, const Choice&) = default;
};

std::vector<Choice> list(Workspace& workspace);

}  // namespace RunningApps

}  // namespace vantrel
