#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// Starts programs detached from us, without a shell: the argument list
// reaches the program exactly as given.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // False with `error` filled when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                               QString& error) = 0;
};

}  // namespace vantrel
