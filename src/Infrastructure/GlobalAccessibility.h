#pragma once

#include <QString>

namespace vantrel {

// May this process post keys and clicks to other applications? On X11: does
// the display offer XTEST. With the guide alerts that tell the user how to
// get there; their buttons open the help page shipped with the application.
class GlobalAccessibility {
public:
    static bool isTrusted();

    // Logs, checks again, and shows the guide a second later while untrusted.
    static void requestIfNeeded();
    // The guide alert (only while untrusted).
    static void showManualPermissionGuide();
    static void openAccessibilityPreferences();
    static void showPermissionSuccessAlert();
    // Two console lines while untrusted.
    static void checkAndWarnIfNeeded();

    static QString guideMessage();
    static QString guideInformativeText();
};

}  // namespace vantrel
