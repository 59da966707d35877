#pragma once

#include "Core/TriggerDescriptor.h"
#include "Input/HIDEventMonitor.h"
#include "Platform/X11/XInputRawEventService.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <vector>

namespace vantrel::test {

// Another X client that watches the keyboard of the display.
class KeyProbe {
public:
    explicit KeyProbe(const QString& display) : service_(display), monitor_(service_)
    {
        monitor_.setDelegate(&owner_, [this](const TriggerDescriptor& trigger) { seen_.push_back(trigger); });
        monitor_.start();
    }
    bool isWatching() const { return service_.isMonitoring(); }
    bool saw(const TriggerDescriptor& trigger) const
    {
        return std::find(seen_.begin(), seen_.end(), trigger) != seen_.end();
    }
    // No modifier key is down: a key combination's releases, which come
    // last, have all arrived.
    bool modifiersUp() const { return service_.heldModifiers() == 0; }

private:
    XInputRawEventService service_;
    HIDEventMonitor monitor_;
    QObject owner_;
    std::vector<TriggerDescriptor> seen_;
};

}  // namespace vantrel::test
