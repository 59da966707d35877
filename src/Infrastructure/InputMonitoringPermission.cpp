#include "Infrastructure/InputMonitoringPermission.h"

#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/GlobalInputSource.h"
#include "Platform/Platform.h"

namespace vantrel {

bool InputMonitoringPermission::isEnabled() { return Platform::globalInput().canMonitorKeys(); }

void InputMonitoringPermission::openPreferences()
{
    PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::inputMonitoringSection));
}

}  // namespace vantrel
