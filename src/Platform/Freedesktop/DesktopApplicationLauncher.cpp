#include "Platform/Freedesktop/DesktopApplicationLauncher.h"

#include "Platform/Freedesktop/DesktopEntryLocator.h"
#include "Platform/Freedesktop/DesktopExecLine.h"
#include "Platform/ProcessLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

LaunchResult DesktopApplicationLauncher::launch(const QString& applicationId, ProcessLauncher& processes)
{
    const auto entry = DesktopEntryLocator::find(applicationId);
    if (!entry) return {false, "not installed"};
    auto arguments = DesktopExecLine::arguments(*entry);
    if (!arguments) return {false, "its desktop entry has no valid Exec line"};

    const QString command = arguments->takeFirst();
    const QString program = command.contains(QLatin1Char('/'))
                                ? (QFileInfo(command).isExecutable() ? command : QString())
                                : QStandardPaths::findExecutable(command);
    if (program.isEmpty()) return {false, "program not found: " + command.toStdString()};

    const QString folder = !entry->path.isEmpty() && QFileInfo(entry->path).isDir() ? entry->path : QDir::homePath();
    QString error;
    if (!processes.startDetached(program, *arguments, folder, error)) return {false, error.toStdString()};
    return {true, {}};
}

}  // namespace vantrel
