#include "Petal/Runtime/ScreenToolServices.h"

#include "Platform/Time/Scheduler.h"
#include "Platform/Platform.h"

namespace vantrel {

ScreenToolServices ScreenToolServices::installed()
{
    return {&Scheduler::system(), &Platform::globalInput(), &Platform::screens(), &Platform::screenCapture()};
}

}  // namespace vantrel
