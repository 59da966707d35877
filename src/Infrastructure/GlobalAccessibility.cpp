#include "Infrastructure/GlobalAccessibility.h"

#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/ConsoleLog.h"
#include "Platform/InputEventPoster.h"
#include "Platform/Platform.h"

namespace vantrel {

bool GlobalAccessibility::isTrusted() { return Platform::inputPoster().isTrusted(); }

bool GlobalAccessibility::requestIfNeeded()
{
    if (isTrusted()) {
        ConsoleLog::write("✅ Accessibility permissions already granted");
        return true;
    }
    ConsoleLog::write("🔐 Accessibility permissions not granted - requesting...");
    // The desktop has no trust prompt of its own: look once more.
    return isTrusted();
}

std::optional<QString> GlobalAccessibility::openAccessibilityPreferences()
{
    return PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::sendingInputSection));
}

void GlobalAccessibility::checkAndWarnIfNeeded()
{
    if (isTrusted()) return;
    ConsoleLog::write("⚠️ Accessibility permissions not available - key/mouse actions will fail");
    ConsoleLog::write("💡 Use the permission request to grant access");
}

}  // namespace vantrel
