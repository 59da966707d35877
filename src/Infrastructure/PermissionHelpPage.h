#pragma once

#include <QString>
#include <QUrl>

namespace vantrel {

// The help page shipped inside the application that explains the Linux
// equivalents of the permissions: XTest, the `input` group and a uinput
// udev rule. Browsers cannot read the application's resources, so the page
// is written to the cache folder and opened from there.
class PermissionHelpPage {
public:
    static constexpr const char* accessibilitySection = "accessibility";
    static constexpr const char* inputMonitoringSection = "input-monitoring";

    // The page's HTML as shipped.
    static QByteArray contents();
    // Writes the page where a browser can read it; an empty URL when that fails.
    static QUrl materialise(const QString& section);
    // Opens the page at `section` in the desktop's browser.
    static bool open(const QString& section);
};

}  // namespace vantrel
