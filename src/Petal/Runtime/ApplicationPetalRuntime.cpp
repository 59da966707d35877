#include "Petal/Runtime/ApplicationPetalRuntime.h"

#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/Platform.h"
#include "Platform/Time/Scheduler.h"

namespace vantrel {

ApplicationPetalRuntime::ApplicationPetalRuntime()
    : highlight_(ScreenToolServices::installed()),
      zoom_(ScreenToolServices::installed()),
      annotation_(ScreenToolServices::installed()),
      tools_(highlight_, zoom_, annotation_),
      runtime_({&PetalStore::shared(), &PetalGraphStore::shared(), &Scheduler::system(), &Platform::globalInput(),
                &Platform::screens(), &Platform::workspace(), &Platform::clipboard(), &tools_})
{
    PetalRuntime::registerShared(&runtime_);
    PetalScreenTools::registerShared(&tools_);
}

ApplicationPetalRuntime::~ApplicationPetalRuntime()
{
    PetalScreenTools::registerShared(nullptr);
    PetalRuntime::registerShared(nullptr);
}

}  // namespace vantrel
