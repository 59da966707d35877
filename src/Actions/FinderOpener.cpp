#include "Actions/FinderOpener.h"

#include "Platform/ConsoleLog.h"
#include "Platform/PathExpansion.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QFileInfo>
#include <QUrl>

namespace vantrel {

std::optional<ActionExecutionError> FinderOpener::open(const std::string& path)
{
    const QString expanded = PathExpansion::expandTilde(QString::fromStdString(path));
    const std::string shown = expanded.toStdString();
    const QFileInfo info(expanded);

    if (expanded.isEmpty() || !info.exists()) {
        ConsoleLog::write("❌ FolderOpener: Path does not exist: " + shown);
        return ActionExecutionError::eventCreationFailed("Path does not exist");
    }
    if (!info.isDir()) {
        ConsoleLog::write("❌ FolderOpener: Path is not a directory: " + shown);
        return ActionExecutionError::eventCreationFailed("Path is not a directory");
    }

    ConsoleLog::write("ℹ️ FolderOpener: Opening in the file manager: " + shown);
    UrlOpener& opener = Platform::urlOpener();
    if (opener.openUrl(QUrl::fromLocalFile(expanded))) return std::nullopt;
    if (opener.showFolder(expanded)) return std::nullopt;
    return ActionExecutionError::eventCreationFailed("Failed to open path in the file manager");
}

}  // namespace vantrel
