#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantrel {

// The parts of the permission help page the windows open: all of it, or
// one section.
enum class PermissionHelpTopic { overview, sendingInput, watchingInput, inputModules };

// The title of the notice that says the help page did not open.
inline const QString helpPageFailedMessage = QStringLiteral("Couldn't open the help page");

// What the window says when an input module could not be loaded: each
// module's problem on a line of its own, then that nothing needs to be
// allowed. A missing module is never said as a missing permission.
inline QString inputModuleMessage(const QStringList& problems)
{
    const QString lead = problems.isEmpty()
                             ? QStringLiteral("The module that sends and watches input could not be loaded.")
                             : problems.join(QLatin1Char('\n'));
    return lead + QStringLiteral("\nNothing needs to be allowed: reinstall Vantrel to put the missing files back.");
}

// What the permission banners, the settings sheet and the guide do besides
// probing again: checking whether input can be sent (as the user asked), opening
// the help page, and saying which input modules could not be loaded. The
// input layer supplies them; an empty one does nothing.
struct PermissionActions {
    // Checks again whether input can be sent; true when it can.
    std::function<bool()> checkSendingInput;
    // Opens the help page at a topic; why nothing opened, none when it did.
    std::function<std::optional<QString>(PermissionHelpTopic)> openHelp;
    // Each input module that could not be loaded, as one sentence; empty
    // while every module that was needed loaded.
    std::function<QStringList()> moduleProblems;
};

}  // namespace vantrel
