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
        ConsoleLog::write("✅ Sending input through XTEST is available");
        return true;
    }
    ConsoleLog::write("🔐 Sending input through XTEST is not available - explaining what it needs...");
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
    ConsoleLog::write("⚠️ Sending input through XTEST is not available - key/mouse actions will fail");
    ConsoleLog::write("💡 Help explains what sending input needs");
}

}  // namespace vantrel
