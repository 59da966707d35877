#pragma once

// Include after every Qt header: Xlib's macros come with it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantrel::test {

// What a window manager does when the user minimises a window, done by
// another X client on a display without one: it unmaps the window and says
// so in its WM_STATE. Done once it returns.
inline void minimise(Display* display, Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long state[2] = {IconicState, None};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), 2);
    XUnmapWindow(display, window);
    XSync(display, False);
}

}  // namespace vantrel::test
