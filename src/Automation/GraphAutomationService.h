#pragma once

#include "Automation/AutomationJson.h"
#include "Automation/GraphPatchResult.h"
#include "Automation/GraphSummary.h"
#include "Automation/GraphValidationReport.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Summarises, validates and patches a graph stored as a bare graph file.
// Stateless: every call reads the file afresh and runs on its caller's
// thread; a caller that patches one file from several threads serialises
// the calls itself. No window calls these; they are a programming interface.
//
// Failures: GraphAutomationError, FileOperationError when a folder, backup
// or write fails. A failing call leaves every file as it was (a backup made
// before a failed write stays).
namespace GraphAutomationService {

using Clock = std::function<QDateTime()>;

// "graph.json" in the per-user Vantrel folder; nothing is created.
QString defaultGraphPath();
// A leading "~" or "~name" expanded; any other path unchanged.
QString expandedPath(const QString& path);

// Fails with fileNotFound when there is no file, invalidPatch when it is not
// a graph. Neither writes anything; an invalid graph is reported, not thrown.
GraphSummary inspect(const QString& graphPath);
GraphValidationReport validate(const QString& graphPath);

// Reads the patch (invalidPatch), checks its version (before any file is
// read), applies its operations to the graph at `graphPath` (an empty
// "Untitled Graph" when there is none), validates the result (errors fail
// the call, also in a dry run) and, unless `dryRun`, writes it atomically to
// `outputPath` (else `graphPath`) after a timestamped backup of the file it
// replaces. `clock` gives the backup's time (now, by default).
GraphPatchResult applyPatch(std::string_view patch, const QString& graphPath,
                            const std::optional<QString>& outputPath = std::nullopt, bool dryRun = false,
                            const Clock& clock = {});

// A report (or any value that writes itself) as automation JSON.
template <class T>
std::string encodeJSON(const T& value)
{
    return AutomationJson::encode(value);
}

}  // namespace GraphAutomationService

}  // namespace vantrel
