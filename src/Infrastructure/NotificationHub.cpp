#include "Infrastructure/NotificationHub.h"

namespace vantrel {

NotificationHub& NotificationHub::shared()
{
    static NotificationHub hub;
    return hub;
}

}  // namespace vantrel
