#pragma once

#include <functional>

namespace vantrel {

// What the permission banners' buttons do besides probing again: asking the
// system for the Accessibility permission and opening the help for either
// permission. The input layer supplies them; an empty one does nothing.
struct PermissionActions {
    std::function<void()> requestAccessibility;
    std::function<void()> openAccessibilitySettings;
    std::function<void()> openInputMonitoringSettings;
};

}  // namespace vantrel
