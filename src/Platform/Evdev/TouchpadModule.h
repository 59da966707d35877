#pragma once

namespace vantrel {

class MultitouchReader;
class TouchpadGestureSource;

// The touchpad backends as the module vantrel-touchpad.so makes them:
// libinput's gestures and libevdev's raw touch frames on the touchpads the
// user may read. Each is also a QObject, without a parent: its owner takes
// it over. The program loads the module when live input starts.
struct TouchpadModule {
    static constexpr const char* fileName = "vantrel-touchpad.so";
    static constexpr const char* entryPoint = "vantrel_touchpad_module";

    TouchpadGestureSource* (*makeGestureSource)();
    MultitouchReader* (*makeTouchReader)();
};

}  // namespace vantrel

extern "C" const vantrel::TouchpadModule* vantrel_touchpad_module();
