#pragma once

#include "Platform/ProcessLauncher.h"

#include <vector>

namespace vantrel {

// Records the programs it is asked to start instead of starting them.
class MemoryProcessLauncher final : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        friend bool operator==(const Start&, const Start&) = default;
    };

    QString failure;  // non-empty: every start fails with it
    std::vector<Start> started;

    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                       QString& error) override
    {
        if (!failure.isEmpty()) {
            error = failure;
            return false;
        }
        started.push_back({program, arguments, workingDirectory});
        return true;
    }
};

}  // namespace vantrel
