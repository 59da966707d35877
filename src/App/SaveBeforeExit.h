#pragma once

#include <functional>

namespace vantrel {

// Saves the user's work when the process is ended with exit() while the
// program runs, before quitting saved it: Qt's X11 platform does that when
// its own connection to the X server breaks (the display ending at log-out
// before Vantrel has quit), and nothing turns it off. The save runs once,
// synchronously, from the exit handlers, on the thread that armed it; any
// other thread's exit() leaves it alone, as that thread cannot safely touch
// the windows and documents of the main one.
//
// One at a time: arming a second one replaces the first.
class SaveBeforeExit {
public:
    explicit SaveBeforeExit(std::function<void()> save);
    ~SaveBeforeExit();
    SaveBeforeExit(const SaveBeforeExit&) = delete;
    SaveBeforeExit& operator=(const SaveBeforeExit&) = delete;

    // Quitting has saved: an exit() from now on saves nothing.
    void disarm();

private:
    static void runAtExit();
};

}  // namespace vantrel
