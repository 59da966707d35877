#include "Petal/Editor/RunningAppChoices.h"

#include "Platform/Workspace.h"

#include <QCollator>
#include <QString>

#include <algorithm>

namespace vantrel {

std::vector<RunningAppChoice> runningAppChoices(Workspace& workspace)
{
    std::vector<RunningAppChoice> choices;
    for (const RunningApplication& app : workspace.runningApplications())
        if (!app.applicationId.empty() && !app.name.empty()) choices.push_back({app.name, app.applicationId});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(choices.begin(), choices.end(), [&collator](const RunningAppChoice& a, const RunningAppChoice& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    return choices;
}

std::optional<std::string> runningAppName(Workspace& workspace, const std::string& bundleIdentifier)
{
    for (const RunningApplication& app : workspace.runningApplications()) {
        if (app.applicationId.empty() || app.applicationId != bundleIdentifier) continue;
        return app.name.empty() ? std::nullopt : std::optional<std::string>(app.name);
    }
    return std::nullopt;
}

}  // namespace vantrel
