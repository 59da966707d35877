#pragma once

#include <memory>

namespace vantrel {

class GlobalInputSource;
class InputEventPoster;
class RightButtonTap;

// The X11 input backends as the module vantrel-x11-input.so makes them:
// posting through XTest, global input through XInput 2 and the right-button
// grab, each on an X connection of its own to the default display. The
// program loads the module when it first posts or watches input.
struct X11InputModule {
    static constexpr const char* fileName = "vantrel-x11-input.so";
    static constexpr const char* entryPoint = "vantrel_x11_input_module";

    std::unique_ptr<InputEventPoster> (*makeInputPoster)();
    std::unique_ptr<GlobalInputSource> (*makeGlobalInput)();
    std::unique_ptr<RightButtonTap> (*makeRightButtonTap)();
};

}  // namespace vantrel

extern "C" const vantrel::X11InputModule* vantrel_x11_input_module();
