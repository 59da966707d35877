#include "Platform/Freedesktop/QProcessLauncher.h"

#include <QProcess>

namespace vantrel {

bool QProcessLauncher::startDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingDirectory, QString& error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    error = process.errorString();
    return false;
}

}  // namespace vantrel
