#pragma once

namespace vantrel {

class GlobalInputSource;
class Scheduler;
class ScreenCapture;
class ScreenLayout;

// What the screen tools (highlight ring, lens, drawing layer) work through;
// none of it owned. A tool that takes no pictures of the screen leaves
// `capture` unset.
struct ScreenToolServices {
    Scheduler* scheduler = nullptr;
    GlobalInputSource* input = nullptr;
    ScreenLayout* screens = nullptr;
    ScreenCapture* capture = nullptr;

    // The installed platform backends and the system scheduler.
    static ScreenToolServices installed();
};

}  // namespace vantrel
