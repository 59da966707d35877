#include "Platform/X11/X11InputModule.h"

#include "Platform/X11/X11RightButtonTap.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Platform/X11/XTestInputPoster.h"

extern "C" const vantrel::X11InputModule* vantrel_x11_input_module()
{
    using namespace vantrel;
    static const X11InputModule module{
        []() -> std::unique_ptr<InputEventPoster> { return std::make_unique<XTestInputPoster>(); },
        []() -> std::unique_ptr<GlobalInputSource> { return std::make_unique<XInputRawEventService>(); },
        []() -> std::unique_ptr<RightButtonTap> { return std::make_unique<X11RightButtonTap>(); },
    };
    return &module;
}
