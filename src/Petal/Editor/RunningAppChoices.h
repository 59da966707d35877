#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class Workspace;

// One running application an application picker offers.
struct RunningAppChoice {
    std::string name;
    std::string bundleIdentifier;  // the application's id

    friend bool operator==(const RunningAppChoice&, const RunningAppChoice&) = default;
};

// The running applications a picker offers at this moment: those with an
// id and a name, by name (localized, letter case ignored; equal names keep
// the desktop's order), one per running instance.
std::vector<RunningAppChoice> runningAppChoices(Workspace& workspace);

// The name of the running application whose id is exactly `bundleIdentifier`
// (letter case counts): the first one the desktop lists with that id, among
// those that have an id. None when no application has it, or when the first
// that has it reports no name.
std::optional<std::string> runningAppName(Workspace& workspace, const std::string& bundleIdentifier);

}  // namespace vantrel
