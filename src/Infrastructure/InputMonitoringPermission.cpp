#include "Infrastructure/InputMonitoringPermission.h"

#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/GlobalInputSource.h"
#include "Platform/Platform.h"

namespace vantrel {

bool InputMonitoringPermission::isEnabled() { return Platform::globalInput().canMonitorKeys(); }

std::optional<QString> InputMonitoringPermission::openPreferences()
{
    return PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::watchingInputSection));
}

}  // namespace vantrel
