#include "UI/Inspector/RunningApps.h"

#include "Platform/Workspace.h"

#include <algorithm>

namespace vantrel::RunningApps {

std::vector<Choice> list(Workspace& workspace)
{
    std::vector<Choice> choices;
    for (const RunningApplication& application : workspace.runningApplications())
        if (!application.applicationId.empty() && !application.name.empty())
            choices.push_back({application.name, application.applicationId});
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.name < b.name; });
    return choices;
}

}  // namespace vantrel::RunningApps
