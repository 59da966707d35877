#pragma once

namespace vantrel {

// May this process watch key presses in other applications? On X11: can raw
// key events be selected on the root window.
class InputMonitoringPermission {
public:
    // Asks afresh; leaves nothing selected behind.
    static bool isEnabled();
    // Opens the help page's section on watching global input.
    static void openPreferences();
};

}  // namespace vantrel
