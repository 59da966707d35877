#include "Platform/Evdev/TouchpadModule.h"

#include "Platform/Evdev/EvdevTouchReader.h"
#include "Platform/Evdev/LibinputGestureSource.h"

extern "C" const vantrel::TouchpadModule* vantrel_touchpad_module()
{
    using namespace vantrel;
    static const TouchpadModule module{
        []() -> TouchpadGestureSource* { return new LibinputGestureSource(); },
        []() -> MultitouchReader* { return new EvdevTouchReader(); },
    };
    return &module;
}
