#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// May this process send keys and clicks to other applications? On X11: does
// the display offer XTEST. The guide that tells the user how to get there
// is a sheet of the main window (UI/Main/PermissionGuideSheet); its "Open
// Help" opens the help page shipped with the application.
class GlobalAccessibility {
public:
    static bool isTrusted();

    // Checks again as the user asked, saying so on the console; whether
    // input can be sent now. Linux has no prompt that grants it: the window
    // guides while it cannot.
    static bool requestIfNeeded();
    // Opens the help page's section on sending input; why nothing opened,
    // none when it did.
    static std::optional<QString> openAccessibilityPreferences();
    // Two console lines while untrusted.
    static void checkAndWarnIfNeeded();
};

}  // namespace vantrel
