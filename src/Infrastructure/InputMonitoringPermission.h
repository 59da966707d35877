#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// May this process watch key presses in other applications? On X11: can raw
// key events be selected on the root window (XInput 2).
class InputMonitoringPermission {
public:
    // Asks afresh; leaves nothing selected behind.
    static bool isEnabled();
    // Opens the help page's section on watching input; why nothing opened,
    // none when it did.
    static std::optional<QString> openPreferences();
};

}  // namespace vantrel
