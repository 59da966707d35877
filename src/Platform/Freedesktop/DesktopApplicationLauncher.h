#pragma once

#include "Platform/Workspace.h"

#include <QString>

namespace vantrel {

class ProcessLauncher;

// Starts an installed application from its desktop entry: the Exec line
// split into arguments and started directly, never through a shell, in the
// entry's Path (else the home folder).
class DesktopApplicationLauncher {
public:
    static LaunchResult launch(const QString& applicationId, ProcessLauncher& processes);
};

}  // namespace vantrel
