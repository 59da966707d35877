#pragma once

#include "Platform/ProcessLauncher.h"

namespace vantrel {

// Starts programs detached through QProcess (fork and exec, no shell).
class QProcessLauncher final : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                       QString& error) override;
};

}  // namespace vantrel
